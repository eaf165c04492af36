/*
 * Drives a CooldownHandler through simulated frames of fixed length and checks its times and
 * events. The fixture joins an engine, a hand-set clock, the handler and a spy that records events
 * in order. The clock decides just the length of a countdown; the frames make it move. A tick
 * first runs in the second frame after a start, so the expected frame numbers are one higher than
 * the number of ticks.
 */
#include "game/core/util/time/CooldownHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/util/time/ITimeProvider.h"
#include "kit/core/Disposable.h"

namespace Game::Core::CooldownHandler_test {
namespace {

// A wall clock the test sets by hand.
class ManualTimeProvider final : public Online::ITimeProvider {
public:
    kit::DateTime now{2024, 3, 1, 10, 0, 0, kit::DateTimeKind::Utc};
    // The base class derives Now() from this value, so setting the one field moves both times.
    kit::DateTime UtcNow() const override { return now; }
};

// Writes down every event of a handler with the frame it came on.
struct CooldownSpy {
    std::vector<std::string> events;
    int finished = 0;
    kit::CompositeDisposable subscriptions;
    // The callbacks capture this, so a spy must stay at its address while subscribed.
    explicit CooldownSpy(CooldownHandler& handler) {
        subscriptions.Add(handler.OnFinished.Subscribe([this](CooldownHandler&) {
            ++finished;
            events.push_back("finished@" + std::to_string(engine::Time::frameCount()));
        }));
        subscriptions.Add(handler.OnAborted.Subscribe([this](CooldownHandler&) { events.push_back("aborted"); }));
        subscriptions.Add(handler.OnPaused.Subscribe([this](CooldownHandler&) { events.push_back("paused"); }));
    }
};

class CooldownHandlerTest : public ::testing::Test {
protected:
    // Exact in binary, so the countdown lands on whole frames.
    static constexpr float Dt = 0.25f;
    engine::Engine engine;
    ManualTimeProvider clock;
    CooldownHandler handler;
    // Declared after the handler it subscribes to, so it is built later and destroyed earlier.
    CooldownSpy spy{handler};

    void Frames(int n) { engine.Run(n, Dt); }
};

TEST_F(CooldownHandlerTest, CountsDownInGameTimeFromTheFrameAfterTheNext) {
    handler.RunTimer(2.0f, &clock);
    EXPECT_DOUBLE_EQ(handler.TotalTime, 2.0);
    EXPECT_DOUBLE_EQ(handler.Percentage(), 0.0);
    EXPECT_TRUE(handler.IsTimerActive);

    Frames(1); // the tick is delayed by a frame
    EXPECT_DOUBLE_EQ(handler.RemainingTime, 2.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(handler.RemainingTime, 1.75);
    EXPECT_DOUBLE_EQ(handler.Elapsed(), 0.25);

    // Seven ticks so far: 2 - 7 * 0.25 = 0.25. The eighth, in frame 9, finishes.
    Frames(6);
    EXPECT_DOUBLE_EQ(handler.RemainingTime, 0.25);
    EXPECT_EQ(spy.finished, 0);
    Frames(1);
    EXPECT_EQ(spy.events, (std::vector<std::string>{"finished@9"}));
    EXPECT_FALSE(handler.IsTimerActive);
    EXPECT_FALSE(handler.HasCountdown());
    EXPECT_DOUBLE_EQ(handler.Percentage(), 1.0);
    Frames(5);
    EXPECT_EQ(spy.finished, 1);
}

TEST_F(CooldownHandlerTest, TheLengthComesFromTheProvidersClock) {
    clock.now = kit::DateTime(2030, 6, 1, 12, 0, 0, kit::DateTimeKind::Utc); // far from the device clock
    handler.RunTimer(clock.Now().AddSeconds(90), &clock);
    EXPECT_DOUBLE_EQ(handler.TotalTime, 90.0);
    // Moving the wall clock does not move a running countdown: it counts frames.
    clock.now = clock.now.AddHours(5);
    // Two frames hold one tick, so 90 - 0.25 = 89.75.
    Frames(2);
    EXPECT_DOUBLE_EQ(handler.RemainingTime, 89.75);
}

TEST_F(CooldownHandlerTest, ATargetNotAfterNowLeavesTheTimerIdleAndAbortsTheOldOne) {
    handler.RunTimer(5.0f, &clock);
    // The target equals now, so the length is 0: the counting timer is aborted and no new tick is
    // made.
    handler.RunTimer(clock.Now(), &clock);
    EXPECT_EQ(spy.events, (std::vector<std::string>{"aborted"}));
    EXPECT_FALSE(handler.IsTimerActive);
    EXPECT_FALSE(handler.HasCountdown());
    EXPECT_DOUBLE_EQ(handler.Percentage(), 1.0);
    EXPECT_DOUBLE_EQ(handler.Elapsed(), 0.0);
}

TEST_F(CooldownHandlerTest, PauseAndResumeKeepTheRemainingTime) {
    handler.RunTimer(2.0f, &clock);
    Frames(4); // ticks in frames 2, 3 and 4
    ASSERT_DOUBLE_EQ(handler.RemainingTime, 1.25);
    handler.PauseTimer();
    Frames(10);
    EXPECT_DOUBLE_EQ(handler.RemainingTime, 1.25);
    // Were the tick dropped here, ResumeTimer would have nothing to continue.
    handler.StopTimer(); // nothing while paused
    handler.ResumeTimer();
    // The 1.25 s left take five ticks, and 4 + 10 + 5 frames give frame 19.
    Frames(5);
    EXPECT_EQ(spy.events, (std::vector<std::string>{"paused", "finished@19"}));

    // Paused, then started again: one tick, at normal speed.
    handler.RunTimer(1.0f, &clock);
    handler.PauseTimer();
    handler.RunTimer(1.0f, &clock);
    // One tick in two frames leaves 0.75; a second live tick would leave 0.5.
    Frames(2);
    EXPECT_DOUBLE_EQ(handler.RemainingTime, 0.75);
}

TEST_F(CooldownHandlerTest, ResumeDoesNotRestartAFinishedTimer) {
    handler.RunTimer(0.25f, &clock);
    // The single tick needed comes in frame 2; the third frame runs with the timer already
    // finished.
    Frames(3);
    ASSERT_EQ(spy.finished, 1);
    handler.ResumeTimer();
    EXPECT_FALSE(handler.IsTimerActive);
}

TEST_F(CooldownHandlerTest, ATimeScaleOfZeroFreezesTheCountdown) {
    handler.RunTimer(1.0f, &clock);
    engine::Time::SetTimeScale(0.0f);
    // The ticks still run, but each subtracts a delta time of 0.
    Frames(10);
    EXPECT_DOUBLE_EQ(handler.RemainingTime, 1.0);
    // The time scale is static state, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CooldownHandlerTest, ChangingTheTotalKeepsTheElapsedTime) {
    struct Case {
        double remainingBefore;
        double newTotal;
        double remainingAfter;
        int finished;
    };
    const Case cases[] = {
        {3.0, 10.0, 8.0, 0}, // longer: the extra is added
        {4.0, 2.0, 1.0, 0},  // shorter: taken away
        {2.0, 2.0, 0.0, 1},  // all elapsed: finishes
        {3.0, -1.0, 3.0, 0}, // ignored
    };
    for (const Case& c : cases) {
        // A new handler per case keeps the armed flag and times of one case out of the next.
        CooldownHandler h;
        int finished = 0;
        kit::Disposable sub = h.OnFinished.Subscribe([&](CooldownHandler&) { ++finished; });
        h.RunTimer(5.0f, &clock);
        // Sets the elapsed part of the 5 s: 3 left means 2 elapsed, so a total of 10 must leave 8.
        h.UpdateRemainingTime(c.remainingBefore);
        h.UpdateTotalTime(c.newTotal);
        EXPECT_DOUBLE_EQ(h.RemainingTime, c.remainingAfter) << c.newTotal;
        EXPECT_EQ(finished, c.finished) << c.newTotal;
    }
}

TEST_F(CooldownHandlerTest, TheFinishFiresOncePerArmedCountdown) {
    std::vector<double> updates;
    kit::Disposable sub = handler.OnUpdate.Subscribe([&](double remaining) { updates.push_back(remaining); });
    handler.RunTimer(5.0f, &clock);
    handler.UpdateRemainingTime(0.0);
    // Raises OnUpdate again but no finish, because the first call disarmed it.
    handler.UpdateRemainingTime(0.0);
    EXPECT_EQ(spy.finished, 1);
    // Just two entries, as starting a countdown raises no OnUpdate.
    EXPECT_EQ(updates, (std::vector<double>{0.0, 0.0}));

    handler.UpdateTotalTime(3.0); // arms again, while idle
    // Clamped to 0, which fires the finish even though no tick is running.
    handler.UpdateRemainingTime(-1.0);
    EXPECT_EQ(spy.finished, 2);

    handler.ResetTimer(); // disarms
    handler.UpdateRemainingTime(0.0);
    EXPECT_EQ(spy.finished, 2);
}

TEST_F(CooldownHandlerTest, StopOnlyAbortsACountingTimer) {
    handler.StopTimer();
    handler.PauseTimer();
    EXPECT_TRUE(spy.events.empty());
    handler.RunTimer(1.0f, &clock);
    handler.StopTimer();
    EXPECT_EQ(spy.events, (std::vector<std::string>{"aborted"}));
    EXPECT_DOUBLE_EQ(handler.TotalTime, 0.0);
    // Far more frames than the 1 s needed, to show that the stopped tick is gone.
    Frames(10);
    EXPECT_EQ(spy.finished, 0);
}

} // namespace
} // namespace Game::Core::CooldownHandler_test
