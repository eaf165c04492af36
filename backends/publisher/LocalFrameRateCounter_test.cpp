/*
 * Drives the counter with fixed frame steps and checks its reading while off, before the first
 * full second and after a mode switch.
 */
#include "backends/publisher/LocalFrameRateCounter.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace backends::LocalFrameRateCounter_test {
namespace {

TEST(LocalFrameRateCounter, MeasuresWholeSecondsOfUnscaledTimeWhileOn) {
    engine::Engine loop;
    LocalFrameRateCounter counter(loop);
    loop.Run(90, 1.0f / 60.0f);
    EXPECT_EQ(counter.CurrentFps(), 0.0f) << "off counts nothing";

    counter.SetMode(FrameRateCounterMode::Background);
    // Slowed game time must not change the reading, since the counter adds up unscaled time.
    loop.GetTime().timeScale = 0.25f;
    loop.Run(59, 1.0f / 60.0f);
    EXPECT_EQ(counter.CurrentFps(), 0.0f) << "not a whole second yet";
    // 59 frames come to about 0.983 s; two more pass one second even with float rounding.
    loop.Run(2, 1.0f / 60.0f);
    EXPECT_NEAR(counter.CurrentFps(), 60.0f, 1.0f);

    counter.SetMode(FrameRateCounterMode::Visible); // switching modes keeps measuring
    loop.Run(61, 1.0f / 30.0f);
    EXPECT_NEAR(counter.CurrentFps(), 30.0f, 1.0f);
    counter.SetMode(FrameRateCounterMode::Off);
    EXPECT_EQ(counter.CurrentFps(), 0.0f);
}

} // namespace
} // namespace backends::LocalFrameRateCounter_test
