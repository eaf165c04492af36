#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "kit/core/MainLoop.h"
#include "kit/tasks/IntrusiveLink.h"
#include "kit/tasks/TaskCore.h"

namespace kit {

class TaskScheduler;

namespace detail {
class TaskPromiseBase;

// One pass of the scheduler: its phase, its number among the scheduler's passes
// of that phase (1, 2, ...), and the frame it belongs to.
struct PassInfo {
    Phase phase = Phase::Update;
    uint64_t index = 0;
    int64_t frame = 0;
};

// The clock of a wait's earliest wake-up (TaskScheduler::HoldUntil).
enum class WakeClock : uint8_t { None, Time, FixedTime, UnscaledTime, Realtime };

// Something the scheduler resumes: a wait in a phase's list, polled once per pass
// of that phase, or an entry of the ready queue (a finished task's awaiter, a
// cancelled wait), run at the scheduler's next pass of any phase. Leaves its list
// when destroyed, so a killed task's frame takes its waits with it.
class ScheduledItem {
public:
    ScheduledItem() = default;
    // Awaitables are moved only before they are scheduled; the copy starts fresh.
    ScheduledItem(ScheduledItem&&) noexcept {}
    ScheduledItem& operator=(ScheduledItem&&) = delete;
    virtual ~ScheduledItem() { Unschedule(); }

    bool Scheduled() const { return _list >= 0; }
    void Unschedule();

protected:
    // A wait: true when it should resume in this pass. Not called for ready items.
    virtual bool Poll(const PassInfo& pass) {
        (void)pass;
        return true;
    }
    virtual void Run() = 0;

private:
    friend class kit::TaskScheduler;
    TaskScheduler* _scheduler = nullptr;
    int _list = -1;
    size_t _index = 0;
};
} // namespace detail

// What ListTasks() tells about one live task.
struct TaskInfo {
    std::string name;
    TaskStatus status = TaskStatus::Pending;
    std::string waitingOn; // the kind of wait it is suspended in ("NextFrame", "Delay", "Task", ...)
    bool detached = false; // forgotten or owned by a TaskGroup rather than by a Task object
};

// Resumes the coroutines of one main loop. It hooks every phase at
// PhaseOrder::Tasks; in each pass it first runs the ready queue, then polls the
// waits of that phase in the order they were registered, running the ready queue
// again after each wait it resumes. So:
//   - resume order is stable: registration order, and a task that another task
//     unblocks continues right after it;
//   - a wait registered during a pass of its phase (also by a component earlier
//     in the same pass) is first polled on the next pass of that phase;
//   - a task's completion is never seen inside the call that completed it: the
//     awaiter goes to the ready queue and runs at the next scheduler pass (later
//     in the same pass when the scheduler itself is running). The stack therefore
//     never grows with the length of a chain of awaits.
// Created on first use through MainLoop::Service; destroyed with the loop, killing
// the tasks it owns (forgotten ones and those of task groups).
class TaskScheduler final : public LoopService {
public:
    explicit TaskScheduler(MainLoop& loop);
    ~TaskScheduler() override;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The scheduler of MainLoop::Current(); throws std::logic_error without a loop.
    static TaskScheduler& Current();
    static TaskScheduler* TryCurrent();
    // Whether `scheduler` still exists: a task outliving its loop must not post
    // into a dead one.
    static bool IsAlive(const TaskScheduler* scheduler);

    MainLoop& Loop() const { return _loop; }

    // Live coroutine tasks of this loop, oldest first.
    std::vector<TaskInfo> ListTasks() const;
    size_t TaskCount() const;
    // Waits parked in the phase lists (not counting the ready queue).
    size_t WaitingCount() const;

    // Where the errors of tasks nobody awaits go: forgotten tasks, tasks of a
    // TaskGroup, and faulted tasks dropped without their error being read. The
    // default writes "Unobserved task exception: <what>" (with the task's name
    // when it has one) to Log::Error. Process-wide; returns the previous handler.
    // An empty handler restores the default.
    using UnobservedExceptionHandler = std::function<void(std::exception_ptr error, const std::string& taskName)>;
    static UnobservedExceptionHandler SetUnobservedExceptionHandler(UnobservedExceptionHandler handler);
    static void ReportUnobserved(std::exception_ptr error, const std::string& taskName);

    // The awaiters' side.
    void Post(detail::ScheduledItem& item);
    void AddWait(Phase phase, detail::ScheduledItem& item);
    // The parked wait `item` cannot resume while `clock` reads less than
    // `notBefore`, and polling it until then changes nothing: the passes skip
    // it without reading it. Long delays of many tasks then cost a pass no
    // more than a glance at this list. Dropped when the item is parked again.
    void HoldUntil(detail::ScheduledItem& item, detail::WakeClock clock, double notBefore);
    // The first pass of `phase` that a wait registered now may resume in.
    uint64_t NextPass(Phase phase) const;
    // Resumes a coroutine suspended in one of our awaiters. A task killed while it
    // runs is destroyed once it suspends again.
    void Resume(std::coroutine_handle<> handle, detail::TaskPromiseBase* promise);
    void Track(detail::TaskPromiseBase& promise);

private:
    friend class detail::ScheduledItem;
    static constexpr int kReady = 4;

    void RunPass(Phase phase);
    void DrainReady();
    void Remove(detail::ScheduledItem& item);
    void Compact(int list);
    bool HookRanThisPass(Phase phase) const;

    MainLoop& _loop;
    PhaseHook _hooks[4];
    struct Hold {
        detail::WakeClock clock = detail::WakeClock::None;
        double notBefore = 0.0;
    };

    std::vector<detail::ScheduledItem*> _waits[4];
    // Beside _waits, entry for entry.
    std::vector<Hold> _holds[4];
    size_t _holes[4] = {0, 0, 0, 0};
    std::vector<detail::ScheduledItem*> _ready;
    size_t _readyHead = 0;
    bool _draining = false;
    uint64_t _passCount[4] = {0, 0, 0, 0};
    int64_t _lastHookFrame[4] = {-1, -1, -1, -1};
    double _lastHookFixedTime = -1.0;
    detail::IntrusiveLink _live;
};

} // namespace kit
