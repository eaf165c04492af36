#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "game/core/util/tasks/CallbackList.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Core {

class ActionUtil {
public:
    // Invokes the callback when there is one.
    template <class... Args, class... Values>
    static void SafeInvoke(const std::function<void(Args...)>& callback, Values&&... values) {
        if (callback) {
            callback(std::forward<Values>(values)...);
        }
    }
    template <class... Args, class... Values>
    static void SafeInvoke(const CallbackList<Args...>* callback, Values&&... values) {
        if (callback) {
            callback->Invoke(std::forward<Values>(values)...);
        }
    }
    template <class... Args, class... Values>
    static void SafeInvoke(const CallbackList<Args...>& callback, Values&&... values) {
        callback.Invoke(std::forward<Values>(values)...);
    }

    // A task that completes at the next invocation of the callback list (with
    // its argument, for the one-argument form). The handler stays in the list
    // and does nothing more after the first call; a list that is never
    // invoked leaves the task pending.
    static kit::Task<> AwaitCall(CallbackList<>& callback) {
        kit::TaskCompletionSource<void> done;
        callback.Subscribe([done]() mutable { done.TrySetResult(); }).Release();
        return done.Task();
    }
    template <class T> static kit::Task<std::decay_t<T>> AwaitCall(CallbackList<T>& callback) {
        kit::TaskCompletionSource<std::decay_t<T>> done;
        callback.Subscribe([done](T value) mutable { done.TrySetResult(std::decay_t<T>(value)); }).Release();
        return done.Task();
    }
};

} // namespace Game::Core
