/*
 * Carries the outcome of a task, or a token's cancellation, to the coroutine awaiting it.
 * Suspend() stores the handle and listens to the task; the first event to set _notified calls
 * Wake(), and Run() later resumes the coroutine, which collects the outcome through
 * ThrowIfFailed(). The base posts itself to the scheduler, while the external-cancellation variant
 * overrides Wake() to wait for an update pass.
 */
#include "kit/tasks/Task.h"

#include "kit/tasks/OperationCanceledException.h"

namespace kit::detail {

std::exception_ptr MakeCanceledError(CancellationToken token) {
    return std::make_exception_ptr(OperationCanceledException(std::move(token)));
}

bool TaskAwaiterBase::Canceled() const {
    const TaskStatus status = _gone ? _seen : _core->Status();
    return status == TaskStatus::Canceled;
}

void TaskAwaiterBase::Suspend(std::coroutine_handle<> handle, TaskPromiseBase* promise, const char* what) {
    _target = &TaskScheduler::Current();
    _handle = handle;
    _promise = promise;
    if (promise) {
        promise->NoteWaiting(what);
    }
    Listen(*_core);
}

void TaskAwaiterBase::OnTaskCompleted(TaskCoreBase& core) {
    if (_notified) {
        return;
    }
    _notified = true;
    if (core.Status() == TaskStatus::Faulted) {
        // We will rethrow it; the state must not report it as unobserved.
        core.MarkObserved();
    }
    Wake();
}

// _core is null afterwards, so the outcome is copied out first. A Task<int> that succeeded but is
// destroyed before its awaiter resumes reads as Canceled; a Task<void> stays Succeeded, having no
// value to lose.
void TaskAwaiterBase::OnTaskDestroyed(TaskCoreBase& core) {
    _gone = true;
    _seen = core.Status();
    _seenError = core.PeekError();
    _core = nullptr;
    if (_needsValue && _seen == TaskStatus::Succeeded) {
        // The result went with the state: all we can say is that it is lost.
        _seen = TaskStatus::Canceled;
        _seenError = nullptr;
    }
    if (!_notified) {
        _notified = true;
        Wake();
    }
}

void TaskAwaiterBase::Wake() {
    if (TaskScheduler::IsAlive(_target)) {
        _target->Post(*this);
    }
}

void TaskAwaiterBase::Run() { _target->Resume(_handle, _promise); }

void TaskAwaiterBase::ThrowIfFailed() {
    StopListening();
    if (_gone) {
        if (_seen == TaskStatus::Faulted || (_seen == TaskStatus::Canceled && _seenError)) {
            std::rethrow_exception(_seenError);
        }
        if (_seen == TaskStatus::Canceled) {
            throw OperationCanceledException();
        }
        return;
    }
    _core->ThrowIfFailed();
}

void ExternalCancellationAwaiterBase::SuspendExternal(std::coroutine_handle<> handle, TaskPromiseBase* promise) {
    Suspend(handle, promise, "Task (cancellable)");
    _tokenNode.owner = this;
    if (!_token.RegisterNode(_tokenNode)) {
        OnTokenCanceled();
        return;
    }
    // await_ready() is always false for this awaiter, so the task may have ended before the wait
    // began.
    if (_core && _core->IsCompleted()) {
        _notified = true;
        Wake();
    }
}

void ExternalCancellationAwaiterBase::OnTokenCanceled() {
    // Also after the task ended but before the awaiter resumed: whoever cancels
    // must be able to count on no awaiter carrying on as if nothing happened.
    _byToken = true;
    if (!_notified) {
        _notified = true;
        Wake();
    }
}

void ExternalCancellationAwaiterBase::Run() {
    // Leaves the token first, so that a cancel made by the resumed coroutine does not call back
    // into this awaiter.
    _tokenNode.Unregister();
    TaskAwaiterBase::Run();
}

void ExternalCancellationAwaiterBase::Wake() {
    if (TaskScheduler::IsAlive(_target)) {
        // Poll() holds the wait back until a pass with at least this index.
        _minPass = _target->NextPass(Phase::Update);
        _target->AddWait(Phase::Update, *this);
    }
}

void ExternalCancellationAwaiterBase::ThrowIfFailedExternal() {
    if (_byToken) {
        StopListening();
        throw OperationCanceledException(_token);
    }
    ThrowIfFailed();
}

} // namespace kit::detail
