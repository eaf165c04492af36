/*
 * Drives tweens through a real main loop, ticked by hand with fixed frame times, and checks
 * values, end frames and callback order. The fixture holds the loop, one float that Fade animates,
 * and an event log that Watch fills with entries stamped by frame. A tween created between ticks
 * first moves in the next tick, so ten steps of 0.1 s end a one-second tween on frame 10 when it
 * is made at frame 0. Most tweens are linear so that expected values are plain fractions of the
 * duration. Tests without a loop, or whose loop must die midway, stay outside the fixture.
 */
#include "kit/tween/Tween.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/tween/Tweens.h"

namespace kit::Tween_test {

// A colour type with no arithmetic of its own, as an engine might have.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    // Lets the last colour test compare the end value exactly, member by member.
    bool operator==(const Rgba&) const = default;
};

} // namespace kit::Tween_test

// The tween library's own template, so its specialisation sits in its namespace.
template <>
struct kit::TweenLerp<kit::Tween_test::Rgba> {
    using Rgba = kit::Tween_test::Rgba;
    static Rgba Lerp(const Rgba& x, const Rgba& y, double t) {
        // Blends in double and narrows once per channel, as the general template does for a
        // floating-point type.
        auto mix = [t](float p, float q) { return static_cast<float>(p + (q - p) * t); };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }
    // TweenValue chooses Add by a run-time flag, so it has to compile even for a colour tween that
    // is never relative.
    static Rgba Add(const Rgba& x, const Rgba& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
};

namespace kit::Tween_test {

namespace {

// A float on a loop, with a recording of which tween events happened on
// which frame.
class TweenTest : public ::testing::Test {
protected:
    // Each call animates the same member, so two fades running together would overwrite each
    // other's value.
    Tweener Fade(float to, float seconds) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, seconds).SetEase(Ease::Linear);
    }
    template <typename T>
    T& Watch(T& tween, const std::string& name) {
        // The name is captured by value because the callbacks outlive this call. OnUpdate is left
        // out, since it would add an entry for every frame; a test that needs it adds its own.
        tween.OnStart([this, name] { Note(name + ".start"); })
            .OnStepComplete([this, name] { Note(name + ".step"); })
            .OnComplete([this, name] { Note(name + ".complete"); })
            .OnKill([this, name] { Note(name + ".kill"); });
        return tween;
    }
    // An entry reads like "3 fade.start": the frame count, a space, then the name. Events raised
    // before the first tick carry frame 0.
    void Note(const std::string& what) { events.push_back(std::to_string(loop.GetTime().frameCount) + " " + what); }
    int64_t Frame() const { return loop.GetTime().frameCount; }
    // Steps until the tween is no longer active; the frame it ended on, or -1.
    int64_t RunUntilInactive(const Tween& tween, int maxFrames, float dt) {
        // The result is the loop's absolute frame count, not the ticks spent here. It relies on
        // auto-kill, which makes a completed tween inactive.
        for (int i = 0; i < maxFrames; ++i) {
            loop.Tick(dt);
            if (!tween.IsActive()) {
                return Frame();
            }
        }
        return -1;
    }

    MainLoop loop;
    float value = 0.0f;
    std::vector<std::string> events;
};

// With a 0.1 s frame, a scaled tween gains 0.1 times timeScale per tick: at 2 it needs 5 ticks for
// its second, at 0.5 it needs 20, and at 0 it gets nowhere. An unscaled one needs 10 whatever the
// scale.
struct TimeScaleCase {
    const char* name;
    float timeScale;
    bool unscaled;
    int64_t expectedFrame; // -1: still running after 100 frames
};

void PrintTo(const TimeScaleCase& c, std::ostream* os) { *os << c.name; }

class OneSecondTween : public TweenTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(OneSecondTween, EndsOnTheFrameItsClockRunsOut) {
    const auto& c = GetParam();
    loop.GetTime().timeScale = c.timeScale;
    Tweener tween = Fade(1.0f, 1.0f).SetUpdate(c.unscaled);
    EXPECT_EQ(RunUntilInactive(tween, 100, 0.1f), c.expectedFrame);
    // Exact comparison holds because the last step applies progress 1 itself, not the sum of the
    // frame times.
    EXPECT_EQ(value, c.expectedFrame < 0 ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneSecondTween,
                         ::testing::Values(TimeScaleCase{"Scaled", 1.0f, false, 10},
                                           TimeScaleCase{"ScaledDoubleSpeed", 2.0f, false, 5},
                                           TimeScaleCase{"ScaledHalfSpeed", 0.5f, false, 20},
                                           TimeScaleCase{"ScaledPaused", 0.0f, false, -1},
                                           TimeScaleCase{"UnscaledPaused", 0.0f, true, 10},
                                           TimeScaleCase{"UnscaledDoubleSpeed", 2.0f, true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, FirstMovesInTheFrameAfterItWasCreated) {
    Tweener tween;
    PhaseHook creator = loop.AddHook(Phase::Update, PhaseOrder::Components, [&] {
        // The hook runs in every frame; the test on the frame number makes it create a single
        // tween.
        if (Frame() == 3) {
            tween = Fade(1.0f, 0.5f);
        }
    });
    loop.Run(3, 0.1f);
    EXPECT_EQ(value, 0.0f); // created in frame 3's update, before the tweens ran: untouched
    loop.Tick(0.1f);
    EXPECT_FLOAT_EQ(value, 0.2f);
    // Frame 4 was the first of the five 0.1 s steps that make up 0.5 s, so the last is frame 8.
    EXPECT_EQ(RunUntilInactive(tween, 10, 0.1f), 8);
}

TEST_F(TweenTest, FrameTimesThatDoNotAddUpExactlyStillEndOnTime) {
    Tweener tween = Fade(1.0f, 1.0f);
    // The fifty steps sum to slightly under one second; without the time tolerance the tween would
    // need a 51st frame.
    EXPECT_EQ(RunUntilInactive(tween, 60, 0.02f), 50);
}

TEST_F(TweenTest, IntegersRoundHalfToEven) {
    int count = 0;
    std::vector<int> seen;
    Tweens::To([&] { return count; }, [&](int v) { count = v; seen.push_back(v); }, 4, 1.0f).SetEase(Ease::Linear);
    loop.Run(8, 0.125f); // exact steps of 0.5: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
    // The start value is read once, so rounding does not build up: the first step writes 0, yet
    // the second still gives 1 from 0 + 4 * 0.25. An eighth of a second is exact in binary, which
    // makes the halves true ties.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4}));
}

TEST_F(TweenTest, UnsignedCountersDoNotWrapWhenTheCurveOvershoots) {
    uint32_t count = 2;
    std::vector<uint32_t> seen;
    // Going from 2 down to 0, progress beyond 1 asks for a negative count: at 1.5 the blend is 2 -
    // 2 * 1.5 = -1, which has to be held at 0.
    Tweens::To([&] { return count; }, [&](uint32_t v) { count = v; seen.push_back(v); }, 0u, 1.0f)
        .SetEase(Ease::OutBack, 20.0);
    loop.Run(10, 0.1f);
    for (uint32_t v : seen) {
        // An unsigned value cannot show up as negative; a wrap would appear as a huge number, so
        // the upper bound is what catches it.
        EXPECT_LE(v, 2u);
    }
    EXPECT_EQ(count, 0u);
}

TEST_F(TweenTest, VectorsAndColours) {
    glm::vec3 position(1.0f, 2.0f, 3.0f);
    Rgba colour{1, 1, 1, 0};
    Tweens::To([&] { return position; }, [&](glm::vec3 p) { position = p; }, glm::vec3(3.0f, 2.0f, -1.0f), 0.4f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](Rgba c) { colour = c; }, Rgba{0, 0.5f, 1, 1}, 0.4f).SetEase(Ease::Linear);
    loop.Run(2, 0.1f);
    // Two of four steps give progress 0.5: x is halfway from 1 to 3, z halfway from 3 to -1, and
    // green halfway from 1 to 0.5.
    EXPECT_FLOAT_EQ(position.x, 2.0f);
    EXPECT_FLOAT_EQ(position.z, 1.0f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.75f);
    loop.Run(2, 0.1f);
    EXPECT_EQ(position, glm::vec3(3.0f, 2.0f, -1.0f));
    EXPECT_EQ(colour, (Rgba{0, 0.5f, 1, 1}));
}

TEST_F(TweenTest, DelayHandsItsLeftoverToTheTweenAndTheStartValueIsReadAfterIt) {
    Tweener tween = Fade(2.0f, 1.0f).SetDelay(0.25f);
    Watch(tween, "fade");
    loop.Run(2, 0.1f);
    // OnStart waits for the delay to run out, so 0.2 s of a 0.25 s delay reports nothing.
    EXPECT_TRUE(events.empty());
    value = 1.0f; // changed during the delay: the tween starts from here
    loop.Tick(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"3 fade.start"}));
    EXPECT_FLOAT_EQ(value, 1.05f); // 0.05 s of the 0.1 s frame left after the delay
    // Delay and duration add up to 1.25 s, or twelve and a half frames, so the end falls in the
    // 13th.
    EXPECT_EQ(RunUntilInactive(tween, 20, 0.1f), 13);
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenTest, CallbacksInOrderOnTheirFrames) {
    Tweener tween = Fade(1.0f, 0.3f);
    Watch(tween, "t");
    tween.OnUpdate([this] { Note("t.update"); });
    loop.Run(4, 0.1f);
    // On the last frame the cycle's end is reported before the update, and the completion and the
    // kill follow it. The fourth tick shows that nothing fires after the kill.
    EXPECT_EQ(events, (std::vector<std::string>{"1 t.start", "1 t.update", "2 t.update", "3 t.step", "3 t.update",
                                                "3 t.complete", "3 t.kill"}));
    EXPECT_FALSE(tween.IsActive());
    // Completion stays readable through the handle after auto-kill has made the tween inactive.
    EXPECT_TRUE(tween.IsComplete());
}

// A loop count of -1 repeats without end, so those cases must still be active after their last
// listed frame.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expectedValues; // after each 0.25 s frame of a 0.5 s 0 -> 1 tween
    bool completes;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, PlayTheirCycles) {
    const auto& c = GetParam();
    Tweener tween = Fade(1.0f, 0.5f).SetLoops(c.loops, c.type);
    std::vector<float> seen;
    for (size_t i = 0; i < c.expectedValues.size(); ++i) {
        loop.Tick(0.25f);
        seen.push_back(value);
    }
    // Quarter-second frames over half-second cycles give exact halves, so the floats can be
    // compared without a tolerance.
    EXPECT_EQ(seen, c.expectedValues);
    EXPECT_EQ(tween.IsActive(), !c.completes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Loops,
    ::testing::Values(
        // A restart shows the start value on the frame a new cycle begins.
        LoopCase{"RestartTwice", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}, true},
        LoopCase{"YoyoThereAndBack", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, true},
        LoopCase{"YoyoOdd", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, true},
        LoopCase{"RestartForever", -1, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f}, false},
        LoopCase{"YoyoForever", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EachCycleReportsItsEndAndTheLeftoverCarriesOn) {
    Tweener tween = Fade(1.0f, 0.25f).SetLoops(3, LoopType::Yoyo);
    Watch(tween, "t");
    loop.Tick(0.3f); // one cycle and 0.05 s into the way back
    // The way back has run 0.05 of its 0.25 s, a fifth, so the value has dropped from 1 to 0.8.
    EXPECT_FLOAT_EQ(value, 0.8f);
    loop.Tick(0.5f); // the rest of cycle 2 and all of cycle 3
    // The second tick brings the total to 0.8 s, past the full 0.75 s, so two cycle ends share
    // frame 2. OnStart fires once for the whole tween, not once per cycle.
    EXPECT_EQ(events, (std::vector<std::string>{"1 t.start", "1 t.step", "2 t.step", "2 t.step", "2 t.complete",
                                                "2 t.kill"}));
    EXPECT_EQ(tween.CompletedLoops(), 3);
    // The third cycle of a yoyo plays forwards again, so an odd count finishes at the end value.
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEnd) {
    Tweener stopped = Fade(1.0f, 1.0f);
    Watch(stopped, "stopped");
    float other = 0.0f;
    Tweener completed = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Watch(completed, "completed");
    loop.Run(3, 0.1f);
    // Drops the start entries, leaving just what the two kills report.
    events.clear();
    stopped.Kill();
    completed.Kill(true);
    // A plain kill reports only itself. A completing one first ends the cycle and the tween, so
    // the step and completion entries come before its kill.
    EXPECT_EQ(events, (std::vector<std::string>{"3 stopped.kill", "3 completed.step", "3 completed.complete",
                                                "3 completed.kill"}));
    EXPECT_FLOAT_EQ(value, 0.3f);
    EXPECT_EQ(other, 1.0f);
    loop.Run(10, 0.1f);
    // Ten more frames would have carried a live tween well past its end; the killed one has not
    // moved.
    EXPECT_FLOAT_EQ(value, 0.3f);
    stopped.Kill(true); // already gone: nothing
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameReadsTheStartAndEnds) {
    value = 0.4f;
    Tweener tween = Fade(1.0f, 1.0f);
    Watch(tween, "t");
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    // Completing a tween that never stepped still starts it first, so the getter is read and
    // OnStart comes before the rest, all at frame 0.
    EXPECT_EQ(events, (std::vector<std::string>{"0 t.start", "0 t.step", "0 t.complete", "0 t.kill"}));
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsItsCurrentCycle) {
    Tweener yoyo = Fade(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    loop.Run(13, 0.1f); // 0.3 s into the way back
    EXPECT_FLOAT_EQ(value, 0.7f);
    yoyo.Complete();
    // An endless tween has no last cycle to jump to. The current one runs backwards, so its end is
    // the start value 0.
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, AutoKillOffKeepsTheCompletedTween) {
    Tweener tween = Fade(1.0f, 0.2f).SetAutoKill(false);
    loop.Run(3, 0.1f);
    // Active means not killed, so a tween kept after completion is active and complete at once,
    // but not playing. It also still counts with the runner.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    tween.Kill();
    // The count skips killed entries, so it drops at once, before any tick sweeps the list.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, PauseHoldsItAndPlayGoesOn) {
    Tweener tween = Fade(1.0f, 0.5f);
    loop.Run(2, 0.1f);
    tween.Pause();
    loop.Run(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Two frames moved it and five passed while paused; the remaining 0.3 s takes frames 8 to 10.
    EXPECT_EQ(RunUntilInactive(tween, 10, 0.1f), 10);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStart) {
    value = 10.0f;
    // The returned handle is dropped at once; the runner's list keeps the tween alive. The 5 is a
    // change, not an end, so it runs from 10 to 15.
    Fade(5.0f, 0.2f).SetRelative();
    loop.Run(2, 0.1f);
    EXPECT_EQ(value, 15.0f);
}

TEST_F(TweenTest, KilledAndCompletedByTarget) {
    // These two serve only as addresses to group tweens by; their values are never read.
    int panel = 0;
    int other = 0;
    float a = 0, b = 0, c = 0;
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetTarget(&panel);
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetTarget(&panel);
    Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f).SetTarget(&other);
    loop.Run(2, 0.1f);
    EXPECT_TRUE(Tweens::IsTweening(&panel));
    // Both of the panel's tweens are counted, and the completing kill puts them at their end
    // values before the call returns.
    EXPECT_EQ(Tweens::Kill(&panel, true), 2);
    EXPECT_FALSE(Tweens::IsTweening(&panel));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&other));
    EXPECT_EQ(Tweens::Complete(&other), 1);
    EXPECT_EQ(c, 1.0f);
    // The panel's tweens are already killed, so they are not counted again, even though no tick
    // has swept them yet.
    EXPECT_EQ(Tweens::Kill(&panel), 0);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, LifetimeTiedToAnOwner) {
    auto owner = std::make_shared<int>(0);
    // The tween holds its link weakly, so the reset below drops the last reference and the owner
    // really dies.
    Tweener linked = Fade(1.0f, 1.0f).SetLink(owner);
    Watch(linked, "linked");
    loop.Run(2, 0.1f);
    owner.reset();
    // The dead link is noticed when the tween is next stepped, not at the moment of the reset,
    // hence the extra tick.
    loop.Tick(0.1f);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FLOAT_EQ(value, 0.2f); // killed before it would move again
    EXPECT_EQ(events.back(), "3 linked.kill");

    CompositeDisposable screen;
    float other = 0.0f;
    Tweener owned = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).AddTo(screen);
    loop.Tick(0.1f);
    // Disposing of the container kills the tween directly, so no tick is needed before the check.
    screen.Dispose();
    EXPECT_FALSE(owned.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartKillAndCompleteTweens) {
    float second = 0.0f;
    Tweener chained;
    Tweener first = Fade(1.0f, 0.2f).OnComplete([&] {
        // The landing of a flight starting its own tweens: they move next frame.
        chained = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.2f).SetEase(Ease::Linear);
    });
    loop.Run(2, 0.1f);
    // The first tween ends in frame 2 and creates this one there, so its first half-way step comes
    // in frame 3.
    EXPECT_TRUE(chained.IsActive());
    EXPECT_EQ(second, 0.0f);
    loop.Tick(0.1f);
    EXPECT_FLOAT_EQ(second, 0.5f);

    // Completing itself from its own update finishes within that frame.
    float third = 0.0f;
    Tweener self;
    // The lambda captures the variable, not the handle, so by the time the first update runs it
    // sees the assigned tween.
    self = Tweens::To([&] { return third; }, [&](float v) { third = v; }, 1.0f, 10.0f).OnUpdate([&] { self.Complete(); });
    Watch(self, "self");
    loop.Tick(0.1f);
    EXPECT_EQ(third, 1.0f);
    EXPECT_FALSE(self.IsActive());
    // The request made inside the update leads to the usual ending order, and all of it is stamped
    // with the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"4 self.start", "4 self.step", "4 self.complete", "4 self.kill"}));
}

TEST_F(TweenTest, ThrowingSetterIsLoggedAndKilledWhileOthersGoOn) {
    LogCapture log;
    Tweener broken = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("target destroyed"); }, 1.0f,
                                1.0f);
    // Created second, so it is stepped after the broken one in the same pass; reaching its end
    // shows that the exception did not cut the pass short.
    Tweener fine = Fade(1.0f, 0.2f);
    loop.Run(2, 0.1f);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(value, 1.0f);
    // Two frames ran but one message is expected: the first throw kills the tween, and it is not
    // stepped again.
    EXPECT_EQ(log.CountContaining("A tween threw and was killed: target destroyed"), 1u);
}

// A tween its owner moves: the frames alone leave it where it is, and each
// ManualUpdate moves it by the owner's time, scaled or unscaled as it was made.
TEST_F(TweenTest, AManualTweenMovesOnlyWhenItsOwnerMovesIt) {
    Tweener scaled = Fade(1.0f, 1.0f).SetManualUpdate();
    float other = 0.0f;
    Tweener unscaled = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                           .SetEase(Ease::Linear)
                           .SetUpdate(true)
                           .SetManualUpdate();
    loop.Run(5, 0.1f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(other, 0.0f);

    // The first argument is scaled time and the second unscaled. Each tween takes the one that
    // matches its own clock, so equal calls move them by 0.25 and 0.5 s.
    scaled.ManualUpdate(0.25f, 0.5f);
    unscaled.ManualUpdate(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    loop.Run(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.25f);

    // The total of 1.25 s overshoots the duration; the value stops at the end and the tween
    // finishes within the call.
    scaled.ManualUpdate(1.0f, 1.0f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(scaled.IsActive());
    // Killing by target still reaches it; the runner lets it go.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    unscaled.Kill();
    loop.Tick(0.1f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// A sequence its owner moves carries its children; a tween the runner moves
// is not moved a second time by a stray ManualUpdate.
TEST_F(TweenTest, AManualSequenceCarriesItsChildrenAndRunnerTweensIgnoreManualSteps) {
    float a = 0.0f;
    Sequence sequence = Tweens::Sequence().SetManualUpdate();
    // Appending makes the sequence the tween's parent, so the runner skips the child and only the
    // sequence moves it.
    sequence.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 2.0f, 1.0f).SetEase(Ease::Linear));
    sequence.Append(Fade(1.0f, 1.0f));
    loop.Run(3, 0.5f);
    EXPECT_EQ(a, 0.0f);
    // One step of 1.5 s crosses both children: the first second finishes the tween to 2, and the
    // other half second takes the fade to 0.5.
    sequence.ManualUpdate(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);

    float b = 0.0f;
    Tweener runnerTween = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    loop.Tick(0.1f);
    loop.Tick(0.1f);
    runnerTween.ManualUpdate(0.5f, 0.5f);
    // Two frames of 0.1 s give 0.2; the manual half second adds nothing, because this tween was
    // not set to manual.
    EXPECT_FLOAT_EQ(b, 0.2f);
}

TEST(Tweens, WithoutALoopLogAndDoNothing) {
    LogCapture log;
    float value = 0.0f;
    // With no loop the handle comes back empty, and both the chained setter and the later kill
    // must accept that.
    Tweener tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::InQuad);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A tween was created with no main loop running; it does nothing"));
    EXPECT_EQ(Tweens::Kill(&value), 0);
}

TEST(Tweens, GoSilentlyWithTheirLoop) {
    // Declared outside the block so that the handle outlives the loop and can be used after the
    // runner has gone.
    Tweener tween;
    int kills = 0;
    {
        MainLoop loop;
        float value = 0.0f;
        tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).OnKill([&] { ++kills; });
        loop.Tick(0.1f);
    }
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();
    // The runner's destructor kills without notifying, so OnKill stays silent, and completing the
    // leftover handle does nothing.
    EXPECT_EQ(kills, 0);
}

TEST_F(TweenTest, ScaledTweenMayDriveTheTimeScaleItself) {
    // A reference to the loop's own setting, so the setter below changes the speed of the frames
    // that follow.
    float& scale = loop.GetTime().timeScale;
    // A pause fade: unscaled, or it would slow itself down.
    Tweens::To([&] { return scale; }, [&](float s) { scale = s; }, 0.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    loop.Run(5, 0.1f);
    EXPECT_EQ(scale, 0.0f);
    // At time scale 0 a scaled tween stands still; an unscaled one does not.
    Tweener stuck = Fade(1.0f, 0.1f);
    float other = 0.0f;
    Tweener free = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f).SetUpdate(true);
    // At scale 0 each frame hands the scaled tween a step of 0 s, while the unscaled one gets its
    // full 0.1 s and ends.
    loop.Run(3, 0.1f);
    EXPECT_TRUE(stuck.IsActive());
    EXPECT_FALSE(free.IsActive());
}

} // namespace
} // namespace kit::Tween_test
