/*
 * Exercises a task's whole life as its owner and its awaiter see it: eager start, result, fault,
 * cancellation, killing, naming and forgetting. Most tests create a MainLoop first, start small
 * coroutines, tick the loop by hand and check the state between ticks. The order matters, because
 * a completion or cancellation reaches its awaiter only at a later scheduler pass, so a check
 * placed before the tick expects the old state. Errors nobody reads are observed through the
 * process-wide unobserved handler or through captured log output.
 */
#include "kit/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace kit::Task_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Kept as a local in a coroutine, it shows whether that coroutine's frame still exists: alive
// drops back only when the frame is destroyed. Copies count too, so the total stays balanced. The
// counter is shared by the whole process, hence the reset at the start of each test that uses it.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

// Records every unobserved error for the duration of a test.
struct UnobservedSpy {
    std::vector<std::string> reports;
    TaskScheduler::UnobservedExceptionHandler previous;
    UnobservedSpy() {
        // The handler captures this, so the spy must stay at one address and be destroyed before
        // another thread of tests reports an error.
        previous = TaskScheduler::SetUnobservedExceptionHandler([this](std::exception_ptr error, const std::string& name) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                reports.push_back(name + ": " + e.what());
            }
        });
    }
    // The handler is process-wide and points into this object, so the earlier one has to be put
    // back before the object goes away.
    ~UnobservedSpy() { TaskScheduler::SetUnobservedExceptionHandler(std::move(previous)); }
};

Task<int> Immediate(int value) { co_return value; }

Task<int> AfterFrames(int frames, int value, std::vector<std::string>* trace = nullptr) {
    if (trace) {
        trace->push_back("started");
    }
    co_await DelayFrame(frames);
    if (trace) {
        trace->push_back("resumed");
    }
    co_return value;
}

// With 0 frames the throw comes before any suspension, so the caller receives a task that has
// already faulted. With 1 or more the error appears only once the loop has ticked.
Task<int> Failing(int frames) {
    if (frames > 0) {
        co_await DelayFrame(frames);
    }
    throw std::runtime_error("boom");
}

Task<> CanceledAfter(int frames) {
    co_await DelayFrame(frames);
    throw OperationCanceledException();
}

// Turns each outcome of the inner task into text. The cancellation handler stands first so that a
// general handler for std::exception can't claim a cancellation.
Task<std::string> Awaiting(Task<int> inner) {
    try {
        const int value = co_await inner;
        co_return "value " + std::to_string(value);
    } catch (const OperationCanceledException&) {
        co_return std::string("canceled");
    } catch (const std::exception& e) {
        co_return std::string("error ") + e.what();
    }
}

TEST(Task, StartsEagerlyAndRunsUpToItsFirstRealWait) {
    MainLoop loop;
    std::vector<std::string> trace;
    Task<int> task = AfterFrames(1, 7, &trace);
    EXPECT_EQ(trace, std::vector<std::string>{"started"});
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Asking a pending task for its result throws at once; it neither blocks nor ticks the loop.
    EXPECT_THROW(task.Result(), std::logic_error);

    Task<int> done = Immediate(3);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(done.Result(), 3);

    loop.Tick(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_EQ(task.Result(), 7);
}

// Holds a factory rather than a task: tasks are move-only and start when called, while the cases
// are built before any test has made its loop.
struct OutcomeCase {
    const char* name;
    std::function<Task<int>()> make;
    TaskStatus status;
    std::string awaiterSees;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class TaskOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// Runs each case twice with a fresh task, first through an awaiter to see what co_await delivers,
// then directly to see the status. Three ticks are ample, as no case waits longer than one frame.
TEST_P(TaskOutcome, ReachesTheAwaiter) {
    const auto& c = GetParam();
    MainLoop loop;
    Task<std::string> outer = Awaiting(c.make());
    loop.Run(3, kFrame);
    EXPECT_EQ(outer.Result(), c.awaiterSees);

    Task<int> direct = c.make();
    loop.Run(3, kFrame);
    EXPECT_EQ(direct.Status(), c.status);
    (void)direct.Exception();
}

// The child's cancellation comes out of co_await as an exception and leaves this body too, which
// makes this task Canceled rather than Faulted. The co_return is never reached.
Task<int> CanceledInt() {
    co_await CanceledAfter(1);
    co_return 0;
}

INSTANTIATE_TEST_SUITE_P(
    Task, TaskOutcome,
    ::testing::Values(OutcomeCase{"Result", [] { return AfterFrames(1, 5); }, TaskStatus::Succeeded, "value 5"},
                      OutcomeCase{"ImmediateResult", [] { return Immediate(9); }, TaskStatus::Succeeded, "value 9"},
                      OutcomeCase{"Exception", [] { return Failing(1); }, TaskStatus::Faulted, "error boom"},
                      OutcomeCase{"ImmediateException", [] { return Failing(0); }, TaskStatus::Faulted, "error boom"},
                      OutcomeCase{"Cancellation", [] { return CanceledInt(); }, TaskStatus::Canceled, "canceled"},
                      OutcomeCase{"FromResult", [] { return Task<int>::FromResult(4); }, TaskStatus::Succeeded,
                                  "value 4"},
                      OutcomeCase{"FromCanceled", [] { return Task<int>::FromCanceled(); }, TaskStatus::Canceled,
                                  "canceled"}),
    [](const auto& info) { return std::string(info.param.name); });

Task<> HoldCounted(int frames, bool* finished) {
    Counted held;
    co_await DelayFrame(frames);
    *finished = true;
}

// Takes the task by reference so that the test remains its owner and can kill it while this
// coroutine is waiting on it.
Task<int> AwaitKilled(Task<>& inner) {
    try {
        co_await inner;
    } catch (const OperationCanceledException&) {
        co_return -1;
    }
    co_return 1;
}

TEST(Task, DroppingARunningTaskKillsItsFrame) {
    MainLoop loop;
    Counted::alive = 0;
    bool finished = false;
    {
        Task<> task = HoldCounted(5, &finished);
        loop.Tick(kFrame);
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 1u);
    }
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
    // Ten ticks go well past the five-frame delay, so a wait left behind by the killed task would
    // have shown itself here.
    loop.Run(10, kFrame);
    EXPECT_FALSE(finished);

    // Assigning over a task kills the old one; whoever awaited it sees a cancellation.
    Task<> victim = HoldCounted(5, &finished);
    Task<int> watcher = AwaitKilled(victim);
    // The old frame dies within the assignment, so the count is 0 before any tick, but the watcher
    // learns of it only at the next scheduler pass.
    victim = Task<>::CompletedTask();
    EXPECT_EQ(Counted::alive, 0);
    loop.Tick(kFrame);
    EXPECT_EQ(watcher.Result(), -1);
}

TEST(Task, IsMoveOnlyAndAMovedTaskKeepsRunning) {
    static_assert(!std::is_copy_constructible_v<Task<int>>);
    MainLoop loop;
    Task<int> first = AfterFrames(1, 11);
    Task<int> second = std::move(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_THROW((void)first.Status(), std::logic_error);
    loop.Tick(kFrame);
    EXPECT_EQ(second.Result(), 11);
}

Task<> NamedWork(TaskCompletionSource<> gate) {
    co_await gate.Task();
    co_await NextFrame();
}

TEST(Task, LiveTasksCanBeNamedAndListed) {
    MainLoop loop;
    TaskCompletionSource<> gate;
    Task<> a = NamedWork(gate).SetName("load level");
    Task<int> b = AfterFrames(3, 0);
    b.SetName("intro");

    auto list = TaskScheduler::Current().ListTasks();
    // Stops the test here if entries are missing, since the lines below index the list. It is
    // ordered oldest first, which puts a at 0 and b at 1.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0].name, "load level");
    EXPECT_EQ(list[0].waitingOn, "Task");
    EXPECT_EQ(list[1].name, "intro");
    EXPECT_EQ(list[1].waitingOn, "DelayFrame");

    gate.SetResult();
    // The tick resumes a from the ready queue, and a then parks in a new NextFrame wait that is
    // still pending when the tick ends.
    loop.Tick(kFrame);
    list = TaskScheduler::Current().ListTasks();
    EXPECT_EQ(list[0].waitingOn, "NextFrame");
    loop.Run(3, kFrame);
    for (const auto& info : TaskScheduler::Current().ListTasks()) {
        EXPECT_NE(info.status, TaskStatus::Pending) << info.name;
    }
}

TEST(Task, ForgottenFaultGoesToTheUnobservedHandlerOnce) {
    MainLoop loop;
    UnobservedSpy spy;
    Failing(1).SetName("shop refresh").Forget();
    // Faults during the call itself, so its report is there before the first tick and ahead of the
    // older task's, which must wait a frame. Having no name, it reads ": boom". The cancelled task
    // below adds no report.
    Failing(0).Forget();
    CanceledAfter(1).Forget();
    EXPECT_EQ(spy.reports, std::vector<std::string>{": boom"});
    loop.Run(3, kFrame);
    EXPECT_EQ(spy.reports, (std::vector<std::string>{": boom", "shop refresh: boom"}));
}

TEST(Task, DefaultUnobservedHandlerWritesTheEngineLog) {
    MainLoop loop;
    LogCapture capture;
    Failing(0).SetName("save").Forget();
    {
        Task<int> dropped = Failing(0); // faulted and never looked at
    }
    Task<int> seen = Failing(0);
    EXPECT_THROW(seen.Result(), std::runtime_error);
    // One error comes from the forgotten task and one from the dropped task. The third fault was
    // read through Result(), so it adds none.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Unobserved task exception in \"save\": boom"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Unobserved task exception: boom"));
}

// The flag is declared outside the loop's scope because the forgotten task's frame keeps a pointer
// to it until the loop's destruction kills that frame.
TEST(Task, ForgottenTaskRunsOnAndDiesWithTheLoop) {
    Counted::alive = 0;
    bool finished = false;
    {
        MainLoop loop;
        HoldCounted(2, &finished).Forget();
        loop.Run(2, kFrame);
        EXPECT_TRUE(finished);
        EXPECT_EQ(Counted::alive, 0);
        EXPECT_EQ(TaskScheduler::Current().TaskCount(), 0u);

        finished = false;
        HoldCounted(100, &finished).Forget();
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(finished);
}

// Only cancellation becomes an empty optional; other exceptions still pass through and fault this
// task.
Task<std::optional<int>> Suppressed(Task<int> inner) { co_return co_await std::move(inner).SuppressCancellationThrow(); }

TEST(Task, SuppressedCancellationComesBackAsNoValue) {
    MainLoop loop;
    Task<std::optional<int>> canceled = Suppressed(CanceledInt());
    Task<std::optional<int>> value = Suppressed(AfterFrames(1, 8));
    Task<std::optional<int>> faulted = Suppressed(Failing(1));
    loop.Run(2, kFrame);
    EXPECT_EQ(canceled.Result(), std::nullopt);
    EXPECT_EQ(value.Result(), std::optional<int>(8));
    EXPECT_THROW(faulted.Result(), std::runtime_error);
}

// A decision loop that keeps restarting work through an external cancellation,
// as a squad coordinator does: work that ends at once must not make it spin.
struct Coordinator {
    CancellationTokenSource cts;
    std::vector<int64_t> decisions;
    bool paused = true;
    TaskCompletionSource<> running;

    Task<> Work() {
        if (paused) {
            co_return;
        }
        co_await running.Task();
    }

    // Decide and AwaitWork call each other, and a forgotten task runs at once up to its first
    // suspension. If awaiting finished work continued inline, the pair would recurse without end;
    // because the await suspends, there is one decision per frame.
    Task<> AwaitWork(Task<> work) {
        const bool canceled = co_await std::move(work).AttachExternalCancellation(cts.Token()).SuppressCancellationThrow();
        if (!canceled) {
            Decide();
        }
    }

    void Decide() {
        decisions.push_back(MainLoop::Require().GetTime().frameCount);
        AwaitWork(Work()).Forget();
    }
};

TEST(Task, ExternalCancellationNeverResumesInsideTheStartingCall) {
    MainLoop loop;
    Coordinator coordinator;
    coordinator.Decide();
    EXPECT_EQ(coordinator.decisions, std::vector<int64_t>{0});
    loop.Run(3, kFrame);
    // Frame 0 is the decision made before the first tick; each of the three ticks then adds
    // exactly one.
    EXPECT_EQ(coordinator.decisions, (std::vector<int64_t>{0, 1, 2, 3}));

    coordinator.paused = false;
    loop.Tick(kFrame); // decided on frame 4, now waiting on running work
    loop.Run(2, kFrame);
    // Five decisions are those of frames 0 to 4. Frames 5 and 6 add none, as the work now waits on
    // running.
    EXPECT_EQ(coordinator.decisions.size(), 5u);
    coordinator.running.SetResult();
    loop.Tick(kFrame); // the work ends in frame 7's update...
    EXPECT_EQ(coordinator.decisions.size(), 5u);
    loop.Tick(kFrame); // ...and the coordinator hears of it on the next update pass
    EXPECT_EQ(coordinator.decisions.back(), 8);

    // The work started on frame 8 ended at once, because running is already set, and its awaiter
    // would decide again on frame 9. Cancelling before that tick makes the await yield true, which
    // ends the loop.
    coordinator.cts.Cancel();
    loop.Run(3, kFrame);
    EXPECT_EQ(coordinator.decisions.back(), 8);
}

Task<std::string> AwaitWithToken(Task<int>& inner, CancellationToken token) {
    try {
        const int value = co_await inner.AttachExternalCancellation(token);
        co_return std::to_string(value);
    } catch (const OperationCanceledException& e) {
        co_return e.Token() == token ? "token" : "other";
    }
}

TEST(Task, ExternalCancellationStopsTheWaitNotTheTask) {
    MainLoop loop;
    CancellationTokenSource cts;
    Task<int> inner = AfterFrames(5, 3);
    Task<std::string> waiter = AwaitWithToken(inner, cts.Token());
    loop.Tick(kFrame);
    cts.Cancel();
    // Cancel() does not resume the waiter inside the call; it continues at the next scheduler
    // pass.
    EXPECT_FALSE(waiter.IsCompleted());
    loop.Tick(kFrame);
    EXPECT_EQ(waiter.Result(), "token");
    // Two ticks have passed, so five more take the inner task beyond its five-frame delay and show
    // that it outlived the cancelled wait.
    loop.Run(5, kFrame);
    EXPECT_EQ(inner.Result(), 3);
}

} // namespace
} // namespace kit::Task_test
