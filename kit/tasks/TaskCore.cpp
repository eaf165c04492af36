#include "kit/tasks/TaskCore.h"

#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/TaskScheduler.h"

namespace kit {

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
    case TaskStatus::Pending:
        return "Pending";
    case TaskStatus::Succeeded:
        return "Succeeded";
    case TaskStatus::Faulted:
        return "Faulted";
    case TaskStatus::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

namespace detail {

void TaskListener::Listen(TaskCoreBase& core) {
    InsertBefore(core._listeners);
    _listened = &core;
}

TaskCoreBase::~TaskCoreBase() {
    if (_status == TaskStatus::Pending) {
        // Killed: whoever waits on it sees a cancellation.
        _status = TaskStatus::Canceled;
        _error = std::make_exception_ptr(OperationCanceledException());
    }
    while (_listeners.Linked()) {
        IntrusiveLink* link = _listeners.next;
        link->Unlink();
        auto* listener = static_cast<TaskListener*>(link);
        listener->_listened = nullptr;
        listener->OnTaskDestroyed(*this);
    }
    if (_status == TaskStatus::Faulted && !_observed) {
        ReportOnce();
    }
}

void TaskCoreBase::ThrowIfFailed() {
    if (_status == TaskStatus::Faulted || _status == TaskStatus::Canceled) {
        _observed = true;
        std::rethrow_exception(_error);
    }
}

void TaskCoreBase::SetForgotten() {
    _forgotten = true;
    if (_status == TaskStatus::Faulted) {
        ReportOnce();
    }
}

void TaskCoreBase::ReportOnce() {
    if (_reported) {
        return;
    }
    _reported = true;
    _observed = true;
    TaskScheduler::ReportUnobserved(_error, _name);
}

void TaskCoreBase::Complete(TaskStatus status, std::exception_ptr error) {
    if (_status != TaskStatus::Pending) {
        return;
    }
    _status = status;
    _error = std::move(error);
    // Listeners may stop listening (themselves or others) while being told;
    // taking them all off first keeps the walk safe. Each goes back onto the
    // list before it is told, so it still hears of the state's destruction.
    IntrusiveLink pending;
    pending.SpliceFrom(_listeners);
    while (pending.Linked()) {
        IntrusiveLink* link = pending.next;
        link->InsertBefore(_listeners);
        static_cast<TaskListener*>(link)->OnTaskCompleted(*this);
    }
    if (_forgotten && _status == TaskStatus::Faulted) {
        ReportOnce();
    }
}

TaskStatus ClassifyCurrentException() {
    try {
        throw;
    } catch (const OperationCanceledException&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

} // namespace detail
} // namespace kit
