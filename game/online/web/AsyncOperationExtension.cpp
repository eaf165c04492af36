/*
 * Turns callback-style completion into a task: each overload registers a handler that completes a
 * captured copy of the completion source, while the returned task comes from the local one, so
 * both must refer to the same completion.
 */
#include "game/online/web/AsyncOperationExtension.h"

#include "engine/scene/AsyncOperation.h"
#include "game/online/web/WebRequestOperation.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Online {

kit::Task<> AsyncOperationExtension::GetAwaiter(WebRequestOperation& operation) {
    kit::TaskCompletionSource<> completion;
    operation.OnCompleted([completion](WebRequestOperation&) mutable { completion.TrySetResult(); });
    return completion.Task();
}

kit::Task<> AsyncOperationExtension::GetAwaiter(engine::AsyncOperation& operation) {
    kit::TaskCompletionSource<> completion;
    operation.OnCompleted([completion](engine::AsyncOperation&) mutable { completion.TrySetResult(); });
    return completion.Task();
}

} // namespace Game::Online
