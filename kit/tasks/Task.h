#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/SuppressCancellation.h"
#include "kit/tasks/TaskCore.h"
#include "kit/tasks/TaskHandle.h"
#include "kit/tasks/TaskPromiseBase.h"
#include "kit/tasks/TaskScheduler.h"
#include "kit/tasks/TasksFwd.h"

namespace kit {

template <class T>
class TaskAwaiter;
template <class T>
class ExternalCancellationAwaiter;

namespace detail {

template <class T>
struct TaskCoreHolder {
    TaskCore<T> core;
};

template <class T>
class TaskPromise final : private TaskCoreHolder<T>, public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(this->core) {}
    Task<T> get_return_object() noexcept;
    void return_value(const T& value) {
        this->core.SetValue(value);
        MarkSucceeded();
    }
    void return_value(T&& value) {
        this->core.SetValue(std::move(value));
        MarkSucceeded();
    }
};

template <>
class TaskPromise<void> final : private TaskCoreHolder<void>, public TaskPromiseBase {
public:
    TaskPromise() : TaskPromiseBase(this->core) {}
    Task<void> get_return_object() noexcept;
    void return_void() { MarkSucceeded(); }
};

std::exception_ptr MakeCanceledError(CancellationToken token);

// What combinators and task groups need of a Task beyond its public face.
struct TaskAccess {
    template <class T>
    static TaskCore<T>* Core(const Task<T>& task) {
        return task.RequireCore();
    }
    template <class T>
    static TaskHandle Release(Task<T>&& task) {
        return std::move(task._handle);
    }
    template <class T>
    static Task<T> FromShared(std::shared_ptr<TaskCore<T>> core) {
        return Task<T>(TaskHandle(std::shared_ptr<TaskCoreBase>(std::move(core))));
    }
};

// Waits for a task and resumes the awaiting coroutine from the scheduler's ready
// queue. Keeps what it learnt of the outcome, so that a task destroyed before its
// awaiter resumes still gives a defined answer (a cancellation, or its error).
class TaskAwaiterBase : public ScheduledItem, public TaskListener {
public:
    bool Canceled() const;

protected:
    TaskAwaiterBase(TaskCoreBase* core, bool needsValue) : _core(core), _needsValue(needsValue) {}
    TaskAwaiterBase(TaskAwaiterBase&& other) noexcept
        : ScheduledItem(std::move(other)), TaskListener(std::move(other)), _core(other._core),
          _needsValue(other._needsValue) {}

    void Suspend(std::coroutine_handle<> handle, TaskPromiseBase* promise, const char* what);
    // Rethrows the task's error or cancellation; afterwards the result can be
    // read from _core.
    void ThrowIfFailed();
    // The task is over (or its state gone): get the awaiting coroutine going.
    virtual void Wake();
    void Run() override;

    TaskCoreBase* _core;
    TaskScheduler* _target = nullptr;
    bool _notified = false;

private:
    void OnTaskCompleted(TaskCoreBase& core) override;
    void OnTaskDestroyed(TaskCoreBase& core) override;

    std::coroutine_handle<> _handle;
    TaskPromiseBase* _promise = nullptr;
    std::exception_ptr _seenError;
    TaskStatus _seen = TaskStatus::Pending;
    bool _gone = false;
    bool _needsValue;
};

// Waits for a task or a token, whichever comes first, and resumes on the next
// update pass after that: never inside the call that finished the task, not even
// when it had finished before the wait began. A loop that keeps restarting a
// task that ends at once therefore turns once per frame instead of spinning. A
// cancellation that arrives before the awaiter has resumed still wins.
class ExternalCancellationAwaiterBase : public TaskAwaiterBase {
public:
    bool await_ready() const { return false; }
    bool Canceled() const { return _byToken || TaskAwaiterBase::Canceled(); }

protected:
    ExternalCancellationAwaiterBase(TaskCoreBase* core, bool needsValue, CancellationToken token)
        : TaskAwaiterBase(core, needsValue), _token(std::move(token)) {}
    ExternalCancellationAwaiterBase(ExternalCancellationAwaiterBase&& other) noexcept
        : TaskAwaiterBase(std::move(other)), _token(std::move(other._token)) {}

    void SuspendExternal(std::coroutine_handle<> handle, TaskPromiseBase* promise);
    void ThrowIfFailedExternal();

private:
    struct TokenNode final : CancellationNode {
        ExternalCancellationAwaiterBase* owner = nullptr;
        void OnCanceled() override { owner->OnTokenCanceled(); }
    };
    void OnTokenCanceled();
    void Wake() override;
    void Run() override;
    bool Poll(const PassInfo& pass) override { return pass.index >= _minPass; }

    CancellationToken _token;
    TokenNode _tokenNode;
    uint64_t _minPass = 0;
    bool _byToken = false;
};

} // namespace detail

// An asynchronous operation with a result of type T (Task<> for none), written as
// a C++20 coroutine. Move-only; the Task owns the coroutine frame, so dropping a
// running task kills it: the frame is destroyed, its locals' destructors run and
// its waits leave the scheduler. Keep it, co_await it, hand it to a TaskGroup, or
// Forget() it; discarding one is a compile error.
//
// Tasks start eagerly: calling the coroutine runs it at once up to the first wait
// that does not complete immediately; one that never waits is finished when the
// call returns. co_await of a finished task continues at once; of a pending one,
// the awaiter resumes from the scheduler after the task ends. A body that throws
// OperationCanceledException ends Canceled; any other exception ends it Faulted;
// awaiting rethrows either.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ResultType = T;

    Task() = default;
    Task(Task&&) noexcept = default;
    // Assigning over a running task kills it.
    Task& operator=(Task&&) noexcept = default;

    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto core = std::make_shared<detail::TaskCore<T>>();
        core->SetValue(std::move(value));
        core->Complete(TaskStatus::Succeeded, {});
        return detail::TaskAccess::FromShared(std::move(core));
    }
    template <class U = T>
        requires std::is_void_v<U>
    static Task CompletedTask() {
        auto core = std::make_shared<detail::TaskCore<T>>();
        core->Complete(TaskStatus::Succeeded, {});
        return detail::TaskAccess::FromShared(std::move(core));
    }
    static Task FromException(std::exception_ptr error) {
        auto core = std::make_shared<detail::TaskCore<T>>();
        core->Complete(TaskStatus::Faulted, std::move(error));
        return detail::TaskAccess::FromShared(std::move(core));
    }
    static Task FromCanceled(CancellationToken token = {});

    // False for a default-constructed or moved-from task.
    bool IsValid() const { return _handle.Valid(); }
    TaskStatus Status() const { return RequireCore()->Status(); }
    bool IsCompleted() const { return RequireCore()->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The error of a faulted or cancelled task (null otherwise); reading it
    // counts as observing it.
    std::exception_ptr Exception() const { return RequireCore()->Error(); }

    // The result of a finished task; rethrows its error or cancellation; throws
    // std::logic_error while it is pending.
    decltype(auto) Result() const {
        auto* core = RequireCore();
        if (!core->IsCompleted()) {
            throw std::logic_error("The task has not completed yet");
        }
        core->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(core->Value());
        }
    }

    // A name for TaskScheduler::ListTasks and the unobserved-exception report.
    const std::string& Name() const { return RequireCore()->Name(); }
    Task& SetName(std::string name) & {
        RequireCore()->SetName(std::move(name));
        return *this;
    }
    Task&& SetName(std::string name) && {
        RequireCore()->SetName(std::move(name));
        return std::move(*this);
    }

    // Fire-and-forget: the task runs on, owned by the scheduler (it dies with the
    // loop if it has not finished by then). A fault goes to the scheduler's
    // unobserved-exception handler; a cancellation is dropped silently.
    void Forget() && {
        if (_handle.Valid()) {
            _handle.Forget();
        }
    }
    // Drops the task now, killing it when it is still running.
    void Kill() { _handle.Reset(); }

    TaskAwaiter<T> operator co_await() & { return TaskAwaiter<T>(*this); }
    TaskAwaiter<T> operator co_await() && { return TaskAwaiter<T>(std::move(*this)); }

    // co_await gives true / std::nullopt for a cancelled task instead of throwing.
    SuppressCancellation<TaskAwaiter<T>> SuppressCancellationThrow() & {
        return SuppressCancellation<TaskAwaiter<T>>(TaskAwaiter<T>(*this));
    }
    SuppressCancellation<TaskAwaiter<T>> SuppressCancellationThrow() && {
        return SuppressCancellation<TaskAwaiter<T>>(TaskAwaiter<T>(std::move(*this)));
    }

    // Stops waiting (with an OperationCanceledException, or true / std::nullopt
    // through SuppressCancellationThrow) when `token` is cancelled first. The
    // task itself is not stopped by the token: an awaited lvalue task runs on;
    // an rvalue task belongs to the wait and dies with it. Resumes on the next
    // update pass after the task ended or the token fired (see
    // ExternalCancellationAwaiterBase).
    ExternalCancellationAwaiter<T> AttachExternalCancellation(CancellationToken token) & {
        return ExternalCancellationAwaiter<T>(*this, std::move(token));
    }
    ExternalCancellationAwaiter<T> AttachExternalCancellation(CancellationToken token) && {
        return ExternalCancellationAwaiter<T>(std::move(*this), std::move(token));
    }

private:
    friend class detail::TaskPromise<T>;
    friend struct detail::TaskAccess;
    explicit Task(detail::TaskHandle handle) : _handle(std::move(handle)) {}

    detail::TaskCore<T>* RequireCore() const {
        if (!_handle.Valid()) {
            throw std::logic_error("The task is empty");
        }
        return static_cast<detail::TaskCore<T>*>(_handle.Core());
    }

    detail::TaskHandle _handle;
};

template <class T>
class TaskAwaiter : public detail::TaskAwaiterBase {
public:
    explicit TaskAwaiter(Task<T>& task)
        : TaskAwaiterBase(detail::TaskAccess::Core(task), !std::is_void_v<T>), _owning(false) {}
    explicit TaskAwaiter(Task<T>&& task)
        : TaskAwaiterBase(detail::TaskAccess::Core(task), !std::is_void_v<T>), _owned(std::move(task)), _owning(true) {}
    TaskAwaiter(TaskAwaiter&&) noexcept = default;

    bool await_ready() const { return _core->IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Suspend(handle, detail::PromiseOf(handle), "Task");
    }
    T await_resume() {
        ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            auto& core = static_cast<detail::TaskCore<T>&>(*_core);
            // A move-only result can be taken out once, also through an lvalue task.
            if (_owning || !std::is_copy_constructible_v<T>) {
                return std::move(core.Value());
            }
            return core.Value();
        }
    }

private:
    Task<T> _owned;
    bool _owning;
};

template <class T>
class ExternalCancellationAwaiter : public detail::ExternalCancellationAwaiterBase {
public:
    ExternalCancellationAwaiter(Task<T>& task, CancellationToken token)
        : ExternalCancellationAwaiterBase(detail::TaskAccess::Core(task), !std::is_void_v<T>, std::move(token)),
          _owning(false) {}
    ExternalCancellationAwaiter(Task<T>&& task, CancellationToken token)
        : ExternalCancellationAwaiterBase(detail::TaskAccess::Core(task), !std::is_void_v<T>, std::move(token)),
          _owned(std::move(task)), _owning(true) {}
    ExternalCancellationAwaiter(ExternalCancellationAwaiter&&) noexcept = default;

    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        SuspendExternal(handle, detail::PromiseOf(handle));
    }
    T await_resume() {
        ThrowIfFailedExternal();
        if constexpr (!std::is_void_v<T>) {
            auto& core = static_cast<detail::TaskCore<T>&>(*_core);
            // A move-only result can be taken out once, also through an lvalue task.
            if (_owning || !std::is_copy_constructible_v<T>) {
                return std::move(core.Value());
            }
            return core.Value();
        }
    }
    SuppressCancellation<ExternalCancellationAwaiter> SuppressCancellationThrow() && {
        return SuppressCancellation<ExternalCancellationAwaiter>(std::move(*this));
    }

private:
    Task<T> _owned;
    bool _owning;
};

template <class T>
Task<T> Task<T>::FromCanceled(CancellationToken token) {
    auto core = std::make_shared<detail::TaskCore<T>>();
    core->Complete(TaskStatus::Canceled, detail::MakeCanceledError(std::move(token)));
    return detail::TaskAccess::FromShared(std::move(core));
}

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    auto frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
    SetFrame(frame);
    return Task<T>(TaskHandle(frame, *this, this->core));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    auto frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
    SetFrame(frame);
    return Task<void>(TaskHandle(frame, *this, this->core));
}

} // namespace detail
} // namespace kit
