/*
 * Drives frame streams, timers and one-off frame actions from the main loop's phases. EveryFrame,
 * Timer and AtFrame each fill an Entry and pass it to Add, which appends it to a phase's list and
 * returns a Disposable that finds it again by id. The hooks set up in the constructor call
 * RunPass, which walks that list. During the walk, ended entries are only marked dead; they are
 * taken out afterwards and reused. Disposables hold the lists weakly, so one that outlives them
 * does nothing.
 */
#include "kit/reactive/StreamScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/Log.h"

namespace kit {

namespace {
// Float frame times do not add up exactly (50 x 0.02f falls short of 1); a
// timer within this of its due time has run out.
constexpr double kTimeTolerance = 1e-6;
} // namespace

struct StreamScheduler::Entry {
    // Taken from a counter that is not reset, so a recycled Entry gets a new id and an old
    // Disposable can't hit the entry's next user.
    uint64_t id = 0;
    Observer<int64_t> observer;
    bool alive = true;
    int64_t startMark = 0; // frame (or fixed step) during or after which it was subscribed
    int64_t count = 0;
    bool isTimer = false;
    int64_t dueFrame = -1; // a one-off action (see AtFrame) when >= 0
    std::function<void()> action;
    double due = 0.0;
    // Negative means one-shot, 0 means every frame once the first due time has passed.
    double period = -1.0;
    double elapsed = 0.0;
    StreamTime time = StreamTime::Scaled;
};

struct StreamScheduler::Lists {
    // Finished entries wait here for the next subscriber, so a weapon firing
    // timers every shot allocates none once warm.
    static constexpr size_t kMaxSpare = 256;

    std::vector<std::unique_ptr<Entry>> phase[4];
    std::vector<std::unique_ptr<Entry>> spare;
    std::vector<std::unique_ptr<Entry>> leaving; // a pass's finished entries; keeps its room
    bool running[4] = {};
    bool dirty[4] = {};
    int64_t fixedSteps = 0;
    uint64_t nextId = 1;

    std::unique_ptr<Entry> Take() {
        if (spare.empty()) {
            return std::make_unique<Entry>();
        }
        std::unique_ptr<Entry> entry = std::move(spare.back());
        spare.pop_back();
        return entry;
    }
    // Releases what the entry held (its observer's captures may dispose other
    // subscriptions, so this runs after the entry has left its list).
    void Recycle(std::unique_ptr<Entry> entry) {
        *entry = Entry{};
        if (spare.size() < kMaxSpare) {
            spare.push_back(std::move(entry));
        }
    }

    void Remove(int p, uint64_t id) {
        auto& list = phase[p];
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->id != id) {
                continue;
            }
            list[i]->alive = false;
            if (running[p]) {
                // RunPass is walking this list by index, and erasing here would shift entries
                // under it or free the one whose handler is running. The flag makes RunPass
                // compact the list when the walk ends.
                dirty[p] = true;
            } else {
                // Moved out before the erase, so that anything the captures dispose of on release
                // finds a list without a null slot in it.
                std::unique_ptr<Entry> gone = std::move(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                Recycle(std::move(gone));
            }
            return;
        }
    }
};

StreamScheduler::StreamScheduler(MainLoop& loop) : _loop(loop), _lists(std::make_shared<Lists>()) {
    const Phase phases[] = {Phase::FixedUpdate, Phase::Update, Phase::LateUpdate, Phase::EndOfFrame};
    for (Phase phase : phases) {
        // The phase value is used directly as an array index here and in Lists, so these four
        // phases must map to distinct indices from 0 to 3.
        _hooks[static_cast<int>(phase)] = _loop.AddHook(phase, PhaseOrder::Streams, [this, phase] { RunPass(phase); });
    }
}

StreamScheduler::~StreamScheduler() {
    for (auto& hook : _hooks) {
        // The hook callbacks capture this, so they are let go before any member is destroyed.
        hook.Reset();
    }
}

Disposable StreamScheduler::EveryFrame(Phase phase, Observer<int64_t> observer) {
    auto entry = _lists->Take();
    entry->observer = std::move(observer);
    return Add(phase, std::move(entry));
}

Disposable StreamScheduler::Timer(double dueSeconds, double periodSeconds, StreamTime time, Observer<int64_t> observer) {
    auto entry = _lists->Take();
    entry->observer = std::move(observer);
    entry->isTimer = true;
    // Negative, NaN and infinite due times all become 0, which fires in the first update pass
    // after the subscribing frame.
    entry->due = std::isfinite(dueSeconds) && dueSeconds > 0.0 ? dueSeconds : 0.0;
    entry->period = std::isnan(periodSeconds) ? -1.0 : periodSeconds;
    entry->time = time;
    return Add(Phase::Update, std::move(entry));
}

Disposable StreamScheduler::AtFrame(int64_t frame, std::function<void()> action) {
    auto entry = _lists->Take();
    // Clamped at 0 because a negative dueFrame marks an entry that isn't a one-off action.
    entry->dueFrame = frame < 0 ? 0 : frame;
    entry->action = std::move(action);
    return Add(Phase::Update, std::move(entry));
}

Disposable StreamScheduler::Add(Phase phase, std::unique_ptr<Entry> entry) {
    auto& lists = *_lists;
    const int p = static_cast<int>(phase);
    entry->id = lists.nextId++;
    // RunPass skips an entry until its mark exceeds this one. Subscribed in frame 5, an entry
    // first runs in frame 6; subscribed during fixed step 3, it first runs in step 4.
    entry->startMark = phase == Phase::FixedUpdate ? lists.fixedSteps : _loop.GetTime().frameCount;
    const uint64_t id = entry->id;
    lists.phase[p].push_back(std::move(entry));
    return Disposable([weak = std::weak_ptr<Lists>(_lists), p, id] {
        if (auto l = weak.lock()) {
            l->Remove(p, id);
        }
    });
}

size_t StreamScheduler::Count() const {
    size_t count = 0;
    for (const auto& list : _lists->phase) {
        for (const auto& entry : list) {
            // Entries disposed of during a running pass stay in the list until it ends, so dead
            // ones must be left out.
            count += entry->alive ? 1 : 0;
        }
    }
    return count;
}

void StreamScheduler::RunPass(Phase phase) {
    auto lists = _lists;
    const int p = static_cast<int>(phase);
    const TimeState& time = _loop.GetTime();
    int64_t mark = time.frameCount;
    if (phase == Phase::FixedUpdate) {
        mark = ++lists->fixedSteps;
    }

    auto& list = lists->phase[p];
    // Handlers may append to the list while it is walked; fixing the count keeps the newcomers out
    // of this pass. Appending can move the vector's storage but not the Entry objects, so the
    // entry pointer stays valid.
    const size_t count = list.size();
    lists->running[p] = true;
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = list[i].get();
        if (!entry->alive || entry->startMark >= mark) {
            continue;
        }
        try {
            if (entry->dueFrame >= 0) {
                if (mark >= entry->dueFrame) {
                    // Marked dead before the action runs, so it can't run a second time even if it
                    // throws.
                    entry->alive = false;
                    lists->dirty[p] = true;
                    auto action = std::move(entry->action);
                    if (action) {
                        action();
                    }
                }
                continue;
            }
            if (!entry->isTimer) {
                entry->observer.OnNext(entry->count++);
                continue;
            }
            entry->elapsed += entry->time == StreamTime::Scaled ? time.deltaTime : time.unscaledDeltaTime;
            if (entry->elapsed + kTimeTolerance < entry->due) {
                continue;
            }
            const int64_t value = entry->count++;
            if (entry->period < 0.0) {
                entry->alive = false;
                lists->dirty[p] = true;
                entry->observer.OnNext(value);
                entry->observer.OnCompleted();
                continue;
            }
            // The tolerance can let a timer fire slightly before its due time, which would make
            // the remainder negative.
            entry->elapsed = std::max(0.0, entry->elapsed - entry->due);
            entry->due = entry->period;
            // With a due time of 1.0, a period of 0.5 and 2.3 seconds elapsed, 1.3 is left over.
            // Its two whole periods are dropped and 0.3 is kept, so the next value comes after
            // another 0.2 seconds. A period of 0 is handled apart because fmod by zero gives NaN.
            entry->elapsed = entry->period > 0.0 ? std::fmod(entry->elapsed, entry->period) : 0.0;
            entry->observer.OnNext(value);
        } catch (const std::exception& e) {
            Log::Error(std::string("A stream subscriber threw and was dropped: ") + e.what());
            entry->alive = false;
            lists->dirty[p] = true;
        } catch (...) {
            Log::Error("A stream subscriber threw and was dropped");
            entry->alive = false;
            lists->dirty[p] = true;
        }
    }
    // Cleared before compacting, so a disposal triggered by Recycle below erases directly from the
    // finished list instead of setting a dirty flag after the walk is over.
    lists->running[p] = false;
    if (lists->dirty[p]) {
        lists->dirty[p] = false;
        // The survivors keep their order; the finished go to the spares once
        // the list is whole again.
        std::vector<std::unique_ptr<Entry>>& leaving = lists->leaving;
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->alive) {
                if (kept != i) {
                    list[kept] = std::move(list[i]);
                }
                ++kept;
            } else {
                leaving.push_back(std::move(list[i]));
            }
        }
        list.resize(kept);
        for (std::unique_ptr<Entry>& entry : leaving) {
            lists->Recycle(std::move(entry));
        }
        leaving.clear();
    }
}

} // namespace kit
