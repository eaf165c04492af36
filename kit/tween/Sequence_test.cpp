/*
 * Drives sequences through a MainLoop with fixed frame lengths and checks in which frame callbacks
 * land and what the tweened floats then hold. Many tests build a sequence, run some frames and
 * compare a log of strings such as "3 b", a frame number and a label. An expected frame is the
 * event's time divided by the frame length, so changing a duration or a delta shifts the strings.
 * The cases cover placement, nesting, looping, killing, completing, refused additions and time
 * scale.
 */
#include "kit/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/tween/Tweens.h"

namespace kit::Sequence_test {
namespace {

// Each test gets a new fixture, so the frame count and the event log start afresh.
class SequenceTest : public ::testing::Test {
protected:
    // A linear 0 -> `to` tween of `slot`.
    Tweener Move(float& slot, float to, float seconds) {
        // Both lambdas hold `slot` by reference, so the float must outlive the tween. Linear
        // easing keeps expected values simple: 0.3 s into a 0.5 s move to 1 gives 0.6.
        return Tweens::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, to, seconds).SetEase(Ease::Linear);
    }
    // The frame number is read when the callback fires, not when it is made here.
    std::function<void()> Noting(const std::string& what) {
        return [this, what] { Note(what); };
    }
    void Note(const std::string& what) { events.push_back(std::to_string(loop.GetTime().frameCount) + " " + what); }
    int64_t Frame() const { return loop.GetTime().frameCount; }

    MainLoop loop;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, CallbacksAndStepsFireOnTheFramesTheirTimesAreReached) {
    float x = 0.0f;
    Sequence seq = Tweens::Sequence();
    seq.AppendCallback(Noting("a"))
        .Append(Move(x, 1.0f, 0.3f).OnStart(Noting("move.start")).OnComplete(Noting("move.complete")))
        .AppendCallback(Noting("b"))
        .AppendInterval(0.2f)
        .AppendCallback(Noting("c"))
        .OnComplete(Noting("seq.complete"));
    EXPECT_NEAR(seq.Duration(), 0.5, 1e-6);
    // The move ends at 0.3 s, frame 3, and the interval at 0.5 s, frame 5. The sixth frame would
    // show up any callback that fired again after the end.
    loop.Run(6, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"1 a", "1 move.start", "3 move.complete", "3 b", "5 c",
                                                "5 seq.complete"}));
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, AStepEndingMidFrameHandsTheRestOfTheFrameOn) {
    float x = 0.0f;
    float y = 0.0f;
    Sequence seq = Tweens::Sequence().Append(Move(x, 1.0f, 0.25f)).Append(Move(y, 1.0f, 0.25f));
    // The third frame runs from 0.2 to 0.3 s and crosses the boundary at 0.25 s, so it both
    // finishes `x` and begins `y`.
    loop.Run(3, 0.1f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 0.2f, 1e-5); // 0.05 s of the 0.25 s step
}

TEST_F(SequenceTest, FirstStepIsInTheFrameAfterTheOneThatBuiltIt) {
    PhaseHook builder = loop.AddHook(Phase::Update, PhaseOrder::Components, [this] {
        // The callback sits at time 0, yet it must wait for frame 4 because its sequence is built
        // while frame 3 is running.
        if (Frame() == 3) {
            Tweens::Sequence().AppendCallback(Noting("at once"));
        }
    });
    loop.Run(5, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"4 at once"}));
}

TEST_F(SequenceTest, JoinStartsWithTheLastTweenAndItsDelayMovesItsPlace) {
    // The torpedo camera's shot, with a 1 s follow: a lead-in, the lens
    // narrowing, the game speeding up 0.1 s into it, a closing pause.
    float fov = 80.0f;
    float speed = 1.0f;
    Sequence seq = Tweens::Sequence();
    seq.AppendInterval(0.35f)
        .Append(Move(fov, 30.0f, 1.0f).OnStart(Noting("fov.start")).OnComplete(Noting("fov.complete")))
        .Join(Move(speed, 1.2f, 0.2f)
                  .SetEase(Ease::OutCubic)
                  .SetDelay(0.1f)
                  .OnStart(Noting("speed.start"))
                  .OnComplete(Noting("speed.complete")))
        .AppendInterval(1.25f)
        .OnComplete(Noting("seq.complete"));
    EXPECT_NEAR(seq.Duration(), 2.6, 1e-6);
    // At 0.05 s a frame: fov starts at 0.35 s (frame 7) and ends at 1.35 s (27). Speed joins at
    // 0.35 s plus its 0.1 s delay, so it runs from 0.45 s (9) to 0.65 s (13). The closing interval
    // counts from the later end, 1.35 + 1.25 = 2.6 s (52).
    loop.Run(60, 0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"7 fov.start", "9 speed.start", "13 speed.complete",
                                                "27 fov.complete", "52 seq.complete"}));
    EXPECT_EQ(fov, 30.0f);
    EXPECT_FLOAT_EQ(speed, 1.2f);
}

TEST_F(SequenceTest, InsertAtTimesAndPrependIntervalMovesEverythingLater) {
    // A screen's intro: items spaced 0.05 s apart after a 0.1 s start delay,
    // everything pushed back by a 0.1 s interval in front.
    float item[3] = {0.0f, 0.0f, 0.0f};
    Sequence seq = Tweens::Sequence();
    for (int k = 0; k < 3; ++k) {
        seq.Insert(0.05f * k + 0.1f, Move(item[k], 1.0f, 0.15f).OnStart(Noting("item" + std::to_string(k))));
    }
    // The prepend moves the starts from 0.1, 0.15 and 0.2 s to 0.2, 0.25 and 0.3 s, which are
    // frames 4, 5 and 6. The last item ends at 0.3 + 0.15 = 0.45 s, frame 9.
    seq.PrependInterval(0.1f).OnComplete(Noting("done"));
    loop.Run(12, 0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"4 item0", "5 item1", "6 item2", "9 done"}));
}

TEST_F(SequenceTest, NestedSequencesRunOnTheOuterTimeline) {
    Sequence inner = Tweens::Sequence().AppendInterval(0.2f).AppendCallback(Noting("inner"));
    Sequence outer = Tweens::Sequence();
    outer.AppendInterval(0.3f).Append(inner).AppendCallback(Noting("outer")).OnComplete(Noting("done"));
    EXPECT_EQ(Tweens::ActiveCount(), 1u); // the inner one now belongs to the outer
    // The inner callback lies at 0.3 + 0.2 = 0.5 s, the same instant as the outer callback and the
    // end of the outer sequence. All three fall in frame 5, so the list pins their order.
    loop.Run(8, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"5 inner", "5 outer", "5 done"}));
}

TEST_F(SequenceTest, EndlessRestartLoopRunsItsCallbackAtOnceAndThenEverySecond) {
    Sequence watch = Tweens::Sequence().AppendCallback(Noting("check")).AppendInterval(1.0f).SetLoops(-1);
    // Frame 10 reaches 1.0 s, ends the cycle and enters the next one at once, which fires the
    // callback at time 0 again. The interval alone sets the period.
    loop.Run(30, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"1 check", "10 check", "20 check", "30 check"}));
}

TEST_F(SequenceTest, RestartLoopSetsNestedTweensBackToTheirStart) {
    float x = 0.0f;
    Sequence seq = Tweens::Sequence().Append(Move(x, 1.0f, 0.5f).OnComplete(Noting("x.complete"))).SetLoops(2);
    std::vector<float> seen;
    // Frame 2 reaches 0.5 s: `x` gets to 1 and completes, then the wrap into the second cycle sets
    // it back to 0 before it is sampled. Frame 4 ends the last cycle, which does not wrap, so the
    // 1 stays.
    for (int i = 0; i < 4; ++i) {
        loop.Tick(0.25f);
        seen.push_back(x);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"2 x.complete", "4 x.complete"}));
}

TEST_F(SequenceTest, YoyoPlaysBackAndPassesCallbacksBothWays) {
    float x = 0.0f;
    Sequence seq = Tweens::Sequence();
    seq.Append(Move(x, 1.0f, 0.5f)).InsertCallback(0.25f, Noting("middle")).SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    // The callback is crossed between 0.2 and 0.3 s in frame 3, and on the way back at 0.5 + 0.25
    // = 0.75 s in frame 8.
    for (int i = 0; i < 10; ++i) {
        loop.Tick(0.1f);
        seen.push_back(x);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"3 middle", "8 middle"}));
    const std::vector<float> expected{0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-5) << i;
    }
}

TEST_F(SequenceTest, YoyoUndoesAZeroLengthStepWhenPlayingBackBeforeIt) {
    float flag = 0.0f;
    float fade = 0.0f;
    Sequence seq = Tweens::Sequence();
    seq.AppendInterval(0.2f).Append(Move(flag, 5.0f, 0.0f)).Append(Move(fade, 1.0f, 0.2f)).SetLoops(2, LoopType::Yoyo);
    loop.Run(2, 0.1f);
    EXPECT_EQ(flag, 5.0f);
    loop.Run(2, 0.1f); // forward end
    EXPECT_EQ(fade, 1.0f);
    // 0.7 s of running is 0.1 s on the timeline when playing back (0.8 - 0.7), which is before the
    // step at 0.2 s. Another 0.1 s remains, so the sequence is still active.
    loop.Run(3, 0.1f); // back past the step
    EXPECT_EQ(fade, 0.0f);
    EXPECT_EQ(flag, 0.0f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(SequenceTest, StepCompleteOfAnEndlessYoyoFiresAtEachTurn) {
    float scale = 1.0f;
    int turns = 0;
    Tweens::Sequence().Append(Move(scale, 1.1f, 0.5f)).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++turns; });
    // 2.0 s over cycles of 0.5 s makes four turns, and after an even number of cycles `scale` is
    // back where it began.
    loop.Run(20, 0.1f);
    EXPECT_EQ(turns, 4);
    EXPECT_NEAR(scale, 1.0f, 1e-6);
}

TEST_F(SequenceTest, KilledFromItsOwnCallbackStopsAtOnce) {
    int checks = 0;
    int kills = 0;
    // Declared apart from its assignment because the callback captures this variable by reference
    // and needs the finished handle in it by the time it runs.
    Sequence search;
    search = Tweens::Sequence()
                 .AppendCallback([&] {
                     if (++checks == 2) {
                         search.Kill(); // the ship was found
                     }
                 })
                 .AppendInterval(1.0f)
                 .SetLoops(-1)
                 .OnKill([&] { ++kills; });
    // The second check comes at 1.0 s, in frame 10. The other frames would bring more checks if
    // the loop went on after the kill.
    loop.Run(40, 0.1f);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(search.IsActive());
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftOnTheWayToTheEnd) {
    float x = 0.0f;
    Sequence seq = Tweens::Sequence();
    seq.Append(Move(x, 1.0f, 1.0f).OnComplete(Noting("x.complete")))
        .InsertCallback(0.5f, Noting("half"))
        .AppendCallback(Noting("end"))
        .OnComplete(Noting("seq.complete"))
        .OnKill(Noting("seq.kill"));
    // This leaves the playhead at 0.2 s, with every callback still ahead. Complete() then runs
    // them without another tick, hence frame 2 throughout.
    loop.Run(2, 0.1f);
    seq.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"2 half", "2 x.complete", "2 end", "2 seq.complete", "2 seq.kill"}));
}

TEST_F(SequenceTest, KillingTheSequenceKillsWhatItHolds) {
    float x = 0.0f;
    Tweener child = Move(x, 1.0f, 1.0f).OnKill(Noting("child.kill"));
    Sequence seq = Tweens::Sequence().Append(child).OnKill(Noting("seq.kill"));
    loop.Run(2, 0.1f);
    child.Kill(); // inside a sequence: refused
    EXPECT_TRUE(child.IsActive());
    // Children are marked killed before the sequence's own OnKill fires, so child.kill is logged
    // first. Nothing is completed on the way: `x` keeps the 0.2 it reached after 0.2 s.
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"2 child.kill", "2 seq.kill"}));
    EXPECT_FLOAT_EQ(x, 0.2f);
}

TEST_F(SequenceTest, RefusesWhatCannotBeAdded) {
    LogCapture log;
    float x = 0.0f;
    Tweener running = Move(x, 1.0f, 1.0f);
    // One tick is enough to start `running`, which is the reason its append below is refused.
    loop.Tick(0.1f);
    Sequence seq = Tweens::Sequence();
    seq.Append(running);
    seq.Append(seq);
    Sequence other = Tweens::Sequence();
    Tweener fresh = Move(x, 2.0f, 1.0f);
    other.Append(fresh);
    seq.Append(fresh);
    // None of the three appends to `seq` took effect, so its timeline is still empty.
    EXPECT_DOUBLE_EQ(seq.Duration(), 0.0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween that has started cannot be added to a sequence"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A sequence cannot contain itself"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween that is already in a sequence cannot be added to another"));

    // Starts `other`, after which its timeline is fixed.
    loop.Tick(0.1f);
    other.AppendCallback([] {});
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "A sequence cannot change once it has started or been nested; adding a callback ignored"));
    EXPECT_TRUE(running.IsActive()); // the refused tween runs on by itself
}

TEST_F(SequenceTest, EndlessTweenInsideASequencePlaysOnce) {
    LogCapture log;
    float x = 0.0f;
    Sequence seq = Tweens::Sequence().Append(Move(x, 1.0f, 0.2f).SetLoops(-1));
    // One pass of 0.2 s, where the endless loop would otherwise make the length infinite.
    EXPECT_NEAR(seq.Duration(), 0.2, 1e-6);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween looping for ever plays once inside a sequence"));
}

// One flying reward icon: pop, fly, land, linger, back to its pool.
TEST_F(SequenceTest, RewardIconFlightPinsItsFrames) {
    // Index 0 starts with no offset, index 9 at 9 * 0.15 = 1.35 s, which is 27 frames of 0.05 s.
    for (int index : {0, 9}) {
        SCOPED_TRACE(index);
        events.clear();
        float alpha = 1.0f, pop = 0.0f, scale = 0.5f, flight = 0.0f;
        const float t0 = index * 0.15f;
        // Both rounds share one loop, so frames are counted from the start of the round.
        const int64_t start = Frame();
        auto at = [&](const std::string& what) {
            return [&, what] { events.push_back(std::to_string(Frame() - start) + " " + what); };
        };
        Sequence seq = Tweens::Sequence();
        // This zero-length step hides the icon. For index 0 the fade-in starts at the same
        // instant, so the hiding has to be added first for the fade to read 0 as its start value.
        seq.Insert(0.0f, Move(alpha, 0.0f, 0.0f))
            .Insert(t0, Move(pop, 25.0f, 0.5f).SetEase(Ease::OutQuad).OnStart(at("playing")))
            .Insert(t0, Move(alpha, 1.0f, 0.35f))
            .Insert(t0, Move(scale, 1.2f, 0.5f).SetEase(Ease::OutBounce))
            .Insert(t0 + 0.4f, Move(flight, 1.0f, 1.1f).SetEase(Ease::InBack).OnComplete(at("landed")))
            .AppendInterval(0.65f)
            .OnComplete(at("back to pool"));
        // The flight ends at t0 + 1.5 s, frame 30 or 57, and is the latest end on the timeline.
        // The 0.65 s interval follows it, giving frames 43 and 70.
        loop.Run(80, 0.05f);
        const std::vector<std::string> expected =
            index == 0 ? std::vector<std::string>{"1 playing", "30 landed", "43 back to pool"}
                       : std::vector<std::string>{"27 playing", "57 landed", "70 back to pool"};
        EXPECT_EQ(events, expected);
        EXPECT_EQ(alpha, 1.0f);
        EXPECT_EQ(flight, 1.0f);
    }
}

TEST_F(SequenceTest, DelayedCallInScaledAndUnscaledTime) {
    Tweens::DelayedCall(1.0f, Noting("scaled"));
    Tweens::DelayedCall(1.0f, Noting("unscaled"), true);
    loop.GetTime().timeScale = 0.5f;
    // At half speed the scaled call gains 0.05 s a frame and needs 20 frames for its second; the
    // unscaled one needs 10.
    loop.Run(25, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"10 unscaled", "20 scaled"}));
}

} // namespace
} // namespace kit::Sequence_test
