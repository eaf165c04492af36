/*
 * Checks when and how a coroutine waiting on a tween resumes. Await wraps the wait, turns a
 * cancellation into a flag and notes the frame it resumed in, while the tests tick the loop by
 * hand. The loop starts at frame 0 and a tween first moves in the frame after its creation, so an
 * expected end is the creation frame plus duration over step.
 */
#include "kit/tween/TweenTasks.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/core/MainLoop.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tween/Tweens.h"

namespace kit::TweenTasks_test {
namespace {

// Counts live instances, to show that a cancelled wait's frame is destroyed.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

// A frame of -1 means the wait has not resumed yet.
struct Outcome {
    int64_t frame = -1;
    bool canceled = false;
};

Task<> Await(Tween tween, CancellationToken token, TweenCancelBehaviour onCancel, Outcome& out) {
    // Lives in the coroutine's frame, so the count stays at 1 while the wait is suspended and
    // drops once the body ends.
    Counted local;
    Task<> wait = WaitForTween(tween, token, onCancel);
    try {
        co_await wait;
    } catch (const OperationCanceledException&) {
        out.canceled = true;
    }
    out.frame = MainLoop::Require().GetTime().frameCount;
}

class TweenTasksTest : public ::testing::Test {
protected:
    Tweener Fade(float seconds) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, seconds).SetEase(Ease::Linear);
    }
    MainLoop loop;
    float value = 0.0f;
};

TEST_F(TweenTasksTest, ResumesInTheFrameTheTweenEnds) {
    Outcome out;
    Task<> task = Await(Fade(1.0f), {}, TweenCancelBehaviour::Kill, out);
    loop.Run(12, 0.1f);
    EXPECT_EQ(out.frame, 10);
    EXPECT_FALSE(out.canceled);

    Outcome seq;
    Sequence sequence = Tweens::Sequence().AppendInterval(0.5f);
    Task<> waitSeq = Await(sequence, {}, TweenCancelBehaviour::Kill, seq);
    loop.Run(6, 0.1f);
    // Twelve frames have passed when the sequence is made, so its five 0.1 s steps are frames 13
    // to 17.
    EXPECT_EQ(seq.frame, 17);
}

TEST_F(TweenTasksTest, KilledByAnyoneEndsTheWaitNormally) {
    Outcome out;
    Tweener tween = Fade(1.0f);
    Task<> task = Await(tween, {}, TweenCancelBehaviour::Kill, out);
    loop.Run(3, 0.1f);
    tween.Kill();
    loop.Tick(0.1f);
    // The kill falls between ticks, after frame 3; the waiting task resumes only during the next
    // tick.
    EXPECT_EQ(out.frame, 4);
    EXPECT_FALSE(out.canceled);
}

TEST_F(TweenTasksTest, EmptyOrFinishedTweenEndsAtOnce) {
    Outcome empty;
    Task<> a = Await(Tween(), {}, TweenCancelBehaviour::Kill, empty);
    // An empty handle has no core, so the wait returns without suspending and needs no tick.
    EXPECT_EQ(empty.frame, 0);
    Tweener done = Fade(0.1f);
    loop.Tick(0.1f);
    Outcome finished;
    Task<> b = Await(done, {}, TweenCancelBehaviour::Kill, finished);
    EXPECT_EQ(finished.frame, 1);
}

struct CancelCase {
    const char* name;
    TweenCancelBehaviour behaviour;
    float valueAfterCancel;
    bool tweenRunsOn;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class TweenWaitCancelled : public TweenTasksTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(TweenWaitCancelled, TreatsTheTweenAsAskedAndDestroysTheWaitingFrame) {
    const auto& c = GetParam();
    CancellationTokenSource cts;
    Outcome out;
    Tweener tween = Fade(1.0f);
    Task<> task = Await(tween, cts.Token(), c.behaviour, out);
    loop.Run(3, 0.1f);
    EXPECT_EQ(Counted::alive, 1);
    cts.Cancel();
    EXPECT_FLOAT_EQ(value, c.valueAfterCancel); // at the moment of the cancellation
    EXPECT_EQ(tween.IsActive(), c.tweenRunsOn);
    loop.Tick(0.1f);
    EXPECT_TRUE(out.canceled);
    // Cancelled after frame 3 and resumed in frame 4 whatever the behaviour; only the tween's own
    // fate differs.
    EXPECT_EQ(out.frame, 4);
    EXPECT_EQ(Counted::alive, 0);
}

// Three linear steps of 0.1 s put the value at 0.3; only Complete moves it during the
// cancellation, to the end value 1.
INSTANTIATE_TEST_SUITE_P(Cases, TweenWaitCancelled,
                         ::testing::Values(CancelCase{"Kill", TweenCancelBehaviour::Kill, 0.3f, false},
                                           CancelCase{"Complete", TweenCancelBehaviour::Complete, 1.0f, false},
                                           CancelCase{"LeaveRunning", TweenCancelBehaviour::LeaveRunning, 0.3f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTasksTest, AlreadyCancelledTokenEndsAtOnceAndStopsTheTween) {
    CancellationTokenSource cts;
    cts.Cancel();
    Tweener tween = Fade(1.0f);
    Task<> wait = WaitForTween(tween, cts.Token());
    // The token is checked before the first suspension, so the task is already cancelled when the
    // call returns; the default behaviour kills the tween.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
} // namespace kit::TweenTasks_test
