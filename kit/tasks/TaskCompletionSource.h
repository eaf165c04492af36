#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "kit/tasks/Task.h"
#include "kit/tasks/TasksFwd.h"

namespace kit {

// Turns a callback into an awaitable: hand out Task(), complete it later with
// SetResult / SetException / SetCanceled. A handle: copies share one task, so a
// callback may keep a copy. Task() may be called any number of times; every such
// Task sees the same outcome and any number of coroutines may await them.
// Completing marks the tasks finished at once (Status() says so on return), while
// their awaiters resume from the scheduler, never inside the completing call.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _core(std::make_shared<detail::TaskCore<T>>()) {}

    kit::Task<T> Task() const { return detail::TaskAccess::FromShared(_core); }
    TaskStatus Status() const { return _core->Status(); }
    bool IsCompleted() const { return _core->IsCompleted(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (_core->IsCompleted()) {
            return false;
        }
        auto keepAlive = _core;
        keepAlive->SetValue(std::move(value));
        keepAlive->Complete(TaskStatus::Succeeded, {});
        return true;
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (_core->IsCompleted()) {
            return false;
        }
        auto keepAlive = _core;
        keepAlive->Complete(TaskStatus::Succeeded, {});
        return true;
    }
    // An OperationCanceledException makes the task Canceled, like a task body
    // that throws one.
    bool TrySetException(std::exception_ptr error) {
        if (_core->IsCompleted()) {
            return false;
        }
        TaskStatus status = TaskStatus::Faulted;
        try {
            std::rethrow_exception(error);
        } catch (...) {
            status = detail::ClassifyCurrentException();
        }
        auto keepAlive = _core;
        keepAlive->Complete(status, std::move(error));
        return true;
    }
    bool TrySetCanceled(CancellationToken token = {}) {
        if (_core->IsCompleted()) {
            return false;
        }
        auto keepAlive = _core;
        keepAlive->Complete(TaskStatus::Canceled, detail::MakeCanceledError(std::move(token)));
        return true;
    }

    // The Set forms throw std::logic_error when the task has already completed.
    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        Check(TrySetResult(std::move(value)));
    }
    template <class U = T>
        requires std::is_void_v<U>
    void SetResult() {
        Check(TrySetResult());
    }
    void SetException(std::exception_ptr error) { Check(TrySetException(std::move(error))); }
    void SetCanceled(CancellationToken token = {}) { Check(TrySetCanceled(std::move(token))); }

private:
    static void Check(bool done) {
        if (!done) {
            throw std::logic_error("The task has already completed");
        }
    }

    std::shared_ptr<detail::TaskCore<T>> _core;
};

} // namespace kit
