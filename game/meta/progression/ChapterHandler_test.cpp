/*
 * Starts the ChapterGame rig at a chosen level and position, ends missions in it and checks where
 * the position lands and which chapter signals were fired. In the rig's data chapter A has five
 * missions and C has two, and the chapters from index 3 on are generated. The two table tests
 * build a new game for each row, so no row sees the position or signals of another.
 */
#include "game/meta/progression/ChapterHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/meta/progression/ChapterUtilities.h"
#include "game/meta/progression/testing/ChapterRig.h"
#include "game/meta/progression/types/ChapterSignals.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::ChapterHandler_test {
namespace {

using testing::ChapterGame;
using testing::Result;

// The fixture is itself the rig, so tests call Start, End and Position directly.
class Progression : public ::testing::Test, public ChapterGame {};

TEST_F(Progression, AWinMovesThePositionAndTheNextMissionComesFromTheChapter) {
    Start(0);
    // The tutorial first; winning it moves nothing.
    std::shared_ptr<MissionConfig> mission = rig.chapterMissions.GetNextMissionConfig();
    ASSERT_TRUE(mission);
    EXPECT_TRUE(mission->IsTutorial());
    End(true);
    // The win raises the level from 0 to 1 before the handler hears of it, and a win heard at
    // level 1 is taken for the tutorial's.
    EXPECT_EQ(Position(), (ChapterSaveData{0, 0}));

    // Two wins from {0, 0} lead to {0, 2}. The chapter of five is not over, so no signal is
    // expected.
    for (int design : {100, 101}) {
        mission = rig.chapterMissions.GetNextMissionConfig();
        ASSERT_TRUE(mission);
        ASSERT_EQ(mission->ChunkCount(), 1);
        EXPECT_EQ(mission->GetChunk(0)->RuntimeConfig->LevelIdentifier, LevelIdentifier(design, LevelType::Regular));
        EXPECT_EQ(mission->GetChunk(0)->RuntimeConfig->BaseTorpedoCount, 5);
        End(true);
    }
    EXPECT_EQ(Position(), (ChapterSaveData{0, 2}));
    EXPECT_TRUE(fired.empty());
}

TEST(ChapterProgression, TheLastMissionOfAChapterEndsItAndLoadsTheNext) {
    struct Case {
        const char* name;
        ChapterSaveData from;
        bool won;
        Core::MissionProgressType type;
        ChapterSaveData to;
        std::vector<std::string> fired;
    };
    const Case cases[] = {
        {"inside a chapter", {0, 3}, true, Core::MissionProgressType::Regular, {0, 4}, {}},
        {"the last of five", {0, 4}, true, Core::MissionProgressType::Regular, {1, 0}, {"ended A", "loaded B"}},
        {"into the generated chapters", {2, 1}, true, Core::MissionProgressType::Regular, {3, 0},
         {"ended C", "loaded Chapter 3"}},
        {"a loss", {0, 4}, false, Core::MissionProgressType::Regular, {0, 4}, {}},
        {"a raid", {0, 4}, true, Core::MissionProgressType::RaidEvent, {0, 4}, {}},
        {"a fleet battle", {1, 2}, true, Core::MissionProgressType::FleetBattle, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChapterGame game;
        // Level 7 keeps the wins from being taken for the tutorial's, and since no row starts at
        // {0, 0}, the start position is not derived from the level.
        game.Start(7, c.from);
        game.End(c.won, c.type);
        EXPECT_EQ(game.Position(), c.to);
        // Comparing the whole list checks the order too: the old chapter's end comes before the
        // new one's loading.
        EXPECT_EQ(game.fired, c.fired);
    }
}

TEST(ChapterProgression, TheStartPositionComesFromAStoredLevel) {
    struct Case {
        int32_t level;
        ChapterSaveData stored;
        bool active;
        ChapterSaveData start;
    };
    // Level 1 is the first mission of the first chapter, so level 6 lies five missions further, at
    // {1, 0}, and level 12 lies eleven further, at {2, 1}.
    const Case cases[] = {
        {12, {0, 0}, true, {2, 1}},
        {6, {0, 0}, true, {1, 0}},
        // Level 1 is the start anyway; a stored position is kept.
        {1, {0, 0}, true, {0, 0}},
        {12, {0, 3}, true, {0, 3}},
        // Chapters off: nothing is derived and nothing moves.
        {12, {0, 0}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ChapterGame game;
        game.Start(c.level, c.stored, c.active);
        EXPECT_EQ(game.Position(), c.start);
        game.End(true);
        // With chapters off the handler returns before it subscribes, so the win never reaches it.
        // For the active rows only the start position is checked here.
        if (!c.active) {
            EXPECT_EQ(game.Position(), c.start) << "chapters off never move";
        }
    }
}

TEST_F(Progression, AChapterThatCannotBeFetchedKeepsThePosition) {
    // Generated chapters need levels; the catalogue has none.
    Start(20, {5, 2}, true, false);
    EXPECT_FALSE(handler.CurrentMission().has_value());
    // Capturing begins after the CurrentMission call, so the single error counted below comes from
    // the win.
    kit::LogCapture log;
    End(true);
    EXPECT_EQ(Position(), (ChapterSaveData{5, 2}));
    EXPECT_EQ(log.CountContaining("cannot be fetched"), 1u);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Progression, AShortenedChapterPlaysItsLastMission) {
    Start(9, {2, 7});
    // Index 7 is past the two missions of this chapter, so it is held to index 1, whose first
    // chunk has design 301.
    const std::optional<MissionData> mission = handler.CurrentMission();
    ASSERT_TRUE(mission.has_value());
    EXPECT_EQ(mission->MissionChunks[0].LevelIdentifier.DesignId, 301);
    // The stored index is still 7, and 8 is not below the length of 2, so one win ends the chapter
    // where it might have stepped further out of range.
    End(true);
    EXPECT_EQ(Position(), (ChapterSaveData{3, 0}));
}

} // namespace
} // namespace Game::Meta::ChapterHandler_test
