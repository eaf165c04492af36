#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>

#include "kit/tasks/IntrusiveLink.h"
#include "kit/tasks/TaskCore.h"
#include "kit/tasks/TasksFwd.h"

namespace kit {

namespace detail {

// Set while the scheduler resumes a task, so that killing the task from inside
// itself (its owner dies in the code it runs) waits until it suspends again.
struct RunRecord {
    bool killRequested = false;
    bool destroyed = false;
};

// The type-independent half of a task's promise. Tasks start eagerly: calling an
// async function runs its body up to the first wait that does not complete at
// once, the way the engine's scripting tasks behave.
class TaskPromiseBase : private IntrusiveLink {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;

    struct FinalAwaiter {
        TaskPromiseBase* promise;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { promise->Finish(handle); }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {this}; }

    TaskCoreBase& Core() { return _core; }
    std::coroutine_handle<> Frame() const { return _frame; }
    void NoteWaiting(const char* what) { _waitingOn = what; }
    const char* WaitingOn() const { return _waitingOn; }

    // A detached task (forgotten or group-owned) destroys its own frame when it
    // finishes; the scheduler kills the ones still running when it goes.
    void SetSelfOwned(bool selfOwned) { _selfOwned = selfOwned; }
    bool SelfOwned() const { return _selfOwned; }
    RunRecord* Running() const { return _run; }

protected:
    explicit TaskPromiseBase(TaskCoreBase& core);
    ~TaskPromiseBase();
    void SetFrame(std::coroutine_handle<> frame) { _frame = frame; }
    void MarkSucceeded() { _outcome = TaskStatus::Succeeded; }

private:
    friend class kit::TaskScheduler;
    void Finish(std::coroutine_handle<> handle) noexcept;

    TaskCoreBase& _core;
    std::coroutine_handle<> _frame;
    TaskScheduler* _scheduler = nullptr;
    RunRecord* _run = nullptr;
    const char* _waitingOn = nullptr;
    std::exception_ptr _error;
    TaskStatus _outcome = TaskStatus::Pending;
    bool _selfOwned = false;
};

// The task promise behind a coroutine handle, or null for other coroutine types
// (which may await our waits too).
template <class P>
TaskPromiseBase* PromiseOf(std::coroutine_handle<P> handle) {
    if constexpr (std::is_base_of_v<TaskPromiseBase, P>) {
        return &handle.promise();
    } else {
        return nullptr;
    }
}

} // namespace detail
} // namespace kit
