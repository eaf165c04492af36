/*
 * Checks token renewal and cancellation, the real-time timer, tasks made from streams and callback
 * lists, and calls made on a condition. Tests with timers or tasks create an engine and advance it
 * by a set number of frames before they look at the result.
 */
#include "game/core/util/tasks/TasksUtil.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "game/core/util/collections/MaybeExtensionsCallbacks.h"
#include "game/core/util/tasks/ActionUtil.h"
#include "game/core/util/tasks/AsyncTaskExtensions.h"
#include "kit/core/Log.h"
#include "kit/reactive/Subject.h"

namespace Game::Core::TasksUtil_test {
namespace {

// Has to match the text logged by CancelAndDispose word for word, as the log entries are searched
// for it.
constexpr const char* DisposedWarning =
    "System.Threading.CancellationTokenSource: The cancellation token is already disposed";

TEST(TasksUtil, RefreshAndCancelTokens) {
    kit::LogCapture log;
    std::optional<kit::CancellationTokenSource> source;
    TasksUtil::CancelToken(source); // nothing held
    EXPECT_EQ(log.Entries().size(), 0u);

    // This refresh finds the variable empty and just stores a source. The next one cancels that
    // source, which is why first ends up cancelled and second does not.
    kit::CancellationToken first = TasksUtil::RefreshToken(source);
    kit::CancellationToken second = TasksUtil::RefreshToken(source);
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());

    TasksUtil::CancelToken(source);
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_EQ(log.Entries().size(), 0u);
    TasksUtil::CancelToken(source); // the variable kept the disposed source
    EXPECT_EQ(log.CountContaining(DisposedWarning), 1u);

    // The variable still holds the disposed source, so refreshing logs a second warning before the
    // new source takes its place.
    kit::CancellationToken fresh = TasksUtil::RefreshToken(source);
    EXPECT_EQ(log.CountContaining(DisposedWarning), 2u);
    EXPECT_FALSE(fresh.IsCancellationRequested());
}

TEST(TasksUtil, TimerCallsBackAfterWallTimeUnlessCancelled) {
    engine::Engine engine;
    int called = 0;
    TasksUtil::Timer(1.0f, [&] { ++called; });
    kit::CancellationTokenSource cancelled;
    TasksUtil::Timer(
        1.0f, [&] { called += 100; }, cancelled.Token());
    // 30 frames of 1/60 s make half a second, short of both one-second timers.
    engine.Run(30, 1.0f / 60.0f);
    cancelled.Cancel();
    EXPECT_EQ(called, 0);
    // 61 frames in all make about 1.017 s, one frame past the mark, which leaves room for rounding
    // in the float steps.
    engine.Run(31, 1.0f / 60.0f);
    // The cancelled timer would have added 100, so a 1 shows that the other one fired, and just
    // once.
    EXPECT_EQ(called, 1);
}

TEST(AsyncTaskExtensions, WithTokenEndsWithTheStreamsLastValue) {
    engine::Engine engine;
    kit::Subject<int> stream;
    kit::CancellationTokenSource source;
    auto task = AsyncTaskExtensions::WithToken(stream, source.Token());
    stream.OnNext(1);
    stream.OnNext(2);
    stream.OnCompleted();
    engine.Run(2, 0.1f);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 2);

    // Both tasks share one token, which is cancelled only after the first has ended with its
    // value. This stream never completes, so cancellation is what ends the second.
    kit::Subject<int> silent;
    auto cancelled = AsyncTaskExtensions::WithToken(silent, source.Token());
    source.Cancel();
    engine.Run(2, 0.1f);
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST(ActionUtil, SafeInvokeAndAwaitCall) {
    engine::Engine engine;
    std::function<void(int)> none;
    ActionUtil::SafeInvoke(none, 3); // nothing to call
    int heard = 0;
    std::function<void(int)> some = [&](int v) { heard += v; };
    ActionUtil::SafeInvoke(some, 3);
    EXPECT_EQ(heard, 3);
    // A typed null pointer, because a bare nullptr would give the template no argument types to
    // deduce.
    const CallbackList<>* missing = nullptr;
    ActionUtil::SafeInvoke(missing);

    CallbackList<int> fired;
    auto first = ActionUtil::AwaitCall(fired);
    fired.Invoke(7);
    // The handler runs again here, but TrySetResult finds the result already set, so the 7 stays.
    fired.Invoke(8);
    engine.Run(1, 0.1f);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.Result(), 7); // the first firing only
    EXPECT_EQ(fired.Count(), 1u); // the handler stays

    CallbackList<> never;
    auto pending = ActionUtil::AwaitCall(never);
    engine.Run(5, 0.1f);
    EXPECT_FALSE(pending.IsCompleted());
}

TEST(MaybeExtensions, MayCallsWhenThereIsSomething) {
    int calls = 0;
    auto count = [&] { ++calls; };
    const int value = 5;
    const int* nothing = nullptr;
    EXPECT_TRUE(MaybeExtensions::May(true, count));
    EXPECT_FALSE(MaybeExtensions::May(false, count));
    EXPECT_TRUE(MaybeExtensions::May(&value, count));
    EXPECT_FALSE(MaybeExtensions::May(nothing, count));
    // One call came from the true flag and one from the non-null pointer.
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Game::Core::TasksUtil_test
