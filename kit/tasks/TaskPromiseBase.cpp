/*
 * Registers each task promise with the current scheduler, if there is one, and carries the body's
 * outcome to the task's listeners when the coroutine ends.
 */
#include "kit/tasks/TaskPromiseBase.h"

#include "kit/tasks/TaskScheduler.h"

namespace kit::detail {

TaskPromiseBase::TaskPromiseBase(TaskCoreBase& core) : _core(core), _scheduler(TaskScheduler::TryCurrent()) {
    if (_scheduler) {
        _scheduler->Track(*this);
    }
}

TaskPromiseBase::~TaskPromiseBase() {
    // The record belongs to the Resume call now running this task; the flag tells it not to touch
    // the promise again.
    if (_run) {
        _run->destroyed = true;
    }
}

void TaskPromiseBase::unhandled_exception() noexcept {
    _outcome = ClassifyCurrentException();
    _error = std::current_exception();
}

void TaskPromiseBase::Finish(std::coroutine_handle<> handle) noexcept {
    _waitingOn = nullptr;
    // Only a void body can flow off its end without a co_return value.
    const TaskStatus outcome = _outcome == TaskStatus::Pending ? TaskStatus::Succeeded : _outcome;
    // Listeners read the core, which must still exist, so a self-owned frame is destroyed only
    // afterwards.
    _core.Complete(outcome, std::move(_error));
    if (_selfOwned) {
        handle.destroy();
    }
}

} // namespace kit::detail
