/*
 * Checks WhenAll on coroutines that end after a chosen number of frames, with a MainLoop ticked by
 * hand so that each expectation can name the exact frame. The helpers return a value, fail, cancel
 * or just end. Counted shows whether their coroutine frames still exist. The last test nests
 * WhenAll inside a longer chain of waits and records the frame numbers it reaches. Each test
 * creates its MainLoop before any task, and the tasks go before the loop does.
 */
#include "kit/tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Waits.h"

namespace kit::WhenAll_test {
namespace {

// Step handed to every tick; the expectations below are in frames, not seconds.
constexpr float kFrame = 1.0f / 60.0f;

struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

Task<int> ValueAfter(int frames, int value, std::vector<int>* finished = nullptr) {
    // Lives in the coroutine frame, so Counted::alive goes up when the body starts and down when
    // it returns or is killed halfway.
    Counted held;
    // With 0 frames the body never suspends, which gives the tests a task that has already
    // finished.
    if (frames > 0) {
        co_await DelayFrame(frames);
    }
    if (finished) {
        finished->push_back(value);
    }
    co_return value;
}

Task<> FailAfter(int frames, std::string message) {
    co_await DelayFrame(frames);
    throw std::runtime_error(message);
}

Task<> CancelAfter(int frames) {
    co_await DelayFrame(frames);
    throw OperationCanceledException();
}

Task<> Nothing(int frames) {
    co_await DelayFrame(frames);
}

TEST(WhenAll, EndsWhenTheLastEndsWithResultsInArgumentOrder) {
    MainLoop loop;
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(3, 30));
    tasks.push_back(ValueAfter(1, 10));
    tasks.push_back(ValueAfter(0, 0));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    // Two ticks end the tasks of 0 and 1 frames; the one of 3 frames holds the whole back until
    // the next tick.
    loop.Run(2, kFrame);
    EXPECT_FALSE(all.IsCompleted());
    loop.Tick(kFrame);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{30, 10, 0}));

    Task<std::tuple<int, int>> pair = WhenAll(ValueAfter(0, 1), ValueAfter(0, 2));
    EXPECT_EQ(pair.Result(), std::make_tuple(1, 2)); // all finished: finished at once
}

TEST(WhenAll, WaitsForEveryTaskThenRethrowsTheFirstFailureInArgumentOrder) {
    MainLoop loop;
    std::vector<int> finished;
    // The cancellation comes first in both time and argument order, yet a fault outranks it.
    // "third" fails in frame 2 and "second" in frame 3, but argument order decides, so "second" is
    // rethrown.
    Task<> all = WhenAll(CancelAfter(1), FailAfter(3, "second"), FailAfter(2, "third"), ValueAfter(4, 4, &finished));
    loop.Run(3, kFrame);
    EXPECT_FALSE(all.IsCompleted()); // the failures do not stop the wait for the rest
    loop.Tick(kFrame);
    EXPECT_EQ(finished, std::vector<int>{4});
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "second");
    }

    // With no fault among the tasks, the cancellation is what comes out.
    Task<> canceled = WhenAll(Nothing(1), CancelAfter(1));
    loop.Tick(kFrame);
    EXPECT_TRUE(canceled.IsCanceled());
}

TEST(WhenAll, EmptyIsFinishedAtOnce) {
    MainLoop loop;
    Task<> none = WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    // No arguments selects the variadic overload that returns Task<>, through its sizeof...(Ts) ==
    // 0 clause.
    Task<> noArgs = WhenAll();
    EXPECT_TRUE(noArgs.IsCompletedSuccessfully());
}

TEST(WhenAll, DroppingItKillsTheTasksItOwns) {
    MainLoop loop;
    // The counter is static and outlives a test, so it is reset here.
    Counted::alive = 0;
    std::vector<int> finished;
    {
        auto all = WhenAll(ValueAfter(5, 1, &finished), ValueAfter(6, 2, &finished));
        loop.Tick(kFrame);
        EXPECT_EQ(Counted::alive, 2);
    }
    EXPECT_EQ(Counted::alive, 0);
    // Ten ticks go past both delays (5 and 6), so a task still running would have written to
    // `finished`.
    loop.Run(10, kFrame);
    EXPECT_TRUE(finished.empty());
}

// The start-up framework's shape: one watcher per source polls until the source
// is ready, waits a frame and tells its listeners; once all watchers are done,
// one more frame, then the after-all listeners.
struct StartupSource {
    bool ready = false;
};

// Both references are kept across suspensions, so the source and the list must outlive the task.
Task<> WatchSource(StartupSource& source, std::vector<int64_t>& toldAt) {
    std::function<bool()> ready = [&source] { return source.ready; };
    co_await WaitUntil(ready);
    co_await NextFrame();
    toldAt.push_back(MainLoop::Require().GetTime().frameCount);
}

Task<> WatchAll(std::vector<StartupSource>& sources, std::vector<int64_t>& toldAt, int64_t& allAt) {
    std::vector<Task<>> watchers;
    for (auto& source : sources) {
        watchers.push_back(WatchSource(source, toldAt));
    }
    co_await WhenAll(std::move(watchers));
    co_await NextFrame();
    allAt = MainLoop::Require().GetTime().frameCount;
}

TEST(WhenAll, StartupChainTakesOneFramePerStep) {
    MainLoop loop;
    std::vector<StartupSource> sources(2);
    sources[0].ready = true;
    sources[1].ready = true;
    std::vector<int64_t> toldAt;
    int64_t allAt = -1;
    Task<> startup = WatchAll(sources, toldAt, allAt); // between ticks, after frame 0
    // Ready sources pass WaitUntil at once: NextFrame brings both watchers to frame 1, and the
    // NextFrame after WhenAll leads to frame 2.
    loop.Run(3, kFrame);
    EXPECT_EQ(toldAt, (std::vector<int64_t>{1, 1}));
    EXPECT_EQ(allAt, 2);

    // A source finishing in frame 5 (seen by that frame's poll): told in 6, all in 7.
    std::vector<StartupSource> late(2);
    late[0].ready = true;
    toldAt.clear();
    allAt = -1;
    // Starts after frame 3, so the source that is ready is told in frame 4.
    Task<> second = WatchAll(late, toldAt, allAt);
    PhaseHook finisher = loop.AddHook(Phase::Update, PhaseOrder::Components, [&] {
        if (loop.GetTime().frameCount == 5) {
            late[1].ready = true;
        }
    });
    loop.Run(5, kFrame);
    EXPECT_EQ(toldAt, (std::vector<int64_t>{4, 6}));
    EXPECT_EQ(allAt, 7);
}

} // namespace
} // namespace kit::WhenAll_test
