/*
 * Checks that a name is logged once in each engine and not at all without one. The capture is
 * created before the engines, so it counts lines across both of them.
 */
#include "game/core/util/StandInLog.h"

#include <gtest/gtest.h>


#include "engine/core/Engine.h"
#include "kit/core/Log.h"

namespace Game::Core::StandInLog_test {
namespace {

TEST(StandInLog, EachStandInSaysSoOncePerEngineInItsOwnWords) {
    kit::LogCapture log;
    {
        // The inner block destroys this engine, and its record of names, before the next one
        // starts.
        engine::Engine engine;
        StandInLog::Once("Cinematic", "Cinematic is a stand-in: chunks change without it");
        StandInLog::Once("Cinematic", "Cinematic is a stand-in: chunks change without it");
        StandInLog::Once("Boosters", "The boosters are a stand-in", true);
        EXPECT_TRUE(engine.Service<StandInLog>().WasSaid("Cinematic"));
        EXPECT_FALSE(engine.Service<StandInLog>().WasSaid("Leagues"));
        EXPECT_EQ(log.CountContaining("Cinematic is a stand-in: chunks change without it"), 1u);
        // The default is info, so only the Boosters call, which passes true, counts as a warning.
        EXPECT_EQ(log.Count(kit::LogLevel::Warning), 1u) << "a stand-in may warn instead";
    }
    // A new engine (a reload, another game in the process) says it again.
    engine::Engine next;
    StandInLog::Once("Cinematic", "Cinematic is a stand-in: chunks change without it");
    // One line from each engine.
    EXPECT_EQ(log.CountContaining("Cinematic is a stand-in"), 2u);
}

TEST(StandInLog, OutsideARunningLoopNothingIsSaid) {
    kit::LogCapture log;
    StandInLog::Once("Cinematic", "Cinematic is a stand-in");
    EXPECT_EQ(log.CountContaining("stand-in"), 0u);
}

} // namespace
} // namespace Game::Core::StandInLog_test
