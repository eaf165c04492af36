/*
 * Drives a real MainLoop tick by tick and checks in which frame and phase a co_await returns.
 * Small coroutines run up to their wait as soon as they are called, then write a stamp or log
 * entry through a reference once resumed, so an empty optional means the wait has not come back
 * normally. Timing rules sit in one table run by a shared test body; the tests after it cover the
 * injected clock, predicates, cancellation, NaN and a missing loop. The loop is declared before
 * the tasks that wait on it, so it is destroyed after them.
 */
#include "kit/tasks/Waits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Task.h"

namespace kit::Waits_test {
namespace {

constexpr float kFrame60 = 1.0f / 60.0f;

struct Stamp {
    int64_t frame = -1;
    Phase phase = Phase::Update;
    bool operator==(const Stamp&) const = default;
};

Stamp Now() {
    const MainLoop& loop = MainLoop::Require();
    return {loop.GetTime().frameCount, loop.CurrentPhase()};
}

// Takes the wait by value, so it is moved into the coroutine frame before it suspends and stays at
// one address while parked. If the co_await throws, out is left empty.
template <class Wait>
Task<> StampAfter(Wait wait, std::optional<Stamp>& out) {
    co_await wait;
    out = Now();
}

// Where a case starts its wait: between two ticks, or from a component hook
// (PhaseOrder::Components, so before the scheduler) in a phase of a given frame.
struct Start {
    // When true, the loop first runs `frame` whole ticks and `phase` is not used.
    bool betweenTicks = true;
    Phase phase = Phase::Update;
    int64_t frame = 0;
};

struct WaitCase {
    const char* name;
    std::function<Task<>(std::optional<Stamp>&)> wait;
    Start start;
    float dt;
    float timeScale;
    // An upper limit: ticking stops as soon as the wait resumes, so only a wait that never ends
    // uses all of it.
    int framesToRun;
    std::optional<Stamp> expected; // nullopt: never resumes
};

// Found by GoogleTest through the argument's namespace, so a failure shows the case name.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitResumesOn : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitResumesOn, ExpectedFrameAndPhase) {
    const WaitCase& c = GetParam();
    MainLoop loop;
    loop.GetTime().timeScale = c.timeScale;
    std::optional<Stamp> resumed;
    Task<> task;
    // Declared outside the branch so that the hook handle lives through the ticking below.
    PhaseHook starter;
    if (c.start.betweenTicks) {
        loop.Run(c.start.frame, c.dt);
        task = c.wait(resumed);
    } else {
        starter = loop.AddHook(c.start.phase, PhaseOrder::Components, [&] {
            // The hook runs in every pass of its phase, and a frame may hold several fixed steps;
            // IsValid lets only the first one start the wait.
            if (!task.IsValid() && loop.GetTime().frameCount == c.start.frame) {
                task = c.wait(resumed);
            }
        });
    }
    while (loop.GetTime().frameCount < c.framesToRun && !resumed) {
        loop.Tick(c.dt);
    }
    // Presence is compared first and the fields only when both exist, so a wait that wrongly ends
    // or never ends is reported without reading an empty optional.
    EXPECT_EQ(resumed.has_value(), c.expected.has_value());
    if (resumed && c.expected) {
        EXPECT_EQ(resumed->frame, c.expected->frame);
        EXPECT_EQ(resumed->phase, c.expected->phase);
    }
}

// Erases the wait type so that all rows share one signature. make() runs only when the case
// starts, and Wait must be named at the call because it cannot be deduced from a lambda.
template <class Wait>
std::function<Task<>(std::optional<Stamp>&)> Waiting(std::function<Wait()> make) {
    return [make](std::optional<Stamp>& out) { return StampAfter(make(), out); };
}

// With frame 0 no tick runs first, so the call's frame is 0 and the next one is 1.
const Start kBetween{true, Phase::Update, 0};
Start InPhase(Phase phase, int64_t frame) { return {false, phase, frame}; }

// Expected frames follow from the start and the step. One second at 60 fps is 60 frames, so a
// start in frame 10 ends in 70, and time scale 2 halves 60 to 30. With 0.02 s frames it is 50, so
// 10 becomes 60. The first fixed step falls in frame 2, since 1/60 s is less than 0.02 s but 2/60
// s is more. The last argument names each test after its row, so names must be unique and use only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitResumesOn,
    ::testing::Values(
        WaitCase{"YieldFromOutside", Waiting<FrameWait>([] { return Yield(); }), kBetween, kFrame60, 1, 10,
                 Stamp{1, Phase::Update}},
        WaitCase{"YieldEndOfFrame", Waiting<FrameWait>([] { return WaitForEndOfFrame(); }), kBetween, kFrame60, 1, 10,
                 Stamp{1, Phase::EndOfFrame}},
        WaitCase{"NextFrameLateUpdate", Waiting<FrameWait>([] { return NextFrame(Phase::LateUpdate); }), kBetween,
                 kFrame60, 1, 10, Stamp{1, Phase::LateUpdate}},
        WaitCase{"DelayFrameThree", Waiting<FrameWait>([] { return DelayFrame(3); }), kBetween, kFrame60, 1, 10,
                 Stamp{3, Phase::Update}},
        WaitCase{"DelayFrameZeroIsYield", Waiting<FrameWait>([] { return DelayFrame(0); }), kBetween, kFrame60, 1, 10,
                 Stamp{1, Phase::Update}},
        // Started by an update component, before the scheduler's turn in that pass.
        WaitCase{"YieldFromUpdateComponentSkipsThatPass", Waiting<FrameWait>([] { return Yield(); }),
                 InPhase(Phase::Update, 2), kFrame60, 1, 10, Stamp{3, Phase::Update}},
        WaitCase{"NextFrameFromUpdateComponent", Waiting<FrameWait>([] { return NextFrame(); }),
                 InPhase(Phase::Update, 2), kFrame60, 1, 10, Stamp{3, Phase::Update}},
        WaitCase{"YieldLateFromUpdateIsSameFrame", Waiting<FrameWait>([] { return Yield(Phase::LateUpdate); }),
                 InPhase(Phase::Update, 2), kFrame60, 1, 10, Stamp{2, Phase::LateUpdate}},
        WaitCase{"YieldFromFixedStepIsSameFrameUpdate", Waiting<FrameWait>([] { return Yield(); }),
                 InPhase(Phase::FixedUpdate, 2), 0.02f, 1, 10, Stamp{2, Phase::Update}},
        WaitCase{"NextFrameFromFixedStepIsNextFrame", Waiting<FrameWait>([] { return NextFrame(); }),
                 InPhase(Phase::FixedUpdate, 2), 0.02f, 1, 10, Stamp{3, Phase::Update}},
        WaitCase{"NextFixedStep", Waiting<FrameWait>([] { return Yield(Phase::FixedUpdate); }), kBetween, kFrame60, 1,
                 10, Stamp{2, Phase::FixedUpdate}}, // the first frame at 60 fps has no fixed step
        WaitCase{"DelayOneSecondAt60", Waiting<DelayWait>([] { return Delay(1.0); }), kBetween, kFrame60, 1, 200,
                 Stamp{60, Phase::Update}},
        WaitCase{"DelayOneSecondStartedInUpdate", Waiting<DelayWait>([] { return Delay(1.0); }),
                 InPhase(Phase::Update, 10), kFrame60, 1, 200, Stamp{70, Phase::Update}},
        WaitCase{"DelayStartedInFixedStepUsesFrameTime", Waiting<DelayWait>([] { return Delay(1.0); }),
                 InPhase(Phase::FixedUpdate, 10), 0.02f, 1, 200, Stamp{60, Phase::Update}},
        WaitCase{"DelayTimeScaleTwoHalvesFrames", Waiting<DelayWait>([] { return Delay(1.0); }), kBetween, kFrame60, 2,
                 200, Stamp{30, Phase::Update}},
        WaitCase{"DelayTimeScaleZeroNeverEnds", Waiting<DelayWait>([] { return Delay(1.0); }), kBetween, kFrame60, 0,
                 600, std::nullopt},
        WaitCase{"UnscaledIgnoresTimeScale", Waiting<DelayWait>([] { return Delay(1.0, DelayType::Unscaled); }),
                 kBetween, kFrame60, 0, 200, Stamp{60, Phase::Update}},
        WaitCase{"RealtimeIgnoresTimeScale", Waiting<DelayWait>([] { return Delay(1.0, DelayType::Realtime); }),
                 kBetween, kFrame60, 0.5f, 200, Stamp{60, Phase::Update}},
        WaitCase{"FloatFrameTimesDoNotCostAFrame", Waiting<DelayWait>([] { return Delay(0.1); }), kBetween, 0.02f, 1,
                 20, Stamp{5, Phase::Update}},
        WaitCase{"DelayZeroIsNextFrame", Waiting<DelayWait>([] { return Delay(0.0); }), kBetween, kFrame60, 1, 10,
                 Stamp{1, Phase::Update}},
        WaitCase{"DelayLateUpdate", Waiting<DelayWait>([] { return Delay(0.5, DelayType::Scaled, Phase::LateUpdate); }),
                 kBetween, kFrame60, 1, 200, Stamp{30, Phase::LateUpdate}},
        // 50 fixed steps of 0.02 s; at 60 fps the 50th falls in frame 60.
        WaitCase{"FixedPhaseDelayCountsSteps",
                 Waiting<DelayWait>([] { return Delay(1.0, DelayType::Scaled, Phase::FixedUpdate); }), kBetween,
                 kFrame60, 1, 200, Stamp{60, Phase::FixedUpdate}}),
    [](const auto& info) { return std::string(info.param.name); });

// Time moves only when a test changes `now`.
struct ClockStub : IClock {
    double now = 100.0;
    double Now() const override { return now; }
};

// The clock is set before the wait starts, because the start time is read at the co_await. The
// first tick sees 1.5 s of 2 gone, the second exactly 2, whatever frame time is passed to Tick.
TEST(Waits, RealtimeDelayFollowsTheInjectedClock) {
    MainLoop loop;
    ClockStub clock;
    loop.SetClock(&clock);
    std::optional<Stamp> resumed;
    Task<> task = StampAfter(Delay(2.0, DelayType::Realtime), resumed);
    clock.now += 1.5;
    loop.Tick(kFrame60);
    EXPECT_FALSE(resumed);
    clock.now += 0.5;
    loop.Tick(kFrame60);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->frame, 2);
}

Task<> WaitUntilThenStamp(std::function<bool()> predicate, bool until, std::optional<Stamp>& out) {
    if (until) {
        co_await WaitUntil(std::move(predicate));
    } else {
        co_await WaitWhile(std::move(predicate));
    }
    out = Now();
}

// One call comes from await_ready, three from the three frames, and one from the frame that finds
// ready set: 1, 4, 5. The coroutine gets a copy of the predicate, but the captured references
// still reach these locals.
TEST(Waits, ConditionIsTestedAtOnceThenOncePerFrame) {
    MainLoop loop;
    int calls = 0;
    bool ready = false;
    std::function<bool()> predicate = [&] {
        ++calls;
        return ready;
    };
    std::optional<Stamp> resumed;
    Task<> task = WaitUntilThenStamp(predicate, true, resumed);
    EXPECT_EQ(calls, 1);
    loop.Run(3, 0.05f); // several fixed steps per frame: still once per frame
    EXPECT_EQ(calls, 4);
    ready = true;
    loop.Tick(kFrame60);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->frame, 4);
    EXPECT_EQ(calls, 5);
}

// WaitWhile on a false predicate is satisfied in await_ready, so the task finishes inside the
// call, in frame 0 and without a tick.
TEST(Waits, SatisfiedConditionDoesNotSuspend) {
    MainLoop loop;
    std::function<bool()> never = [] { return false; };
    std::optional<Stamp> resumed;
    Task<> task = WaitUntilThenStamp(never, false, resumed);
    EXPECT_TRUE(task.IsCompleted());
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->frame, 0);
}

TEST(Waits, PredicateErrorComesOutOfTheWait) {
    MainLoop loop;
    int calls = 0;
    std::function<bool()> predicate = [&] {
        // The first call is the immediate test; the second is made by Poll during the tick, so the
        // error must travel through the stored exception to reach the task.
        if (++calls == 2) {
            throw std::runtime_error("sensor gone");
        }
        return false;
    };
    std::optional<Stamp> resumed;
    Task<> task = WaitUntilThenStamp(predicate, true, resumed);
    loop.Tick(kFrame60);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_FALSE(resumed);
}

// Counts live objects, copies included, to show when a coroutine's locals are destroyed.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

Task<> HoldWhileWaiting(CancellationToken token, std::vector<std::string>& log) {
    Counted held;
    try {
        co_await Delay(10.0, token);
        log.push_back("finished");
    } catch (const OperationCanceledException& e) {
        log.push_back(e.Token() == token ? "canceled by token" : "canceled");
        // Rethrown so that the task ends as cancelled; swallowing it would let the task complete
        // successfully.
        throw;
    }
}

TEST(Waits, CancellationMidWaitResumesOnTheNextPassAndUnwinds) {
    MainLoop loop;
    Counted::alive = 0;
    CancellationTokenSource cts;
    std::vector<std::string> log;
    Task<> task = HoldWhileWaiting(cts.Token(), log);
    // Five frames are about 0.083 s of the 10 s delay, so the task is still waiting with its local
    // alive.
    loop.Run(5, kFrame60);
    EXPECT_EQ(Counted::alive, 1);

    cts.Cancel();
    // Never inside Cancel(): the task resumes from the scheduler.
    EXPECT_TRUE(log.empty());
    // The wait has already left its list, although the coroutine has not run yet.
    EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
    loop.Tick(kFrame60);
    EXPECT_EQ(log, std::vector<std::string>{"canceled by token"});
    EXPECT_TRUE(task.IsCanceled());
    // The local is gone while `task` still exists, so it was the unwinding that destroyed it.
    EXPECT_EQ(Counted::alive, 0);
}

// The optional tells a wait that has not returned from one that returned false.
Task<> SuppressedDelay(CancellationToken token, std::optional<bool>& canceled) {
    canceled = co_await Delay(10.0, token).SuppressCancellationThrow();
}

TEST(Waits, SuppressedCancellationIsAValue) {
    MainLoop loop;
    CancellationTokenSource cts;
    std::optional<bool> canceled;
    Task<> task = SuppressedDelay(cts.Token(), canceled);
    cts.Cancel();
    loop.Tick(kFrame60);
    EXPECT_EQ(canceled, std::optional<bool>(true));
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    std::optional<bool> finished;
    Task<> other = SuppressedDelay(CancellationToken::None(), finished);
    // 700 frames at 60 fps are about 11.7 s, enough for the 10 s delay to end by itself and give
    // false.
    loop.Run(700, kFrame60);
    EXPECT_EQ(finished, std::optional<bool>(false));
}

// await_ready sees the cancelled token, so the throw happens inside the call: no tick is needed
// and nothing is parked.
TEST(Waits, AlreadyCancelledTokenThrowsAtOnce) {
    MainLoop loop;
    CancellationTokenSource cts;
    cts.Cancel();
    std::optional<Stamp> resumed;
    Task<> task = StampAfter(NextFrame(cts.Token()), resumed);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
}

TEST(Waits, NanDelayIsReportedAndEndsNextFrame) {
    MainLoop loop;
    // Must exist before Delay is called, since the error is logged there and not at the co_await.
    LogCapture capture;
    std::optional<Stamp> resumed;
    Task<> task = StampAfter(Delay(std::nan("")), resumed);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Delay of NaN seconds; waiting for the next frame instead"));
    loop.Tick(kFrame60);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->frame, 1);
}

// No MainLoop is created here. The failure is raised inside the coroutine, so the call itself
// returns a faulted task and the exception appears only when Result() is asked for.
TEST(Waits, WithoutALoopTheWaitFails) {
    std::optional<Stamp> resumed;
    Task<> task = StampAfter(NextFrame(), resumed);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
}

} // namespace
} // namespace kit::Waits_test
