/*
 * Checks what a task group does with the tasks handed to it: it drops finished ones, destroys the
 * frames of running ones when it goes, and reports faults but not cancellations. Frame destruction
 * is observed through a live-object counter held in a coroutine, and reports through a temporary
 * unobserved-exception handler.
 */
#include "kit/tasks/TaskGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace kit::TaskGroup_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

Task<> Patrol(int frames, int& laps) {
    // Lives in the coroutine frame, so the alive count drops when the task finishes or its frame
    // is destroyed.
    Counted held;
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        ++laps;
    }
}

Task<> FailAfter(int frames) {
    co_await DelayFrame(frames);
    throw std::runtime_error("broken path");
}

Task<> CanceledAfter(int frames) {
    co_await DelayFrame(frames);
    throw OperationCanceledException();
}

// The handler captures this, so the destructor must put the previous one back before the reports
// are gone. Declare a Spy before the group, so that it outlives the group.
struct Spy {
    std::vector<std::string> reports;
    TaskScheduler::UnobservedExceptionHandler previous;
    Spy() {
        previous = TaskScheduler::SetUnobservedExceptionHandler(
            [this](std::exception_ptr, const std::string& name) { reports.push_back(name); });
    }
    ~Spy() { TaskScheduler::SetUnobservedExceptionHandler(std::move(previous)); }
};

TEST(TaskGroup, KillsWhatIsStillRunningWhenItsOwnerGoes) {
    MainLoop loop;
    Counted::alive = 0;
    int laps = 0;
    {
        TaskGroup group;
        group.Run(Patrol(2, laps), "short patrol");
        group.Run(Patrol(100, laps), "long patrol");
        EXPECT_EQ(group.Count(), 2u);
        EXPECT_EQ(group.Names(), (std::vector<std::string>{"short patrol", "long patrol"}));
        loop.Run(3, kFrame);
        EXPECT_EQ(group.Count(), 1u); // finished tasks leave the group
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(TaskScheduler::Current().ListTasks().at(0).name, "long patrol");
        // Adopting a pending coroutine detaches it, which is what marks it self-owned.
        EXPECT_TRUE(TaskScheduler::Current().ListTasks().at(0).detached);
    }
    EXPECT_EQ(Counted::alive, 0);
    // Read after the group is gone: any lap added in the next three frames would mean a killed
    // frame had resumed.
    const int lapsAtKill = laps;
    loop.Run(3, kFrame);
    EXPECT_EQ(laps, lapsAtKill);
    EXPECT_EQ(TaskScheduler::Current().TaskCount(), 0u);
}

TEST(TaskGroup, ReportsFaultsAndDropsCancellations) {
    MainLoop loop;
    Spy spy;
    TaskGroup group;
    group.Run(FailAfter(1), "refresh offers");
    group.Run(CanceledAfter(1), "intro");
    group.Run(FailAfter(0), "already broken");
    loop.Run(2, kFrame);
    EXPECT_EQ(spy.reports, (std::vector<std::string>{"refresh offers", "already broken"}));
    EXPECT_EQ(group.Count(), 0u);
}

TEST(TaskGroup, HoldsCompletionSourceTasksWithoutKillingTheSource) {
    MainLoop loop;
    Spy spy;
    TaskCompletionSource<int> source;
    {
        TaskGroup group;
        group.Run(source.Task(), "answer");
        EXPECT_EQ(group.Count(), 1u);
    }
    // The dead group only stopped listening. The source was still pending, so this completes it
    // normally rather than throwing.
    source.SetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_TRUE(spy.reports.empty()); // the group had let go

    TaskGroup group;
    // Nobody has read the error yet, so Adopt still counts it as unobserved and reports it without
    // listening.
    group.Run(source.Task()); // already faulted: reported at once
    EXPECT_EQ(spy.reports.size(), 1u);
}

} // namespace
} // namespace kit::TaskGroup_test
