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

namespace {

// Watches a forgotten completion-source task: the state is shared with the
// source (and maybe other tasks), so the report belongs to this one watcher,
// not to the state. Frees itself when the task ends or its state goes.
struct ForgottenWatcher final : TaskListener {
    void OnTaskCompleted(TaskCoreBase& core) override {
        core.ReportIfUnobserved();
        delete this;
    }
    void OnTaskDestroyed(TaskCoreBase&) override { delete this; }
};

} // namespace

void TaskHandle::Forget() {
    if (!_core) {
        return;
    }
    if (_frame) {
        _core->SetForgotten();
        if (!_core->IsCompleted()) {
            Detach();
            return;
        }
    } else if (_core->IsCompleted()) {
        _core->ReportIfUnobserved();
    } else {
        (new ForgottenWatcher())->Listen(*_core);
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
