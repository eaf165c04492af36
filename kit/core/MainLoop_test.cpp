/*
 * Drives real loops with chosen frame times and checks phase order, hook lifetime, fixed-step
 * counts, time values, the log's frame stamp, nesting and services. Each test builds its own loop
 * on the stack and steps it by hand, so none waits for real time.
 */
#include "kit/core/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/Log.h"

namespace kit::MainLoop_test {
namespace {

// Records the order in which hooks fire. The callbacks keep a pointer to this object, so it must
// stay where it was built. The hooks are declared after calls and so are destroyed before the list
// they write to.
struct PhaseRecorder {
    std::vector<std::string> calls;
    std::vector<PhaseHook> hooks;

    explicit PhaseRecorder(MainLoop& loop) {
        // The registration order differs from the running order, so the expected sequence can only
        // come from the phases and order values.
        hooks.push_back(loop.AddHook(Phase::EndOfFrame, 0, [this] { calls.push_back("end"); }));
        hooks.push_back(loop.AddHook(Phase::LateUpdate, 0, [this] { calls.push_back("late"); }));
        hooks.push_back(loop.AddHook(Phase::Update, PhaseOrder::Tweens, [this] { calls.push_back("tweens"); }));
        hooks.push_back(loop.AddHook(Phase::Update, PhaseOrder::Components, [this] { calls.push_back("update"); }));
        hooks.push_back(loop.AddHook(Phase::Update, PhaseOrder::Tasks, [this] { calls.push_back("tasks"); }));
        hooks.push_back(loop.AddHook(Phase::FixedUpdate, PhaseOrder::Physics, [this] { calls.push_back("physics"); }));
        hooks.push_back(loop.AddHook(Phase::FixedUpdate, PhaseOrder::Components, [this] { calls.push_back("fixed"); }));
    }
};

TEST(MainLoop, PhasesRunInFrameOrder) {
    MainLoop loop;
    PhaseRecorder rec(loop);
    loop.Tick(0.045f); // two fixed steps, remainder 0.005

    std::vector<std::string> expected{"fixed", "physics", "fixed", "physics", "update", "tasks", "tweens", "late", "end"};
    EXPECT_EQ(rec.calls, expected);
}

TEST(MainLoop, HookAddedDuringPassRunsNextPassAndResetHookIsSkipped) {
    MainLoop loop;
    std::vector<std::string> calls;
    PhaseHook late;
    PhaseHook second;
    // The callback uses late and second by reference, so both must be declared before it. The hook
    // put into second below has the same order and a later sequence, so its turn comes after this
    // one.
    PhaseHook first = loop.AddHook(Phase::Update, 0, [&] {
        calls.push_back("first");
        if (!late.Active()) {
            late = loop.AddHook(Phase::Update, 0, [&] { calls.push_back("late-added"); });
        }
        second.Reset();
    });
    second = loop.AddHook(Phase::Update, 0, [&] { calls.push_back("second"); });

    loop.Tick(0.016f);
    // second was in this pass's snapshot but is dead by its turn, and late-added joined the list
    // after the snapshot was taken.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    loop.Tick(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late-added"}));
}

TEST(MainLoop, DestroyedHookNoLongerRuns) {
    MainLoop loop;
    int count = 0;
    {
        PhaseHook hook = loop.AddHook(Phase::Update, 0, [&] { ++count; });
        loop.Tick(0.01f);
    }
    loop.Tick(0.01f);
    EXPECT_EQ(count, 1);
}

struct FixedStepCase {
    const char* name;
    float timeScale;
    std::vector<float> frames;
    std::vector<int> expectedSteps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const FixedStepCase& c, std::ostream* os) { *os << c.name; }

class FixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, CountPerFrame) {
    const auto& c = GetParam();
    MainLoop loop;
    loop.GetTime().timeScale = c.timeScale;
    int steps = 0;
    PhaseHook hook = loop.AddHook(Phase::FixedUpdate, 0, [&] { ++steps; });
    std::vector<int> perFrame;
    for (float dt : c.frames) {
        steps = 0;
        loop.Tick(dt);
        perFrame.push_back(steps);
    }
    EXPECT_EQ(perFrame, c.expectedSteps);
}

// In SixtyFps the first frame brings 0.0167, too little for a step; the second reaches 0.0333,
// takes one step and carries 0.0133, and after six frames 0.1 has given five steps. LongFrame
// carries 0.01 into 1.01, which makes 50 steps and leaves 0.01 for the last frame. In TimeScaleTwo
// the final 0.015 counts as 0.03: one step, with 0.01 left over. The case names become part of the
// test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    MainLoop, FixedSteps,
    ::testing::Values(
        FixedStepCase{"SixtyFps", 1.0f, {1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 60.0f},
                      {0, 1, 1, 1, 1, 1}},
        FixedStepCase{"ExactSteps", 1.0f, {0.02f, 0.02f, 0.02f, 0.04f}, {1, 1, 1, 2}},
        FixedStepCase{"LongFrame", 1.0f, {0.01f, 1.0f, 0.01f}, {0, 50, 1}},
        FixedStepCase{"TimeScaleZero", 0.0f, {0.02f, 0.5f, 1.0f}, {0, 0, 0}},
        FixedStepCase{"TimeScaleTwo", 2.0f, {0.01f, 0.01f, 0.02f, 0.015f}, {1, 1, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainLoop, TimeAfterFixedFrames) {
    MainLoop loop;
    loop.GetTime().timeScale = 0.5f;
    double fixedTimeSeen = -1;
    float fixedDeltaSeen = -1;
    // At half scale a frame adds 0.01, so this runs on every second frame and sees the step's
    // delta of 0.02, not the frame's 0.01.
    PhaseHook hook = loop.AddHook(Phase::FixedUpdate, 0, [&] {
        fixedTimeSeen = loop.GetTime().time;
        fixedDeltaSeen = loop.GetTime().deltaTime;
        EXPECT_TRUE(loop.GetTime().inFixedTimeStep);
    });
    loop.Run(100, 0.02f);

    const auto& t = loop.GetTime();
    EXPECT_EQ(t.frameCount, 100);
    EXPECT_NEAR(t.unscaledTime, 2.0, 1e-5);
    EXPECT_NEAR(t.time, 1.0, 1e-5);
    EXPECT_NEAR(t.realtimeSinceStartup, 2.0, 1e-5);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.01f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.02f);
    EXPECT_FALSE(t.inFixedTimeStep);
    EXPECT_NEAR(t.fixedTime, 1.0, 1e-5); // 50 steps of 0.02 scaled seconds
    EXPECT_NEAR(fixedTimeSeen, 1.0, 1e-5);
    EXPECT_FLOAT_EQ(fixedDeltaSeen, 0.02f);
}

TEST(MainLoop, InjectedClockDrivesRealtime) {
    struct FakeClock : IClock {
        double now = 1000.0;
        double Now() const override { return now; }
    } clock;
    MainLoop loop;
    // Set at real time 0 with Now() at 1000, so the origin is 1000 and 1003.5 reads as 3.5.
    // unscaledTime still follows dt.
    loop.SetClock(&clock);
    clock.now += 3.5;
    loop.Tick(0.016f);
    EXPECT_DOUBLE_EQ(loop.GetTime().realtimeSinceStartup, 3.5);
    EXPECT_NEAR(loop.GetTime().unscaledTime, 0.016, 1e-6);
}

TEST(MainLoop, LogEntriesCarryFrameNumber) {
    MainLoop loop;
    LogCapture capture;
    PhaseHook hook = loop.AddHook(Phase::Update, 0, [&loop] {
        if (loop.GetTime().frameCount == 3) {
            Log::Warning("third frame");
        }
    });
    loop.Run(4, 0.016f);
    // No frame is running now, but the count stays at 4 until the next Tick.
    Log::Error("after");

    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].frame, 3);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Entries()[0].message, "third frame");
    EXPECT_EQ(capture.Entries()[1].frame, 4);
    EXPECT_EQ(Log::Format(capture.Entries()[1]), "[4] ERROR after");
}

TEST(MainLoop, CurrentFollowsNestedEngines) {
    MainLoop outer;
    {
        // Its destructor makes outer the current loop again.
        MainLoop inner;
        EXPECT_EQ(MainLoop::Current(), &inner);
    }
    EXPECT_EQ(MainLoop::Current(), &outer);
}

} // namespace
} // namespace kit::MainLoop_test

namespace kit::MainLoop_test {
namespace {

// Counts its updates through a hook of its own, so the loop drives it without further calls.
// destroyed is static so that it can be read once the instance is gone, and a test must zero it
// first.
struct CountingService : LoopService {
    explicit CountingService(MainLoop& loop) : hook(loop.AddHook(Phase::Update, 0, [this] { ++updates; })) {}
    ~CountingService() override { ++destroyed; }
    PhaseHook hook;
    int updates = 0;
    static inline int destroyed = 0;
};

TEST(MainLoop, ServiceIsCreatedOncePerLoopAndDiesWithIt) {
    CountingService::destroyed = 0;
    {
        MainLoop loop;
        EXPECT_EQ(loop.FindService<CountingService>(), nullptr);
        auto& a = loop.Service<CountingService>();
        auto& b = loop.Service<CountingService>();
        EXPECT_EQ(&a, &b);
        loop.Run(3, 0.016f);
        EXPECT_EQ(a.updates, 3);
    }
    EXPECT_EQ(CountingService::destroyed, 1);
}

} // namespace
} // namespace kit::MainLoop_test
