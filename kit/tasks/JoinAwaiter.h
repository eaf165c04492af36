#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "kit/tasks/TaskCore.h"
#include "kit/tasks/TaskPromiseBase.h"
#include "kit/tasks/TaskScheduler.h"

namespace kit::detail {

// Waits inside WhenAll / WhenAny for all of, or the first of, a set of tasks. The
// tasks are owned by the combinator's frame and outlive this awaiter.
class JoinAwaiter final : public ScheduledItem {
public:
    enum class Mode { All, Any };
    JoinAwaiter(std::vector<TaskCoreBase*> cores, Mode mode);
    ~JoinAwaiter() override;
    JoinAwaiter(const JoinAwaiter&) = delete;
    JoinAwaiter& operator=(const JoinAwaiter&) = delete;

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Suspend(handle, PromiseOf(handle));
    }
    // The winner's index for Any; -1 for All.
    int await_resume() const { return _winner; }

private:
    struct Child final : TaskListener {
        JoinAwaiter* owner = nullptr;
        int index = 0;
        void OnTaskCompleted(TaskCoreBase&) override { owner->ChildDone(index); }
        void OnTaskDestroyed(TaskCoreBase&) override { owner->ChildDone(index); }
    };
    void Suspend(std::coroutine_handle<> handle, TaskPromiseBase* promise);
    void ChildDone(int index);
    void Run() override;

    std::vector<TaskCoreBase*> _cores;
    std::unique_ptr<Child[]> _children;
    std::coroutine_handle<> _handle;
    TaskPromiseBase* _promise = nullptr;
    TaskScheduler* _target = nullptr;
    size_t _remaining = 0;
    int _winner = -1;
    Mode _mode;
    bool _done = false;
};

// Rethrows the first failure of `cores` in argument order: a fault before a
// cancellation; marks every error observed, as the combinator answers for them.
void ThrowFirstFailure(const std::vector<TaskCoreBase*>& cores);

} // namespace kit::detail
