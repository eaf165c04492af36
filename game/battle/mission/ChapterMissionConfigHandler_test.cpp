/*
 * Checks the chapter missions against level files written into a test rig. The fixture writes two
 * regular levels and two tutorials, Start switches the chapters on, and each test then sets the
 * player level and the chapter mission before asking for a config. Besides the normal mission, the
 * tests cover the tutorial, a design without a file, a damaged file, an empty or absent chapter
 * mission, and chapters switched off.
 */
#include "game/battle/mission/ChapterMissionConfigHandler.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/mission/testing/MissionRig.h"
#include "game/data/config/sections/gameplay/CoreGameplayCameraConfiguration.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "kit/core/Log.h"

namespace Game::ChapterMissionConfigHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::CoreGameplayCameraConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using testing::MissionRig;

// Makes a chapter chunk of a regular level with the two settings the handler copies onto the
// record.
Meta::ChunkData Chunk(int32_t design, int32_t torpedoes, bool hard) {
    Meta::ChunkData chunk;
    chunk.LevelIdentifier = LevelIdentifier(design, LevelType::Regular);
    chunk.InitialMainAmmoCount = torpedoes;
    chunk.IsHardLevel = hard;
    return chunk;
}

class ChapterHandler : public ::testing::Test {
protected:
    // Both tutorials exist on disk, so picking the first-person one is a real choice and not the
    // only file left.
    ChapterHandler() {
        rig.WriteLevel("Level_1", 1, LevelType::Regular);
        rig.WriteLevel("Level_2", 2, LevelType::Regular);
        rig.WriteLevel("Tutorial_2", 2, LevelType::Tutorial);
        rig.WriteLevel("Tutorial_3", 3, LevelType::Tutorial);
    }
    // Kept out of the constructor so that a test can replace a level file before the rig starts.
    void Start() {
        rig.Start([](ConfigManager& config) {
            config.Get<ChapterConfiguration>().IsActive = true;
            // The chapters keep the first-person tutorial whatever the camera.
            config.Get<CoreGameplayCameraConfiguration>().ThirdPersonCameraEnabled = true;
        });
    }

    MissionRig rig;
};

TEST_F(ChapterHandler, TheTutorialIsAlwaysTheFirstPersonOne) {
    Start();
    // Level 0 alone leads to the tutorial; no chapter mission is set here, and none is needed.
    rig.progress.SetLevel(0);
    const std::shared_ptr<MissionConfig> mission = rig.chapterMissions.GetNextMissionConfig();
    ASSERT_TRUE(mission);
    ASSERT_EQ(mission->ChunkCount(), 1);
    const LevelRuntimeConfig& r = *mission->GetChunk(0)->RuntimeConfig;
    EXPECT_EQ(r.LevelIdentifier, LevelIdentifier(2, LevelType::Tutorial));
    EXPECT_EQ(r.TutorialVersion, 2);
    EXPECT_EQ(r.MissionNumber, 1);
    EXPECT_TRUE(r.DamageOn);
    // The tutorial record gets none of the settings of a chapter chunk, so it has no torpedo
    // counter and its count stays at the largest int.
    EXPECT_FALSE(r.UseTorpedoCounter);
    EXPECT_EQ(r.BaseTorpedoCount, INT_MAX);
}

TEST_F(ChapterHandler, OneRecordPerChapterChunk) {
    Start();
    Meta::MissionData chapterMission;
    // Design 9 has no file: it plays another file under its own identifier.
    chapterMission.MissionChunks = {Chunk(2, 8, false), Chunk(9, 0, true), Chunk(1, 16, false)};
    // The designs run 2, 9, 1, so the records can match only if the chapter's order is kept and
    // not sorted.
    rig.chapters.Mission = chapterMission;
    rig.progress.SetLevel(12);
    const std::shared_ptr<MissionConfig> mission = rig.chapterMissions.GetNextMissionConfig();
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->PlayerLevel, 12);
    ASSERT_EQ(mission->ChunkCount(), 3);
    const struct {
        int32_t design;
        int32_t torpedoes;
        bool hard;
    } expected[] = {{2, 8, false}, {9, 0, true}, {1, 16, false}};
    for (int32_t c = 0; c < 3; ++c) {
        const LevelRuntimeConfig& r = *mission->GetChunk(c)->RuntimeConfig;
        // Design 9 must keep its own identifier even though the content comes from another file.
        EXPECT_EQ(r.LevelIdentifier, LevelIdentifier(expected[c].design, LevelType::Regular)) << c;
        EXPECT_EQ(r.ChunkIndex, c);
        EXPECT_EQ(r.MissionChunkCount, 3);
        // A budget of 0, as in the second chunk, is passed on as it is and not replaced by a
        // default.
        EXPECT_EQ(r.BaseTorpedoCount, expected[c].torpedoes) << c;
        EXPECT_EQ(r.IsHardLevel, expected[c].hard) << c;
        EXPECT_EQ(r.PlayerLevel, 12);
        // Player level 12 plus one; all chunks of a mission share the number.
        EXPECT_EQ(r.MissionNumber, 13);
        EXPECT_TRUE(r.DamageOn);
        EXPECT_TRUE(r.UseTorpedoCounter);
    }

    // A mission that is present but has no chunks differs from no mission at all, which the reset
    // below sets up.
    rig.chapters.Mission = Meta::MissionData{};
    const std::shared_ptr<MissionConfig> empty = rig.chapterMissions.GetNextMissionConfig();
    ASSERT_TRUE(empty) << "a chapter mission without chunks is a mission without records";
    EXPECT_EQ(empty->ChunkCount(), 0);

    rig.chapters.Mission.reset();
    kit::LogCapture log;
    EXPECT_FALSE(rig.chapterMissions.GetNextMissionConfig());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "There is no current chapter mission for player level 12"));
}

TEST_F(ChapterHandler, AnUnreadableChunkIsLeftOut) {
    // The array is never closed, so the file exists but does not parse. That sets it apart from a
    // missing file, which would be replaced.
    rig.bed.WriteAsset("Levels/Level_2.json", "[1, 2");
    Start();
    Meta::MissionData chapterMission;
    chapterMission.MissionChunks = {Chunk(2, 8, false), Chunk(1, 16, false)};
    rig.chapters.Mission = chapterMission;
    rig.progress.SetLevel(3);
    kit::LogCapture log;
    const std::shared_ptr<MissionConfig> mission = rig.chapterMissions.GetNextMissionConfig();
    ASSERT_TRUE(mission);
    // Two chunks were asked for and one is left; the mission is still played.
    ASSERT_EQ(mission->ChunkCount(), 1);
    const LevelRuntimeConfig& r = *mission->GetChunk(0)->RuntimeConfig;
    EXPECT_EQ(r.LevelIdentifier, LevelIdentifier(1, LevelType::Regular));
    // The survivor was second in the chapter but is numbered 0 of 1, as numbering follows the
    // dropping of unreadable chunks.
    EXPECT_EQ(r.ChunkIndex, 0);
    EXPECT_EQ(r.MissionChunkCount, 1);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Level_2 cannot be read and is left out"));
}

TEST_F(ChapterHandler, AnswersTheRegularProgressionOnlyWhileChaptersAreOn) {
    Start();
    EXPECT_TRUE(rig.chapterMissions.CanHandle(Core::MissionProgressType::Regular));
    EXPECT_FALSE(rig.chapterMissions.CanHandle(Core::MissionProgressType::RaidEvent));
    EXPECT_FALSE(rig.chapterMissions.CanHandle(Core::MissionProgressType::FourXMap));
    // Changing the configuration is not enough: the handler keeps its own copy of the flag and
    // takes the new value in the callback.
    rig.Config().Get<ChapterConfiguration>().IsActive = false;
    rig.chapterMissions.OnInitFinishedFor(rig.Config());
    EXPECT_FALSE(rig.chapterMissions.CanHandle(Core::MissionProgressType::Regular));
}

} // namespace
} // namespace Game::ChapterMissionConfigHandler_test
