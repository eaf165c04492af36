#include "kit/tasks/TaskScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"
#include "kit/tasks/WhenAll.h"

namespace kit::TaskScheduler_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

Task<> Tagged(std::string tag, std::vector<std::string>& log, TaskCompletionSource<>* release = nullptr) {
    co_await NextFrame();
    log.push_back(tag);
    if (release) {
        release->SetResult();
    }
}

Task<> Released(std::string tag, std::vector<std::string>& log, TaskCompletionSource<> gate) {
    co_await gate.Task();
    log.push_back(tag);
}

TEST(TaskScheduler, ResumesInRegistrationOrderAndUnblockedTasksRightAfterTheirUnblocker) {
    MainLoop loop;
    std::vector<std::string> log;
    TaskCompletionSource<> gate;
    Task<> e = Released("e (released by a)", log, gate);
    Task<> a = Tagged("a", log, &gate);
    Task<> b = Tagged("b", log);
    Task<> c = Tagged("c", log);
    loop.Tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "e (released by a)", "b", "c"}));
}

Task<> AfterDelay(int id, DelayType type, std::vector<std::pair<int64_t, int>>& log) {
    co_await Delay(id / 32.0, type);
    log.emplace_back(MainLoop::Require().GetTime().frameCount, id);
}

Task<> EveryFrame(int id, int frames, std::vector<std::pair<int64_t, int>>& log) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        log.emplace_back(MainLoop::Require().GetTime().frameCount, id);
    }
}

// Long staggered delays are passed over without a look until they are nearly
// due: each still resumes on the very frame it did when every pass polled
// it, in registration order with the waits around it, through a change of
// time scale that only the scaled ones feel.
TEST(TaskScheduler, StaggeredDelaysResumeOnTheirFramesInRegistrationOrder) {
    MainLoop loop;
    std::vector<std::pair<int64_t, int>> log;
    std::vector<Task<>> tasks;
    constexpr int kEveryFrame = 1000;
    for (int id = 0; id < 30; ++id) {
        tasks.push_back(AfterDelay(id, id % 3 == 2 ? DelayType::Unscaled : DelayType::Scaled, log));
        if (id == 10) {
            tasks.push_back(EveryFrame(kEveryFrame, 200, log));
        }
    }
    // Frames of 1/64 s: every due time below is exact.
    for (int frame = 1; frame <= 200; ++frame) {
        loop.GetTime().timeScale = frame > 20 ? 0.5f : 1.0f;
        loop.Tick(1.0f / 64.0f);
    }

    std::vector<std::pair<int64_t, int>> expected;
    for (int64_t frame = 1; frame <= 200; ++frame) {
        for (int id = 0; id < 30; ++id) {
            // Scaled time runs at half speed after frame 20.
            const bool scaled = id % 3 != 2;
            const int64_t due = id == 0 ? 1 : (!scaled || id <= 10 ? 2 * id : 4 * id - 20);
            if (due == frame) {
                expected.emplace_back(frame, id);
            }
            if (frame == 1 && id == 10) {
                // The looping task's first wait sits among the delays; later
                // ones go to the end of the list.
                expected.emplace_back(frame, kEveryFrame);
            }
        }
        if (frame > 1) {
            expected.emplace_back(frame, kEveryFrame);
        }
    }
    EXPECT_EQ(log, expected);
}

Task<> Spawner(std::vector<std::string>& log, Task<>& child) {
    co_await NextFrame();
    log.push_back("parent frame " + std::to_string(MainLoop::Require().GetTime().frameCount));
    child = Tagged("child", log); // started during the update pass
}

TEST(TaskScheduler, ATaskStartedDuringAPassFirstResumesOnTheNextPass) {
    MainLoop loop;
    std::vector<std::string> log;
    Task<> child;
    Task<> parent = Spawner(log, child);
    loop.Tick(kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"parent frame 1"});
    loop.Tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"parent frame 1", "child"}));
}

Task<int> Leaf(TaskCompletionSource<int> source) { co_return co_await source.Task(); }
Task<int> Middle(TaskCompletionSource<int> source) { co_return 1 + co_await Leaf(source); }
Task<int> Top(TaskCompletionSource<int> source) { co_return 1 + co_await Middle(source); }

TEST(TaskScheduler, ACompletionIsSeenAfterTheCompletingCallInTheSamePass) {
    MainLoop loop;
    TaskCompletionSource<int> source;
    Task<int> top = Top(source);
    std::vector<int64_t> seenAt;
    PhaseHook component = loop.AddHook(Phase::Update, PhaseOrder::Components, [&] {
        if (loop.GetTime().frameCount == 3) {
            source.SetResult(40);
            seenAt.push_back(top.IsCompleted() ? 1 : 0); // not inside SetResult
        }
    });
    PhaseHook after = loop.AddHook(Phase::Update, PhaseOrder::Streams, [&] {
        if (loop.GetTime().frameCount == 3) {
            seenAt.push_back(top.IsCompleted() ? 1 : 0); // but by the end of the scheduler's pass
        }
    });
    loop.Run(3, kFrame);
    EXPECT_EQ(seenAt, (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(top.Result(), 42);
}

// The address of a local in a fresh call: how deep the stack is right now.
[[gnu::noinline]] uintptr_t StackDepthProbe() {
    volatile char marker = 0;
    return reinterpret_cast<uintptr_t>(&marker);
}

struct StackRange {
    uintptr_t low = UINTPTR_MAX;
    uintptr_t high = 0;
    void Sample() {
        const uintptr_t here = StackDepthProbe();
        low = std::min(low, here);
        high = std::max(high, here);
    }
};

constexpr int kAwaits = 100000;

Task<> CompletesAtOnce(StackRange& range) {
    range.Sample();
    co_return;
}

Task<> AwaitsAReadySource(TaskCompletionSource<> source, StackRange& range) {
    co_await source.Task();
    range.Sample();
}

Task<> LoopOverFinishedTasks(StackRange& range, int& done) {
    for (int i = 0; i < kAwaits; ++i) {
        co_await CompletesAtOnce(range);
        ++done;
    }
}

Task<> LoopOverSetSources(StackRange& range, int& done) {
    TaskCompletionSource<> source;
    source.SetResult();
    for (int i = 0; i < kAwaits; ++i) {
        co_await source.Task();
        range.Sample();
        ++done;
    }
}

Task<> LoopOverTrueConditions(StackRange& range, int& done) {
    std::function<bool()> always = [] { return true; };
    for (int i = 0; i < kAwaits; ++i) {
        co_await WaitUntil(always);
        range.Sample();
        ++done;
    }
}

Task<> LoopOverFinishedWhenAll(StackRange& range, int& done) {
    for (int i = 0; i < kAwaits; ++i) {
        auto all = WhenAll(CompletesAtOnce(range), CompletesAtOnce(range));
        co_await all;
        ++done;
    }
}

// Each await suspends on a child that finishes within the same scheduler pass:
// the whole chain runs through the ready queue, one pass, flat stack.
Task<> LoopOverChildrenFinishedByTheQueue(StackRange& range, int& done) {
    for (int i = 0; i < kAwaits; ++i) {
        TaskCompletionSource<> source;
        Task<> child = AwaitsAReadySource(source, range);
        source.SetResult();
        co_await child;
        range.Sample();
        ++done;
    }
}

struct StackCase {
    const char* name;
    std::function<Task<>(StackRange&, int&)> loop;
    int ticks;
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class StackDepth : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackDepth, DoesNotGrowOverAHundredThousandAwaits) {
    const auto& c = GetParam();
    MainLoop loop;
    StackRange range;
    int done = 0;
    Task<> task = c.loop(range, done);
    loop.Run(c.ticks, kFrame);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(done, kAwaits);
    // A growing stack would be megabytes deep by now (and most likely overflow).
    EXPECT_LT(range.high - range.low, 64u * 1024u);
}

INSTANTIATE_TEST_SUITE_P(TaskScheduler, StackDepth,
                         ::testing::Values(StackCase{"FinishedTasks", LoopOverFinishedTasks, 0},
                                           StackCase{"SetSources", LoopOverSetSources, 0},
                                           StackCase{"TrueConditions", LoopOverTrueConditions, 0},
                                           StackCase{"FinishedWhenAll", LoopOverFinishedWhenAll, 0},
                                           StackCase{"ChildrenFinishedByTheQueue", LoopOverChildrenFinishedByTheQueue, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

// Kills its own group from inside its body, as a screen's task does when it
// closes the screen that owns it.
Task<> KillsItsOwner(TaskGroup& group, std::vector<std::string>& log) {
    Counted held;
    co_await NextFrame();
    group.KillAll();
    log.push_back("still running after the kill");
    co_await NextFrame();
    log.push_back("must not get here");
}

TEST(TaskScheduler, ATaskKilledFromInsideItselfDiesAtItsNextSuspension) {
    MainLoop loop;
    Counted::alive = 0;
    std::vector<std::string> log;
    TaskGroup group;
    group.Run(KillsItsOwner(group, log));
    loop.Run(3, kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"still running after the kill"});
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(TaskScheduler::Current().TaskCount(), 0u);
}

Task<> WaitsOnBoth(TaskCompletionSource<> source) {
    co_await NextFrame();
    co_await source.Task();
}

TEST(TaskScheduler, ATaskThatOutlivesItsLoopNeverResumesAndDiesSafely) {
    TaskCompletionSource<> source;
    Task<> stillWaiting;
    Task<> awaitingSource;
    {
        MainLoop loop;
        stillWaiting = WaitsOnBoth(source);
        awaitingSource = WaitsOnBoth(source);
        loop.Tick(kFrame); // the second now waits on the source
    }
    source.SetResult(); // must not post into the dead scheduler
    EXPECT_EQ(stillWaiting.Status(), TaskStatus::Pending);
    stillWaiting.Kill();
    awaitingSource.Kill();
}

TEST(TaskScheduler, IsOnePerLoop) {
    MainLoop outer;
    TaskScheduler& outerScheduler = TaskScheduler::Current();
    {
        MainLoop inner;
        EXPECT_NE(&TaskScheduler::Current(), &outerScheduler);
        EXPECT_EQ(&TaskScheduler::Current(), &inner.Service<TaskScheduler>());
    }
    EXPECT_EQ(&TaskScheduler::Current(), &outerScheduler);
}

} // namespace
} // namespace kit::TaskScheduler_test
