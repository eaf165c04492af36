#pragma once

#include "engine/scene/SceneFwd.h"
#include "kit/tasks/Task.h"

namespace Game::Online {

class WebRequestOperation;

// Lets a task wait for an engine operation: the returned task completes when
// the operation's completion event runs (already done: at once).
class AsyncOperationExtension {
public:
    static kit::Task<> GetAwaiter(WebRequestOperation& operation);
    static kit::Task<> GetAwaiter(engine::AsyncOperation& operation);
};

} // namespace Game::Online
