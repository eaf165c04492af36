#include "kit/tasks/TaskHandle.h"

#include "kit/tasks/TaskPromiseBase.h"

namespace kit::detail {

void KillFrame(TaskPromiseBase& promise) {
    if (RunRecord* run = promise.Running()) {
        run->killRequested = true;
        return;
    }
    promise.SetSelfOwned(false);
    promise.Frame().destroy();
}

void TaskHandle::Reset() {
    if (_frame) {
        _frame = {};
        _core = nullptr;
        KillFrame(*std::exchange(_promise, nullptr));
    }
    _shared.reset();
    _core = nullptr;
}

void TaskHandle::Forget() {
    if (!_core) {
        return;
    }
    _core->SetForgotten();
    if (_frame && !_core->IsCompleted()) {
        Detach();
        return;
    }
    Reset();
}

TaskPromiseBase* TaskHandle::Detach() {
    TaskPromiseBase* promise = std::exchange(_promise, nullptr);
    if (promise) {
        promise->SetSelfOwned(true);
    }
    _frame = {};
    _core = nullptr;
    return promise;
}

} // namespace kit::detail
