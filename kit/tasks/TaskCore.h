#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "kit/tasks/IntrusiveLink.h"

namespace kit {

enum class TaskStatus { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

const char* TaskStatusName(TaskStatus status);

namespace detail {

class TaskCoreBase;

// Told when a task finishes or its state is destroyed. Awaiters, combinators and
// task groups listen this way. A listener stays attached after it was told of the
// completion (so that it hears of the state's destruction too) until it stops
// listening or is destroyed.
class TaskListener : private IntrusiveLink {
public:
    TaskListener() = default;
    TaskListener(TaskListener&&) noexcept {}
    TaskListener& operator=(TaskListener&&) = delete;
    virtual ~TaskListener() = default;

    // On a finished core the listener only hears of the state's destruction.
    void Listen(TaskCoreBase& core);
    void StopListening() {
        Unlink();
        _listened = nullptr;
    }
    TaskCoreBase* Listened() const { return _listened; }

protected:
    // The task has finished; its status and result are readable now. Runs inside
    // the completing call: post work, do not run user code.
    virtual void OnTaskCompleted(TaskCoreBase& core) = 0;
    // The state is going away (the task was killed, or a finished task dropped).
    // Its status is readable; its result no longer is.
    virtual void OnTaskDestroyed(TaskCoreBase& core) = 0;

private:
    friend class TaskCoreBase;
    TaskCoreBase* _listened = nullptr;
};

// Status, error, name and listeners of one task. A coroutine keeps it in its
// promise; a completion source keeps it on the heap.
class TaskCoreBase {
public:
    TaskCoreBase() = default;
    TaskCoreBase(const TaskCoreBase&) = delete;
    TaskCoreBase& operator=(const TaskCoreBase&) = delete;

    TaskStatus Status() const { return _status; }
    bool IsCompleted() const { return _status != TaskStatus::Pending; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Reading the error counts as observing it: an error nobody observed is
    // reported when the task goes.
    std::exception_ptr Error() {
        _observed = true;
        return _error;
    }
    std::exception_ptr PeekError() const { return _error; }
    void MarkObserved() { _observed = true; }
    // Rethrows the error of a faulted or cancelled task.
    void ThrowIfFailed();

    // Fire-and-forget for a coroutine's own state: a fault is reported to the
    // unobserved-exception handler (now, if it already happened); cancellation
    // is dropped.
    void SetForgotten();
    // Reports a fault nobody has observed yet, once.
    void ReportIfUnobserved() {
        if (_status == TaskStatus::Faulted && !_observed) {
            ReportOnce();
        }
    }

    // Pending -> finished, then every listener is told, in the order they
    // started listening. A second completion is ignored.
    void Complete(TaskStatus status, std::exception_ptr error);

protected:
    ~TaskCoreBase();

private:
    friend class TaskListener;
    void ReportOnce();

    IntrusiveLink _listeners;
    std::exception_ptr _error;
    std::string _name;
    TaskStatus _status = TaskStatus::Pending;
    bool _observed = false;
    bool _forgotten = false;
    bool _reported = false;
};

template <class T>
class TaskCore final : public TaskCoreBase {
public:
    template <class U>
    void SetValue(U&& value) {
        _value.emplace(std::forward<U>(value));
    }
    T& Value() { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class TaskCore<void> final : public TaskCoreBase {};

// Sorts the exception being handled into Canceled (an OperationCanceledException)
// or Faulted (anything else).
TaskStatus ClassifyCurrentException();

} // namespace detail
} // namespace kit
