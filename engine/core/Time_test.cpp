/*
 * Runs an engine at double speed and reads the time from within a fixed step and after the frames.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine::Time_test {
namespace {

TEST(Time, ReadsTheRunningEngineInsideAndOutsideFixedSteps) {
    Engine engine;
    Time::SetTimeScale(2.0f);
    float fixedDelta = 0;
    bool sawFixed = false;
    PhaseHook hook = engine.AddHook(Phase::FixedUpdate, PhaseOrder::Components, [&] {
        fixedDelta = Time::deltaTime();
        sawFixed = Time::inFixedTimeStep();
    });
    engine.Run(3, 0.02f);

    EXPECT_TRUE(sawFixed);
    // Within a fixed step deltaTime gives the step, 0.02, not the scaled frame's 0.04.
    EXPECT_FLOAT_EQ(fixedDelta, 0.02f);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.04f);
    // Three frames of 0.02 at scale 2 make 0.12 of game time and 0.06 unscaled.
    EXPECT_NEAR(Time::time(), 0.12, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.06, 1e-6);
    EXPECT_NEAR(Time::fixedTime(), 0.12, 1e-6);

    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

} // namespace
} // namespace engine::Time_test
