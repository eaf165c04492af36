/*
 * Runs a local MainLoop with fixed frame times and checks on which frames the scheduler's streams
 * deliver, with which counts and in what order. A test subscribes either before the loop runs or
 * from a phase hook in a chosen frame, then advances the loop with Run or Tick. FrameRecorder
 * notes the loop's frame number at each delivery, so expectations are frame numbers, counted from
 * 1. The last tests cover throwing subscribers, a missing loop and a loop that is gone before its
 * subscription.
 */
#include "kit/reactive/Observables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/reactive/RecordingObserver.h"
#include "kit/reactive/Subject.h"

namespace kit::Observables_test {
namespace {

using testing::RecordingObserver;

// Records the frame numbers on which a stream delivered.
struct FrameRecorder {
    explicit FrameRecorder(MainLoop& loop) : loop(loop) {}
    // The observer captures this, so the recorder must stay in place and outlive the deliveries.
    // No error handler is given, which makes Observer rethrow an unexpected error instead of
    // hiding it.
    Observer<int64_t> Observe() {
        return Observer<int64_t>([this](int64_t v) {
            frames.push_back(loop.GetTime().frameCount);
            values.push_back(v);
        },
                                 nullptr, [this] { ++completed; });
    }
    MainLoop& loop;
    std::vector<int64_t> frames;
    std::vector<int64_t> values;
    int completed = 0;
};

struct TimerCase {
    const char* name;
    float timeScale;
    StreamTime time;
    std::vector<int64_t> expectedFrames; // within 40 frames of 0.1 s
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class OneSecondTimer : public ::testing::TestWithParam<TimerCase> {};

// A scaled timer advances by frame time times timeScale. At double speed a 0.1 s frame counts as
// 0.2 s, so one second is used up on frame 5; at half speed it takes 20 frames, still within the
// 40 that run. At scale 0 the scaled timer stands still and must not complete either, while the
// unscaled one fires on frame 10 as usual.
TEST_P(OneSecondTimer, FiresOnTheFrameItsClockRunsOut) {
    const auto& c = GetParam();
    MainLoop loop;
    loop.GetTime().timeScale = c.timeScale;
    FrameRecorder rec(loop);
    Disposable timer = Observables::Timer(1.0, c.time).Subscribe(rec.Observe());
    loop.Run(40, 0.1f);
    EXPECT_EQ(rec.frames, c.expectedFrames);
    EXPECT_EQ(rec.completed, c.expectedFrames.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneSecondTimer,
                         ::testing::Values(TimerCase{"Scaled", 1.0f, StreamTime::Scaled, {10}},
                                           TimerCase{"ScaledAtDoubleSpeed", 2.0f, StreamTime::Scaled, {5}},
                                           TimerCase{"ScaledAtHalfSpeed", 0.5f, StreamTime::Scaled, {20}},
                                           TimerCase{"ScaledWhilePaused", 0.0f, StreamTime::Scaled, {}},
                                           TimerCase{"UnscaledWhilePaused", 0.0f, StreamTime::Unscaled, {10}},
                                           TimerCase{"UnscaledAtDoubleSpeed", 2.0f, StreamTime::Unscaled, {10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame in which the subscription is made does not count. Subscribed during frame 3, the 0.5 s
// are made up by frames 4 to 8; counting frame 3 as well would fire on 7.
TEST(StreamTimers, CountFromTheFrameAfterTheSubscription) {
    MainLoop loop;
    FrameRecorder rec(loop);
    Disposable timer;
    PhaseHook starter = loop.AddHook(Phase::Update, PhaseOrder::Components, [&] {
        if (loop.GetTime().frameCount == 3) {
            timer = Observables::Timer(0.5).Subscribe(rec.Observe());
        }
    });
    loop.Run(20, 0.1f);
    EXPECT_EQ(rec.frames, (std::vector<int64_t>{8}));
}

// A strict comparison with the due time would fire only on frame 51, so the scheduler has to allow
// for a little rounding.
TEST(StreamTimers, FrameTimesThatDoNotAddUpExactlyStillFireOnTime) {
    MainLoop loop;
    FrameRecorder rec(loop);
    Disposable timer = Observables::Timer(1.0).Subscribe(rec.Observe());
    loop.Run(60, 0.02f); // 50 x 0.02f is a hair under 1
    EXPECT_EQ(rec.frames, (std::vector<int64_t>{50}));
}

struct PeriodicCase {
    const char* name;
    double due;
    double period;
    float dt;
    int frames;
    std::vector<int64_t> expectedFrames;
};

void PrintTo(const PeriodicCase& c, std::ostream* os) { *os << c.name; }

class PeriodicTimers : public ::testing::TestWithParam<PeriodicCase> {};

TEST_P(PeriodicTimers, FireOnTheExpectedFrames) {
    const auto& c = GetParam();
    MainLoop loop;
    FrameRecorder rec(loop);
    Disposable timer = Observables::Timer(c.due, c.period).Subscribe(rec.Observe());
    loop.Run(c.frames, c.dt);
    EXPECT_EQ(rec.frames, c.expectedFrames);
    // The delivered numbers must run 0, 1, 2 without gaps, even where a long frame spans several
    // periods: they count deliveries, not elapsed periods.
    std::vector<int64_t> counts;
    for (size_t i = 0; i < rec.frames.size(); ++i) {
        counts.push_back(static_cast<int64_t>(i));
    }
    EXPECT_EQ(rec.values, counts);
}

// In RemainderCarries the firings are due at 0.5, 1.0, 1.5 and 2.0 s, and the first frames to
// reach those times end at 0.6, 1.2, 1.5 and 2.1 s: frames 2, 4, 5 and 7. Restarting the clock at
// each firing would give 2, 4, 6 instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodicTimers,
    ::testing::Values(
        // The torpedo camera's re-sweep: first after 1 s, then every 0.5 s.
        PeriodicCase{"DueThenPeriod", 1.0, 0.5, 0.1f, 21, {10, 15, 20}},
        // 0.3 s frames: the remainder carries over (0.3, 0.6 -> fire at 0.9 - 0.5...).
        PeriodicCase{"RemainderCarries", 0.5, 0.5, 0.3f, 7, {2, 4, 5, 7}},
        // One long frame covering several periods fires once.
        PeriodicCase{"LongFrameFiresOnce", 0.1, 0.1, 0.35f, 3, {1, 2, 3}},
        PeriodicCase{"ZeroPeriodIsEveryFrame", 0.0, 0.0, 0.1f, 3, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// 0.25 and 0.125 are exact in binary, so two frames make exactly one period and rounding plays no
// part. After Dispose the scheduler must hold no entry for the interval, which Count() confirms.
TEST(StreamTimers, IntervalStartsOnePeriodAfterTheSubscription) {
    MainLoop loop;
    FrameRecorder rec(loop);
    Disposable interval = Observables::Interval(0.25).Subscribe(rec.Observe());
    loop.Run(10, 0.125f);
    EXPECT_EQ(rec.frames, (std::vector<int64_t>{2, 4, 6, 8, 10}));
    interval.Dispose();
    loop.Run(4, 0.125f);
    EXPECT_EQ(rec.frames.size(), 5u);
    EXPECT_EQ(loop.Service<StreamScheduler>().Count(), 0u);
}

// The streams are subscribed in roughly the reverse of phase order, so the expected order can only
// come from the phases. Late update and end of frame 1 are still to come at that point, yet
// nothing may fire before frame 2. A frame of 0.02 s makes exactly one fixed step.
TEST(FrameStreams, RunInTheirPhasesFromTheNextFrame) {
    MainLoop loop;
    std::vector<std::string> calls;
    auto record = [&](const char* what) {
        return [&calls, &loop, what](int64_t count) {
            calls.push_back(std::string(what) + std::to_string(loop.GetTime().frameCount) + ":" + std::to_string(count));
        };
    };
    std::vector<Disposable> subscriptions;
    PhaseHook starter = loop.AddHook(Phase::Update, PhaseOrder::Components, [&] {
        if (loop.GetTime().frameCount == 1) {
            subscriptions.push_back(Observables::EveryEndOfFrame().Subscribe(record("end")));
            subscriptions.push_back(Observables::EveryLateUpdate().Subscribe(record("late")));
            subscriptions.push_back(Observables::EveryUpdate().Subscribe(record("update")));
            subscriptions.push_back(Observables::EveryFixedUpdate().Subscribe(record("fixed")));
        }
    });
    loop.Run(3, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed2:0", "update2:0", "late2:0", "end2:0", "fixed3:1", "update3:1",
                                               "late3:1", "end3:1"}));
}

TEST(FrameStreams, DelayFramePassesValuesAndCompletionOnLater) {
    MainLoop loop;
    Subject<int> source;
    FrameRecorder rec(loop);
    // Select is here only to turn int into the int64_t that FrameRecorder observes. Both values
    // are sent in frame 1 and arrive together in frame 3, in the order sent; the completion sent
    // in frame 2 is delayed too and must not overtake them.
    Disposable delayed = source.Select([](int v) { return static_cast<int64_t>(v); }).DelayFrame(2).Subscribe(rec.Observe());
    PhaseHook sender = loop.AddHook(Phase::LateUpdate, PhaseOrder::Components, [&] {
        if (loop.GetTime().frameCount == 1) {
            source.OnNext(10);
            source.OnNext(11);
        }
        if (loop.GetTime().frameCount == 2) {
            source.OnCompleted();
        }
    });
    loop.Run(6, 0.1f);
    EXPECT_EQ(rec.values, (std::vector<int64_t>{10, 11}));
    EXPECT_EQ(rec.frames, (std::vector<int64_t>{3, 3}));
    EXPECT_EQ(rec.completed, 1);

    // A countdown ticking on every update, each tick one frame late.
    FrameRecorder ticks(loop);
    // Six frames have already run, so these are frames 7 to 9. The ticks of 7 and 8 arrive on 8
    // and 9; the tick of 9 would need frame 10, which does not run.
    Disposable countdown = Observables::EveryUpdate().DelayFrame(1).Subscribe(ticks.Observe());
    loop.Run(3, 0.1f);
    EXPECT_EQ(ticks.frames, (std::vector<int64_t>{8, 9}));

    // Dropping the subscription drops what is still on its way.
    Subject<int> more;
    int late = 0;
    Disposable dropped = more.DelayFrame(1).Subscribe([&](int) { ++late; });
    more.OnNext(1);
    dropped.Dispose();
    loop.Run(3, 0.1f);
    EXPECT_EQ(late, 0);
}

TEST(FrameStreams, FixedUpdateStreamCountsEveryFixedStep) {
    MainLoop loop;
    FrameRecorder rec(loop);
    // The fixed step is 0.02 s. The first tick makes two steps and leaves 0.005 s, so frame 1
    // appears twice with counts 0 and 1. Frame 2 has no step, and the 0.025 s gathered by frame 3
    // give the third.
    Disposable fixed = Observables::EveryFixedUpdate().Subscribe(rec.Observe());
    loop.Tick(0.045f); // two steps
    loop.Tick(0.01f);  // none (remainder 0.015)
    loop.Tick(0.01f);  // one
    EXPECT_EQ(rec.frames, (std::vector<int64_t>{1, 1, 3}));
    EXPECT_EQ(rec.values, (std::vector<int64_t>{0, 1, 2}));
}

TEST(FrameStreams, SubscriberRemovedDuringAPassIsSkippedAndOneAddedWaits) {
    MainLoop loop;
    std::vector<std::string> calls;
    Disposable second;
    Disposable added;
    // This handler uses second and added by reference because both are assigned after it is
    // created. In the first pass it removes second before its turn and adds a subscriber that must
    // wait for the next pass. The Active() check keeps the second pass from adding another.
    Disposable first = Observables::EveryUpdate().Subscribe([&](int64_t) {
        calls.push_back("first");
        second.Dispose();
        if (!added.Active()) {
            added = Observables::EveryUpdate().Subscribe([&] { calls.push_back("added"); });
        }
    });
    second = Observables::EveryUpdate().Subscribe([&] { calls.push_back("second"); });
    loop.Tick(0.1f);
    loop.Tick(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

// The subscriber throws on its first call and is dropped, so three frames leave one log entry. The
// exception must not end the pass either: the other subscriber, which comes after it, still gets
// its three calls.
TEST(FrameStreams, ThrowingSubscriberIsLoggedOnceAndDropped) {
    MainLoop loop;
    LogCapture log;
    int others = 0;
    Disposable thrower = Observables::EveryUpdate().Subscribe([](int64_t) { throw std::runtime_error("null target"); });
    Disposable other = Observables::EveryUpdate().Subscribe([&] { ++others; });
    loop.Run(3, 0.1f);
    EXPECT_EQ(others, 3);
    EXPECT_EQ(log.CountContaining("A stream subscriber threw and was dropped: null target"), 1u);
}

// No loop is created here, so MainLoop::Current() has to be null; a loop destroyed by an earlier
// test must not remain current. Subscribing alone writes the errors.
TEST(FrameStreams, WithoutALoopLogAndNeverFire) {
    LogCapture log;
    int calls = 0;
    Disposable s = Observables::EveryUpdate().Subscribe([&] { ++calls; });
    Disposable t = Observables::Timer(1.0).Subscribe([&] { ++calls; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A per-frame stream was subscribed with no main loop running; it never fires"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A stream timer was subscribed with no main loop running; it never fires"));
    EXPECT_EQ(calls, 0);
}

TEST(FrameStreams, SubscriptionsOutlivingTheLoopAreHarmless) {
    // Declared outside the inner scope so that Dispose runs after the loop and its scheduler are
    // destroyed. The handle must notice that and do nothing.
    Disposable s;
    {
        MainLoop loop;
        s = Observables::EveryUpdate().Subscribe([](int64_t) {});
        loop.Tick(0.1f);
    }
    s.Dispose();
}

} // namespace
} // namespace kit::Observables_test
