/*
 * Suspends a coroutine until all of a set of tasks, or one of them, is over, and picks the error
 * to rethrow afterwards. When await_ready() finds that a wait is needed, Suspend() attaches
 * listeners, ChildDone() counts completions or records the winner, and the scheduler later calls
 * Run() to resume the coroutine.
 */
#include "kit/tasks/JoinAwaiter.h"

#include <exception>

namespace kit::detail {

JoinAwaiter::JoinAwaiter(std::vector<TaskCoreBase*> cores, Mode mode) : _cores(std::move(cores)), _mode(mode) {}

JoinAwaiter::~JoinAwaiter() = default;

bool JoinAwaiter::await_ready() {
    if (_mode == Mode::All) {
        for (auto* core : _cores) {
            if (!core->IsCompleted()) {
                return false;
            }
        }
        return true;
    }
    for (size_t i = 0; i < _cores.size(); ++i) {
        if (_cores[i]->IsCompleted()) {
            _winner = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void JoinAwaiter::Suspend(std::coroutine_handle<> handle, TaskPromiseBase* promise) {
    _target = &TaskScheduler::Current();
    _handle = handle;
    _promise = promise;
    if (promise) {
        promise->NoteWaiting(_mode == Mode::All ? "WhenAll" : "WhenAny");
    }
    _children = std::make_unique<Child[]>(_cores.size());
    for (size_t i = 0; i < _cores.size(); ++i) {
        if (!_cores[i]->IsCompleted()) {
            _children[i].owner = this;
            _children[i].index = static_cast<int>(i);
            _children[i].Listen(*_cores[i]);
            // Finished tasks get no listener and are not counted: with three tasks of which one is
            // over, this ends at 2, and All posts on the second ChildDone().
            ++_remaining;
        }
    }
}

void JoinAwaiter::ChildDone(int index) {
    if (_done) {
        return;
    }
    if (_mode == Mode::Any) {
        _winner = index;
    } else if (--_remaining > 0) {
        return;
    }
    // Set before the listeners are detached, so the wait is posted at most once and a later call
    // cannot change _winner.
    _done = true;
    for (size_t i = 0; i < _cores.size(); ++i) {
        _children[i].StopListening();
    }
    if (TaskScheduler::IsAlive(_target)) {
        _target->Post(*this);
    }
}

void JoinAwaiter::Run() { _target->Resume(_handle, _promise); }

void ThrowFirstFailure(const std::vector<TaskCoreBase*>& cores) {
    TaskCoreBase* fault = nullptr;
    TaskCoreBase* cancel = nullptr;
    for (auto* core : cores) {
        if (core->Status() == TaskStatus::Faulted) {
            // Done for each fault, not just the one thrown: for Canceled, Faulted, Faulted the
            // second task's error is rethrown.
            core->MarkObserved();
            if (!fault) {
                fault = core;
            }
        } else if (core->Status() == TaskStatus::Canceled && !cancel) {
            cancel = core;
        }
    }
    if (fault) {
        fault->ThrowIfFailed();
    }
    if (cancel) {
        cancel->ThrowIfFailed();
    }
}

} // namespace kit::detail
