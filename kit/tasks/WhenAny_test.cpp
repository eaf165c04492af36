/*
 * Checks WhenAny with coroutines that end after a set number of frames and with completion sources
 * set by hand. The tests cover which index wins, how a failed winner comes out, and what becomes
 * of the losers, which Counted tracks through the coroutine frames still alive.
 */
#include "kit/tasks/WhenAny.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace kit::WhenAny_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

Task<int> ValueAfter(int frames, int value) {
    // Held by the coroutine frame, so it counts the bodies that have started and neither returned
    // nor been killed.
    Counted held;
    if (frames > 0) {
        co_await DelayFrame(frames);
    }
    co_return value;
}

Task<> FailAfter(int frames) {
    co_await DelayFrame(frames);
    throw std::runtime_error("lost connection");
}

TEST(WhenAny, ReportsTheFirstWinnerAndItsResult) {
    MainLoop loop;
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(3, 30));
    tasks.push_back(ValueAfter(1, 10));
    tasks.push_back(ValueAfter(2, 20));
    Task<std::pair<int, int>> any = WhenAny(std::move(tasks));
    EXPECT_FALSE(any.IsCompleted());
    // One tick ends only the task of 1 frame, at index 1 with value 10.
    loop.Tick(kFrame);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), std::make_pair(1, 10));

    // Two that have already finished: the lower index wins, at once.
    Task<int> finished = WhenAny(ValueAfter(4, 0), ValueAfter(0, 1), ValueAfter(0, 2));
    EXPECT_EQ(finished.Result(), 1);
}

TEST(WhenAny, AWinnerThatFailedFailsIt) {
    MainLoop loop;
    Task<int> any = WhenAny(FailAfter(1), ValueAfter(2, 0));
    loop.Tick(kFrame);
    EXPECT_TRUE(any.IsFaulted());
    EXPECT_THROW(any.Result(), std::runtime_error);

    // The exception is stored in the returned task and comes out at Result(), not at this call.
    Task<int> none = WhenAny(std::vector<Task<>>{});
    EXPECT_THROW(none.Result(), std::invalid_argument);
}

TEST(WhenAny, LosersRunOnWhileItLivesAndDieWithIt) {
    MainLoop loop;
    Counted::alive = 0;
    Task<int> any = WhenAny(ValueAfter(1, 1), ValueAfter(5, 5), ValueAfter(9, 9));
    loop.Tick(kFrame);
    EXPECT_EQ(any.Result(), 0);
    // The winner's body has returned and dropped its Counted; the tasks of 5 and 9 frames still
    // hold theirs.
    EXPECT_EQ(Counted::alive, 2);
    any.Kill();
    EXPECT_EQ(Counted::alive, 0);
}

// The loss screen's wait: whichever of three outcomes comes first.
Task<std::string> AwaitOutcome(TaskCompletionSource<> restart, TaskCompletionSource<> reward,
                               TaskCompletionSource<bool> abort) {
    const int winner = co_await WhenAny(restart.Task(), reward.Task(), abort.Task());
    // Indexed by the winner, so the order must match the arguments of WhenAny above.
    static const char* names[] = {"restart", "reward", "abort"};
    co_return names[winner];
}

TEST(WhenAny, FirstOfSeveralCallbacks) {
    MainLoop loop;
    TaskCompletionSource<> restart;
    TaskCompletionSource<> reward;
    TaskCompletionSource<bool> abort;
    Task<std::string> outcome = AwaitOutcome(restart, reward, abort);
    loop.Tick(kFrame);
    // Neither source was set when the wait began, so the one set first wins, even though reward
    // has the lower index.
    abort.SetResult(true);
    reward.SetResult();
    loop.Tick(kFrame);
    EXPECT_EQ(outcome.Result(), "abort");
}

} // namespace
} // namespace kit::WhenAny_test
