/*
 * Resumes suspended tasks from the main loop. Each loop has its own scheduler, which hooks four
 * phases; a pass first drains the ready queue, then polls that phase's waits in the order they
 * were added, draining the queue again after each one it runs. Waits sit in vectors and know their
 * own index, so removal leaves a null hole and entries shift only when the list is compacted at
 * the end of the pass. Live promises are linked in a separate list, used for listing tasks and for
 * killing detached ones at shutdown.
 */
#include "kit/tasks/TaskScheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kit/core/Log.h"
#include "kit/tasks/TaskPromiseBase.h"

namespace kit {

namespace {

// The scheduler of the loop asked for last. Waits and promises look it up on
// every suspension, and MainLoop::Service searches a list.
MainLoop* g_cachedLoop = nullptr;
TaskScheduler* g_cachedScheduler = nullptr;

// Schedulers alive now; usually one, a few in tests that nest loops.
std::vector<const TaskScheduler*>& LiveSchedulers() {
    static std::vector<const TaskScheduler*> live;
    return live;
}

std::string Describe(const std::exception_ptr& error) {
    if (!error) {
        return "no exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void DefaultUnobservedHandler(std::exception_ptr error, const std::string& taskName) {
    const std::string what = Describe(error);
    if (taskName.empty()) {
        Log::Error("Unobserved task exception: " + what);
    } else {
        Log::Error("Unobserved task exception in \"" + taskName + "\": " + what);
    }
}

TaskScheduler::UnobservedExceptionHandler& Handler() {
    static TaskScheduler::UnobservedExceptionHandler handler;
    return handler;
}

} // namespace

// A negative list number means the item is queued nowhere, so calling this twice is harmless.
void detail::ScheduledItem::Unschedule() {
    if (_list >= 0 && _scheduler) {
        _scheduler->Remove(*this);
    }
    _list = -1;
}

TaskScheduler::TaskScheduler(MainLoop& loop) : _loop(loop) {
    LiveSchedulers().push_back(this);
    // Created inside a pass (by the first wait a component starts), our hook
    // for that phase only runs from the next pass on: count this one as seen.
    if (_loop.InPhase()) {
        const Phase phase = _loop.CurrentPhase();
        _lastHookFrame[static_cast<int>(phase)] = _loop.GetTime().frameCount;
        if (phase == Phase::FixedUpdate) {
            _lastHookFixedTime = _loop.GetTime().fixedTime;
        }
    }
    for (int p = 0; p < 4; ++p) {
        // Phase values double as indexes into the hook, wait, hold and pass-count arrays, so they
        // must stay 0 to 3.
        const auto phase = static_cast<Phase>(p);
        _hooks[p] = _loop.AddHook(phase, PhaseOrder::Tasks, [this, phase] { RunPass(phase); });
    }
}

TaskScheduler::~TaskScheduler() {
    // Destructors of the frames killed below may start or look up tasks.
    g_cachedLoop = &_loop;
    g_cachedScheduler = this;
    // With the hooks gone first, no pass can start on a scheduler that is being torn down.
    for (auto& hook : _hooks) {
        hook.Reset();
    }
    // Detached tasks belong to the loop and die with it. Killing one may kill or
    // start others, so look again from the start each time.
    for (;;) {
        detail::TaskPromiseBase* victim = nullptr;
        for (detail::IntrusiveLink* link = _live.next; link != &_live; link = link->next) {
            auto* promise = static_cast<detail::TaskPromiseBase*>(link);
            // A promise with a run record is executing further up the stack, and a coroutine may
            // be destroyed only while suspended.
            if (promise->_selfOwned && !promise->_run) {
                victim = promise;
                break;
            }
        }
        if (!victim) {
            break;
        }
        victim->_selfOwned = false;
        victim->_frame.destroy();
    }
    // Tasks owned by Task objects outlive us; they simply never resume.
    while (_live.Linked()) {
        auto* promise = static_cast<detail::TaskPromiseBase*>(_live.next);
        promise->_scheduler = nullptr;
        _live.next->Unlink();
    }
    auto detach = [](std::vector<detail::ScheduledItem*>& list) {
        for (auto* item : list) {
            // Null entries are holes left by removed items. The others forget the scheduler, so
            // their later Unschedule does not reach into freed memory.
            if (item) {
                item->_scheduler = nullptr;
                item->_list = -1;
            }
        }
        list.clear();
    };
    for (auto& list : _waits) {
        detach(list);
    }
    for (auto& holds : _holds) {
        holds.clear();
    }
    detach(_ready);
    // Code run by the destroyed frames may have looked up another loop's scheduler, in which case
    // the cache is no longer ours to clear.
    if (g_cachedScheduler == this) {
        g_cachedLoop = nullptr;
        g_cachedScheduler = nullptr;
    }
    auto& live = LiveSchedulers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Compares addresses only and never dereferences the argument, so a pointer to a destroyed
// scheduler may be passed.
bool TaskScheduler::IsAlive(const TaskScheduler* scheduler) {
    const auto& live = LiveSchedulers();
    return scheduler && std::find(live.begin(), live.end(), scheduler) != live.end();
}

TaskScheduler* TaskScheduler::TryCurrent() {
    MainLoop* loop = MainLoop::Current();
    if (!loop) {
        return nullptr;
    }
    if (loop != g_cachedLoop) {
        // The loop is recorded after the lookup succeeds. If Service throws, the cache keeps its
        // old matching pair.
        g_cachedScheduler = &loop->Service<TaskScheduler>();
        g_cachedLoop = loop;
    }
    return g_cachedScheduler;
}

TaskScheduler& TaskScheduler::Current() {
    if (auto* scheduler = TryCurrent()) {
        return *scheduler;
    }
    MainLoop::Require(); // throws the loop's own "No main loop is running"
    return *TryCurrent();
}

std::vector<TaskInfo> TaskScheduler::ListTasks() const {
    std::vector<TaskInfo> result;
    for (const detail::IntrusiveLink* link = _live.next; link != &_live; link = link->next) {
        auto* promise = static_cast<const detail::TaskPromiseBase*>(link);
        TaskInfo info;
        info.name = promise->_core.Name();
        info.status = promise->_core.Status();
        info.waitingOn = promise->_waitingOn ? promise->_waitingOn : "";
        info.detached = promise->_selfOwned;
        result.push_back(std::move(info));
    }
    return result;
}

size_t TaskScheduler::TaskCount() const {
    size_t count = 0;
    for (const detail::IntrusiveLink* link = _live.next; link != &_live; link = link->next) {
        ++count;
    }
    return count;
}

size_t TaskScheduler::WaitingCount() const {
    size_t count = 0;
    for (const auto& list : _waits) {
        for (const auto* item : list) {
            count += item ? 1 : 0;
        }
    }
    return count;
}

TaskScheduler::UnobservedExceptionHandler TaskScheduler::SetUnobservedExceptionHandler(UnobservedExceptionHandler handler) {
    // Returns the previous handler so that a caller can restore it. An empty one selects the
    // default, which logs the error.
    return std::exchange(Handler(), std::move(handler));
}

void TaskScheduler::ReportUnobserved(std::exception_ptr error, const std::string& taskName) {
    // A handler that throws must not take the frame loop down with it.
    try {
        if (auto& handler = Handler()) {
            handler(error, taskName);
        } else {
            DefaultUnobservedHandler(error, taskName);
        }
    } catch (...) {
        Log::Error("Unobserved task exception handler threw: " + Describe(std::current_exception()));
    }
}

// The list is circular with _live as its sentinel, so inserting before it appends, and ListTasks
// reports tasks in the order they started.
void TaskScheduler::Track(detail::TaskPromiseBase& promise) { promise.InsertBefore(_live); }

void TaskScheduler::Post(detail::ScheduledItem& item) {
    // An item sits in at most one list. It has to leave the old one while its scheduler, list and
    // index still describe that place.
    item.Unschedule();
    item._scheduler = this;
    item._list = kReady;
    item._index = _ready.size();
    _ready.push_back(&item);
}

void TaskScheduler::AddWait(Phase phase, detail::ScheduledItem& item) {
    item.Unschedule();
    const int p = static_cast<int>(phase);
    item._scheduler = this;
    item._list = p;
    item._index = _waits[p].size();
    _waits[p].push_back(&item);
    // Holds run parallel to the waits, index for index. The default entry sets no time limit.
    _holds[p].emplace_back();
}

// Call after AddWait, which creates the hold entry. Items that are unscheduled, ready or owned by
// another scheduler are ignored.
void TaskScheduler::HoldUntil(detail::ScheduledItem& item, detail::WakeClock clock, double notBefore) {
    if (item._scheduler != this || item._list < 0 || item._list == kReady) {
        return;
    }
    Hold& hold = _holds[item._list][item._index];
    hold.clock = clock;
    hold.notBefore = notBefore;
}

// Nulls the slot instead of erasing it: other items keep valid indexes, and a pass walking the
// list is not disturbed. Holes are counted only for wait lists, since the ready queue is cleared
// as a whole.
void TaskScheduler::Remove(detail::ScheduledItem& item) {
    if (item._list == kReady) {
        _ready[item._index] = nullptr;
    } else {
        _waits[item._list][item._index] = nullptr;
        ++_holes[item._list];
    }
    item._list = -1;
}

bool TaskScheduler::HookRanThisPass(Phase phase) const {
    const TimeState& t = _loop.GetTime();
    const int p = static_cast<int>(phase);
    if (_lastHookFrame[p] != t.frameCount) {
        return false;
    }
    // Several fixed updates can share one frame count, so that phase must match on fixed time too.
    return phase != Phase::FixedUpdate || _lastHookFixedTime == t.fixedTime;
}

// Gives the number of the first pass that counts as a later one. With 7 passes counted, the answer
// is normally 8; inside a pass of this phase whose hook has not run yet, that pass will be number
// 8, so the answer is 9.
uint64_t TaskScheduler::NextPass(Phase phase) const {
    uint64_t current = _passCount[static_cast<int>(phase)];
    if (_loop.InPhase() && _loop.CurrentPhase() == phase && !HookRanThisPass(phase)) {
        // This pass has started but our hook has not run yet: it is the current one.
        ++current;
    }
    return current + 1;
}

void TaskScheduler::Resume(std::coroutine_handle<> handle, detail::TaskPromiseBase* promise) {
    // Lives on this stack frame while the coroutine runs. KillFrame sets killRequested instead of
    // destroying a running frame, and the promise's destructor sets destroyed, after which neither
    // promise nor handle may be used. The previous record is restored for nested resumes.
    detail::RunRecord record;
    detail::RunRecord* outer = nullptr;
    if (promise) {
        outer = std::exchange(promise->_run, &record);
        promise->_waitingOn = nullptr;
    }
    try {
        handle.resume();
    } catch (...) {
        // Only coroutines of other kinds let exceptions out of resume().
        ReportUnobserved(std::current_exception(), promise ? promise->_core.Name() : std::string());
    }
    if (promise && !record.destroyed) {
        promise->_run = outer;
        // The coroutine is suspended again here, so the postponed kill can now be carried out.
        if (record.killRequested) {
            promise->_selfOwned = false;
            handle.destroy();
        }
    }
}

void TaskScheduler::DrainReady() {
    // Resumed code may get back here. The nested call returns, and the outer loop picks up
    // whatever was appended because it rereads the size each time.
    if (_draining) {
        return;
    }
    _draining = true;
    while (_readyHead < _ready.size()) {
        detail::ScheduledItem* item = _ready[_readyHead];
        // The slot is emptied and the item marked unlisted before it runs, so it can post itself
        // again or be destroyed from inside Run.
        _ready[_readyHead] = nullptr;
        ++_readyHead;
        if (item) {
            item->_list = -1;
            item->Run();
        }
    }
    _ready.clear();
    _readyHead = 0;
    _draining = false;
}

// Closes the holes while keeping the order. For example, A, null, B becomes A, B: B's index
// changes from 2 to 1, its hold moves along with it, and both vectors shrink to 2.
void TaskScheduler::Compact(int list) {
    if (_holes[list] == 0) {
        return;
    }
    auto& items = _waits[list];
    auto& holds = _holds[list];
    size_t write = 0;
    for (size_t read = 0; read < items.size(); ++read) {
        if (detail::ScheduledItem* item = items[read]) {
            item->_index = write;
            holds[write] = holds[read];
            items[write++] = item;
        }
    }
    items.resize(write);
    holds.resize(write);
    _holes[list] = 0;
}

void TaskScheduler::RunPass(Phase phase) {
    const int p = static_cast<int>(phase);
    const TimeState& t = _loop.GetTime();
    // Counted and stamped before anything resumes, so that a task asking for the next pass from
    // inside this one gets a later number.
    ++_passCount[p];
    _lastHookFrame[p] = t.frameCount;
    if (phase == Phase::FixedUpdate) {
        _lastHookFixedTime = t.fixedTime;
    }
    const detail::PassInfo pass{phase, _passCount[p], t.frameCount};

    DrainReady();
    auto& items = _waits[p];
    const auto& holds = _holds[p];
    const auto clockOf = [&t](detail::WakeClock clock) {
        switch (clock) {
        case detail::WakeClock::Time:
            return t.time;
        case detail::WakeClock::FixedTime:
            return t.fixedTime;
        case detail::WakeClock::UnscaledTime:
            return t.unscaledTime;
        case detail::WakeClock::Realtime:
            return t.realtimeSinceStartup;
        case detail::WakeClock::None:
            break;
        }
        return 0.0;
    };
    // Waits added while this pass runs sit beyond `end` and wait for the next.
    const size_t end = items.size();
    for (size_t i = 0; i < end; ++i) {
        detail::ScheduledItem* item = items[i];
        if (!item) {
            continue;
        }
        // By index: a wait resumed below may grow the list.
        const Hold hold = holds[i];
        // A held wait is not even polled before its time. With notBefore at 2.0, a clock at 1.98
        // skips it and a clock at exactly 2.0 lets it through.
        if (hold.clock != detail::WakeClock::None && clockOf(hold.clock) < hold.notBefore) {
            continue;
        }
        if (!item->Poll(pass)) {
            continue;
        }
        // A predicate may have killed the task that waited on it.
        if (items[i] != item) {
            continue;
        }
        // Taken off the list before Run, which may destroy the item or schedule it again. The hole
        // stays until Compact, so the indexes used by this loop hold still.
        items[i] = nullptr;
        ++_holes[p];
        item->_list = -1;
        item->Run();
        // Work posted by this task runs before the next wait is polled, not at the end of the
        // pass.
        DrainReady();
    }
    Compact(p);
}

} // namespace kit
