/*
 * Checks that a stream's next or last value can be awaited as a task, and that the subscription
 * goes away however the wait ends. Tests mostly wrap a wait in a small coroutine that writes what
 * happened into a result struct, then drive subjects and the main loop by hand and read the
 * struct. The coroutine holds that struct by reference, so it must be declared before the task and
 * outlive it. A live-instance counter shared by the tests shows whether coroutine frames were
 * destroyed.
 */
#include "kit/reactive/ObservableTasks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/core/MainLoop.h"
#include "kit/reactive/Observables.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/reactive/Subject.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/WhenAny.h"

namespace kit::ObservableTasks_test {
namespace {

// Counts live instances, to show that a cancelled wait's frame is destroyed.
struct Counted {
    // Shared by the whole test program and compared with exact numbers, so a frame leaked by one
    // test would upset later ones.
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

struct Outcome {
    std::optional<int> value;
    // Stays -1 until Record gets past its wait, whichever way that ended.
    int64_t frame = -1;
    bool canceled = false;
    std::string error;
};

template <typename Wait>
Task<> Record(Wait wait, Outcome& out) {
    // Lives in the coroutine frame, so it counts as alive while the wait is suspended and goes
    // when the coroutine finishes or its task is dropped.
    Counted local;
    try {
        out.value = co_await wait;
    } catch (const OperationCanceledException&) {
        out.canceled = true;
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    out.frame = MainLoop::Require().GetTime().frameCount;
}

TEST(WaitForNext, ResumesInTheFrameTheValueArrives) {
    MainLoop loop;
    Subject<int> pressed;
    Outcome out;
    Task<> task = Record(WaitForNext(pressed), out);
    PhaseHook sender = loop.AddHook(Phase::Update, PhaseOrder::Components, [&] {
        if (loop.GetTime().frameCount == 3) {
            pressed.OnNext(7);
            // Sent in the same frame as 7: First() has already stopped its sink by then, so 8
            // can't replace the result.
            pressed.OnNext(8);
        }
    });
    loop.Run(5, 0.1f);
    EXPECT_EQ(out.value, 7);
    EXPECT_EQ(out.frame, 3);
    EXPECT_FALSE(pressed.HasObservers());
}

TEST(WaitForNext, OfAPropertyIsItsCurrentValueAndSkipOneWaitsForAChange) {
    MainLoop loop;
    IntReactiveProperty level(4);
    Outcome current;
    Outcome change;
    Task<> now = Record(WaitForNext(level), current);
    // Skip(1) swallows the replayed 4; without it this wait would end at once with the current
    // value.
    Task<> later = Record(WaitForNext(level.Skip(1)), change);
    EXPECT_EQ(current.value, 4); // finished within the call
    loop.Tick(0.1f);
    level.SetValue(5);
    loop.Tick(0.1f);
    EXPECT_EQ(change.value, 5);
}

TEST(WaitForNext, OfATimerResumesOnItsFrame) {
    MainLoop loop;
    Outcome out;
    Task<> task = Record(WaitForNext(Observables::Timer(1.0).Select([](int64_t v) { return static_cast<int>(v); })), out);
    // At 0.1 s a frame the 1.0 s timer is due on frame 10, so 12 frames leave two to spare.
    loop.Run(12, 0.1f);
    EXPECT_EQ(out.value, 0);
    EXPECT_EQ(out.frame, 10);
}

TEST(WaitForNext, CancellationMidWaitEndsTheTaskAndReleasesEverything) {
    MainLoop loop;
    Subject<int> never;
    CancellationTokenSource cts;
    Outcome out;
    Task<> task = Record(WaitForNext(never, cts.Token()), out);
    loop.Run(2, 0.1f);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_TRUE(never.HasObservers());
    cts.Cancel();
    loop.Tick(0.1f);
    EXPECT_TRUE(out.canceled);
    // Two frames had run before Cancel, so the wait is seen to end in the third.
    EXPECT_EQ(out.frame, 3);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(never.HasObservers());
}

TEST(WaitForNext, AlreadyCancelledTokenEndsAtOnceWithoutSubscribing) {
    MainLoop loop;
    Subject<int> stream;
    CancellationTokenSource cts;
    cts.Cancel();
    Task<int> task = WaitForNext(stream, cts.Token());
    // The token is checked before the subscription is made, so no tick is needed.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(stream.HasObservers());
}

TEST(WaitForNext, DroppingTheTaskReleasesTheSubscription) {
    MainLoop loop;
    Subject<int> stream;
    {
        Outcome out;
        Task<> task = Record(WaitForNext(stream), out);
        EXPECT_TRUE(stream.HasObservers());
    }
    EXPECT_FALSE(stream.HasObservers());
    EXPECT_EQ(Counted::alive, 0);
}

TEST(WaitForNext, CompletionOrErrorWithoutAValueFailsTheTask) {
    MainLoop loop;
    Subject<int> empty;
    Subject<int> broken;
    Outcome a;
    Outcome b;
    Task<> ta = Record(WaitForNext(empty), a);
    Task<> tb = Record(WaitForNext(broken), b);
    // First() turns a completion without a value into an error, which is why this wait reports a
    // message too.
    empty.OnCompleted();
    broken.OnError(std::make_exception_ptr(std::runtime_error("server gone")));
    loop.Tick(0.1f);
    EXPECT_EQ(a.error, "The stream completed without a value");
    EXPECT_EQ(b.error, "server gone");
}

TEST(WaitForLast, YieldsTheLastValueOnCompletion) {
    MainLoop loop;
    Subject<int> stream;
    Outcome out;
    Task<> task = Record(WaitForLast(stream), out);
    stream.OnNext(1);
    stream.OnNext(2);
    loop.Tick(0.1f);
    // Values only overwrite the stored one; nothing settles the task before completion.
    EXPECT_FALSE(out.value);
    stream.OnCompleted();
    loop.Tick(0.1f);
    EXPECT_EQ(out.value, 2);

    CancellationTokenSource cts;
    Subject<int> other;
    Outcome canceled;
    Task<> waiting = Record(WaitForLast(other, cts.Token()), canceled);
    // A value already stored doesn't count as a result when the token is cancelled before
    // completion.
    other.OnNext(1);
    cts.Cancel();
    loop.Tick(0.1f);
    EXPECT_TRUE(canceled.canceled);
}

// The loss screen's wait: restart, a granted reward or abort, whichever first.
Task<int> FirstOfThree(Subject<Unit>& restart, Subject<int>& reward, Subject<bool>& abort, CancellationToken token) {
    Task<Unit> r = WaitForNext(restart, token);
    Task<int> g = WaitForNext(reward, token);
    Task<bool> a = WaitForNext(abort, token);
    // The result is a position in this argument order: restart 0, reward 1, abort 2.
    Task<int> any = WhenAny(std::move(r), std::move(g), std::move(a));
    int winner = co_await any;
    co_return winner;
}

TEST(WaitForNext, TheFirstOfSeveralOutcomesWinsAndCancellingReleasesTheRest) {
    MainLoop loop;
    Subject<Unit> restart;
    Subject<int> reward;
    Subject<bool> abort;
    CancellationTokenSource cts;
    Task<int> choice = FirstOfThree(restart, reward, abort, cts.Token());
    loop.Tick(0.1f);
    reward.OnNext(50);
    loop.Tick(0.1f);
    ASSERT_TRUE(choice.IsCompleted());
    // The winner's index, not the 50 that was sent.
    EXPECT_EQ(choice.Result(), 1);
    // The losing waits share this token, and cancelling it ends their subscriptions.
    cts.Cancel();
    cts.Dispose();
    loop.Tick(0.1f);
    EXPECT_FALSE(restart.HasObservers());
    EXPECT_FALSE(abort.HasObservers());
}

} // namespace
} // namespace kit::ObservableTasks_test
