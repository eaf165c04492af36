#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "kit/tasks/TaskCore.h"

namespace kit::detail {

class TaskPromiseBase;

// Ownership of one task, whatever its result type: either a coroutine frame (owned
// exclusively; dropping it kills the task) or a share of a completion source's
// state.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::coroutine_handle<> frame, TaskPromiseBase& promise, TaskCoreBase& core)
        : _frame(frame), _promise(&promise), _core(&core) {}
    explicit TaskHandle(std::shared_ptr<TaskCoreBase> shared) : _shared(std::move(shared)), _core(_shared.get()) {}
    TaskHandle(TaskHandle&& other) noexcept
        : _frame(std::exchange(other._frame, {})), _promise(std::exchange(other._promise, nullptr)),
          _shared(std::move(other._shared)), _core(std::exchange(other._core, nullptr)) {}
    TaskHandle& operator=(TaskHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            _frame = std::exchange(other._frame, {});
            _promise = std::exchange(other._promise, nullptr);
            _shared = std::move(other._shared);
            _core = std::exchange(other._core, nullptr);
        }
        return *this;
    }
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;
    ~TaskHandle() { Reset(); }

    bool Valid() const { return _core != nullptr; }
    TaskCoreBase* Core() const { return _core; }
    bool IsCoroutine() const { return static_cast<bool>(_frame); }

    // Drops the task: a coroutine frame is destroyed (its locals' destructors
    // run, its waits leave the scheduler, whoever awaits it sees a
    // cancellation); a task killed from inside its own code is destroyed as soon
    // as it next suspends.
    void Reset();
    // Fire-and-forget (see Task::Forget).
    void Forget();
    // Hands a pending coroutine to itself: it destroys its frame when it finishes.
    // Returns its promise; the handle is empty afterwards.
    TaskPromiseBase* Detach();
    std::shared_ptr<TaskCoreBase> TakeShared() {
        _core = nullptr;
        return std::move(_shared);
    }

private:
    std::coroutine_handle<> _frame;
    TaskPromiseBase* _promise = nullptr;
    std::shared_ptr<TaskCoreBase> _shared;
    TaskCoreBase* _core = nullptr;
};

// Destroys a detached or running coroutine frame the safe way.
void KillFrame(TaskPromiseBase& promise);

} // namespace kit::detail
