/*
 * Checks that a completion source publishes its outcome at once while coroutines already waiting
 * on it resume only on a later loop tick. A small listener coroutine turns whatever it sees
 * (value, error or cancellation) into a log line, so each test can compare exact text and order.
 * Tasks need a current MainLoop to resume, so the tests create one first. The last tests cover the
 * callback bridge and move-only results.
 */
#include "kit/tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Waits.h"

namespace kit::TaskCompletionSource_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The name and task are taken by value so that they live in the coroutine frame across the
// suspension. The log is only referenced and must outlive the returned task.
Task<> Listen(std::string name, Task<int> task, std::vector<std::string>& log) {
    try {
        const int value = co_await task;
        log.push_back(name + " got " + std::to_string(value));
    } catch (const OperationCanceledException&) {
        log.push_back(name + " canceled");
    } catch (const std::exception& e) {
        log.push_back(name + " error " + e.what());
    }
}

TEST(TaskCompletionSource, CompletesAtOnceButAwaitersResumeFromTheScheduler) {
    MainLoop loop;
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<> first = Listen("first", source.Task(), log);
    Task<> second = Listen("second", source.Task(), log);
    Task<int> view = source.Task();
    EXPECT_EQ(view.Status(), TaskStatus::Pending);

    source.SetResult(12);
    EXPECT_TRUE(view.IsCompletedSuccessfully());
    EXPECT_EQ(view.Result(), 12);
    // Both listeners are merely queued here. The tick resumes them in the order they began
    // waiting, hence first before second.
    EXPECT_TRUE(log.empty());
    loop.Tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first got 12", "second got 12"}));

    // Awaiting a completed source continues at once.
    Task<> late = Listen("late", source.Task(), log);
    EXPECT_EQ(log.back(), "late got 12");
}

// One way to finish a source, the status it must leave, and the single line the listener must log.
struct EndCase {
    const char* name;
    std::function<void(TaskCompletionSource<int>&)> end;
    TaskStatus status;
    std::string seen;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TaskCompletionSourceEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(TaskCompletionSourceEnd, ReachesEveryAwaiterOnce) {
    const auto& c = GetParam();
    MainLoop loop;
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<> listener = Listen("l", source.Task(), log);
    c.end(source);
    EXPECT_EQ(source.Status(), c.status);
    // Whatever ended the task, later attempts must be refused: the Try forms return false and
    // SetResult throws. Comparing the whole log afterwards also catches a listener that was
    // resumed twice.
    EXPECT_FALSE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetResult(1), std::logic_error);
    loop.Tick(kFrame);
    EXPECT_EQ(log, std::vector<std::string>{c.seen});
}

INSTANTIATE_TEST_SUITE_P(
    TaskCompletionSource, TaskCompletionSourceEnd,
    ::testing::Values(
        EndCase{"Result", [](auto& s) { EXPECT_TRUE(s.TrySetResult(5)); }, TaskStatus::Succeeded, "l got 5"},
        EndCase{"Exception",
                [](auto& s) { s.SetException(std::make_exception_ptr(std::runtime_error("no network"))); },
                TaskStatus::Faulted, "l error no network"},
        EndCase{"CanceledException",
                [](auto& s) { s.SetException(std::make_exception_ptr(OperationCanceledException())); },
                TaskStatus::Canceled, "l canceled"},
        EndCase{"Canceled", [](auto& s) { s.SetCanceled(); }, TaskStatus::Canceled, "l canceled"}),
    [](const auto& info) { return std::string(info.param.name); });

// The usual bridge from a callback API: a copy of the source rides in the callback.
struct AdPlayer {
    std::function<void(bool)> onClosed;
    void Show(std::function<void(bool)> callback) { onClosed = std::move(callback); }
};

Task<bool> ShowAd(AdPlayer& player) {
    TaskCompletionSource<bool> closed;
    // The lambda is mutable because TrySetResult is not const. The Try form matters as well:
    // SetResult would throw std::logic_error if the player called back twice.
    player.Show([closed](bool rewarded) mutable { closed.TrySetResult(rewarded); });
    co_return co_await closed.Task();
}

TEST(TaskCompletionSource, TurnsACallbackIntoAnAwaitable) {
    MainLoop loop;
    AdPlayer player;
    Task<bool> ad = ShowAd(player);
    // Ticking alone cannot finish the ad; only the callback completes the source.
    loop.Run(3, kFrame);
    EXPECT_FALSE(ad.IsCompleted());
    player.onClosed(true);
    player.onClosed(false); // a second call changes nothing
    loop.Tick(kFrame);
    EXPECT_TRUE(ad.Result());
}

TEST(TaskCompletionSource, MoveOnlyResults) {
    MainLoop loop;
    TaskCompletionSource<std::unique_ptr<int>> source;
    // A unique_ptr cannot be copied, so this compiles only while SetResult moves the value all the
    // way into the shared state.
    source.SetResult(std::make_unique<int>(3));
    EXPECT_EQ(*source.Task().Result(), 3);
}

} // namespace
} // namespace kit::TaskCompletionSource_test
