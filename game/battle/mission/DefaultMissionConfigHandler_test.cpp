/*
 * Checks which level the default mission handler picks and the rules it puts on that level's
 * record, using level files written to a test rig. The fixture writes the files first, and Start
 * then sets the configuration, because the handler lists its bonus levels when initialization
 * finishes. Next and NextBonus set the stored player state and ask for a mission, and Record takes
 * out its single level record for the checks. Random picks are not hard-coded: the expected values
 * come from SeededRandom with the player level as seed, so the tests also fix the seed and the
 * range of each draw.
 */
#include "game/battle/mission/DefaultMissionConfigHandler.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/mission/testing/MissionRig.h"
#include "game/data/config/sections/gameplay/CoreGameplayCameraConfiguration.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::DefaultMissionConfigHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;
using Pellan::PellanKeltaIntegration::Load::BonusLevelType;
using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::CoreGameplayCameraConfiguration;
using Pellan::PellanKeltaIntegration::Load::ForcedBonusLevelData;
using Pellan::PellanKeltaIntegration::Load::LevelsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using testing::MissionRig;

// The only record of a one-level mission; it lives as long as the mission.
const LevelRuntimeConfig& Record(const std::shared_ptr<MissionConfig>& mission) {
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(mission->ChunkCount(), 1);
    return *mission->GetChunk(0)->RuntimeConfig;
}

// Regular levels 1, 2 and 4 (of the order 1,2,4 with their own torpedo
// budgets; 2 is hard), both tutorials, two cargo hunts, one paratrooper hunt
// and airplane bonus levels 1 and 3.
class DefaultHandler : public ::testing::Test {
protected:
    // Runs before Start, so the files exist when the bonus levels are listed. Two gaps matter to
    // the tests below: there is no time-limited plane hunt file at all, so a random pick of that
    // kind has to fall back, and the airplane levels have no file for design 7.
    DefaultHandler() {
        for (int32_t design : {1, 2, 4}) {
            rig.WriteLevel("Level_" + std::to_string(design), design, LevelType::Regular);
        }
        rig.WriteLevel("Tutorial_2", 2, LevelType::Tutorial);
        rig.WriteLevel("Tutorial_3", 3, LevelType::Tutorial);
        rig.WriteLevel("BonusCargoLevel_1", 1, LevelType::BonusCargoHunt);
        rig.WriteLevel("BonusCargoLevel_2", 2, LevelType::BonusCargoHunt);
        rig.WriteLevel("BonusParatrooperLevel_1", 1, LevelType::BonusParatrooperHunt);
        rig.WriteLevel("BonusLevel_1", 1, LevelType::BonusAirplane);
        rig.WriteLevel("BonusLevel_3", 3, LevelType::BonusAirplane);
    }

    // The defaults enable every bonus kind the tests use and force none. The level order and the
    // torpedo counts are matched by position, not by design number: the third entry pairs design 4
    // with 14 torpedoes.
    void Start(std::vector<BonusLevelType> enabled = {BonusLevelType::TimeLimitedPlaneHunt,
                                                      BonusLevelType::ParatrooperHunt, BonusLevelType::CargoShipHunt},
               std::vector<ForcedBonusLevelData> forced = {}) {
        rig.Start([&](ConfigManager& config) {
            LevelsConfiguration& levels = config.Get<LevelsConfiguration>();
            levels.LevelOrder = "1,2,4";
            levels.TorpedoCount = "10,12,14";
            levels.HardLevels = "2";
            auto& bonus = config.Get<BonusLevelsConfiguration>().GetDeserialized();
            bonus.EnabledTypes = enabled;
            bonus.ForcedLevels = forced;
        });
    }
    // The level is stored first because the handler takes no argument and works from the stored
    // progress.
    std::shared_ptr<MissionConfig> Next(int32_t playerLevel) {
        rig.progress.SetLevel(playerLevel);
        return rig.defaults.GetNextMissionConfig();
    }
    // Switches the bonus level on and never off again, so a later Next in the same test would
    // still start from an active bonus flag.
    std::shared_ptr<MissionConfig> NextBonus(int32_t playerLevel, int32_t bonusIndex) {
        rig.local.SetBonusLevelActive(true);
        rig.local.SetBonusIndex(bonusIndex);
        return Next(playerLevel);
    }

    MissionRig rig;
};

// Player level 0 gives the tutorial, in one of two designs.
TEST_F(DefaultHandler, TheTutorialFollowsTheCameraSetting) {
    Start();
    for (const bool thirdPerson : {false, true}) {
        // Changed after Start and without a new initialization, so the camera setting has to be
        // read for each pick and not kept from startup.
        rig.Config().Get<CoreGameplayCameraConfiguration>().ThirdPersonCameraEnabled = thirdPerson;
        const std::shared_ptr<MissionConfig> mission = Next(0);
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->PlayerLevel, 0);
        EXPECT_EQ(mission->MissionProgressType, Core::MissionProgressType::Regular);
        const LevelRuntimeConfig& r = Record(mission);
        const int32_t design = thirdPerson ? 3 : 2;
        EXPECT_EQ(r.LevelIdentifier, LevelIdentifier(design, LevelType::Tutorial));
        EXPECT_EQ(r.LevelConfig.DesignId, design) << "its own file";
        EXPECT_EQ(r.TutorialVersion, design);
        EXPECT_EQ(r.PlayerLevel, 0);
        // The mission number is the player level plus one, so it starts at 1 while player levels
        // start at 0.
        EXPECT_EQ(r.MissionNumber, 1);
        EXPECT_TRUE(r.DamageOn);
        EXPECT_FALSE(r.UseTorpedoCounter);
        // With the torpedo counter off, the budget is the largest int and not 0, unlike the bonus
        // hunts that play without a counter.
        EXPECT_EQ(r.BaseTorpedoCount, INT_MAX);
    }
}

TEST_F(DefaultHandler, RegularRecordsWalkTheLevelOrderAndRepeatPastItsEnd) {
    Start();
    // Player level n takes entry n of the order \"1,2,4\", counted from 1. Player level 3
    // therefore plays design 4 with the third budget, 14, and has mission number 4.
    const struct {
        int32_t playerLevel;
        int32_t design;
        int32_t torpedoes;
        bool hard;
    } cases[] = {{1, 1, 10, false}, {2, 2, 12, true}, {3, 4, 14, false}};
    for (const auto& c : cases) {
        const auto mission = Next(c.playerLevel);
        const LevelRuntimeConfig& r = Record(mission);
        EXPECT_EQ(r.LevelIdentifier, LevelIdentifier(c.design, LevelType::Regular)) << c.playerLevel;
        EXPECT_EQ(r.LevelConfig.DesignId, c.design) << "the design's own file";
        EXPECT_EQ(r.PlayerLevel, c.playerLevel);
        EXPECT_EQ(r.MissionNumber, c.playerLevel + 1);
        EXPECT_TRUE(r.DamageOn);
        EXPECT_TRUE(r.UseTorpedoCounter);
        EXPECT_EQ(r.IsHardLevel, c.hard);
        EXPECT_EQ(r.BaseTorpedoCount, c.torpedoes);
        // Zero marks a level that is not a tutorial; the tutorial records carry their design
        // number here.
        EXPECT_EQ(r.TutorialVersion, 0);
    }
    // Past the end a player level always plays the same design, one of the
    // order from its second entry on.
    for (int32_t playerLevel : {4, 17, 250}) {
        // The identifier is copied out in the same statement, because the mission that owns the
        // record is a temporary and is gone at its end. Player level 4 is the first one past the
        // three-entry order.
        const LevelIdentifier first = Record(Next(playerLevel)).LevelIdentifier;
        EXPECT_EQ(Record(Next(playerLevel)).LevelIdentifier, first) << playerLevel;
        EXPECT_TRUE(first == LevelIdentifier(2, LevelType::Regular) || first == LevelIdentifier(4, LevelType::Regular))
            << first.FileName();
        // The repeated design does not change the level the record reports: player level 250 stays
        // 250.
        EXPECT_EQ(Record(Next(playerLevel)).PlayerLevel, playerLevel);
    }
}

// One table covers the ways a bonus level is chosen: a draw from the list, a forced level, a
// random level of a forced kind, and the airplane levels as the last resort.
TEST_F(DefaultHandler, BonusPicks) {
    // An entry applies to the player level given in Level. With random set, the kind and the
    // stored bonus index choose the level; otherwise the identifier does.
    const auto forcedAt = [](uint32_t level, BonusLevelType type, bool random, LevelIdentifier id = {}) {
        ForcedBonusLevelData entry;
        entry.Level = level;
        entry.BonusLevelType = type;
        entry.UseRandomLevel = random;
        entry.ForcedId = id;
        return entry;
    };
    // The plane hunt is forced at levels 7 and 8 though it is not among the enabled kinds:
    // enabling decides what goes into the list, not what may be forced.
    Start({BonusLevelType::ParatrooperHunt, BonusLevelType::CargoShipHunt},
          {forcedAt(5, BonusLevelType::CargoShipHunt, false, LevelIdentifier(2, LevelType::BonusCargoHunt)),
           forcedAt(6, BonusLevelType::CargoShipHunt, true),
           forcedAt(7, BonusLevelType::TimeLimitedPlaneHunt, true),
           forcedAt(8, BonusLevelType::TimeLimitedPlaneHunt, false, LevelIdentifier(4, LevelType::BonusPlaneHunt))});
    // The enabled kinds in their configured order.
    const std::vector<LevelIdentifier> all = {{1, LevelType::BonusParatrooperHunt},
                                              {1, LevelType::BonusCargoHunt},
                                              {2, LevelType::BonusCargoHunt}};
    // The order matters below, since a draw is an index into this list.
    ASSERT_EQ(rig.defaults.AllBonusLevels(), all);

    // The upper bound of Next is exclusive, so Next(0, 3) covers the three list entries. For a
    // forced kind the index counts from 0 and the designs from 1: index 1 is cargo design 2, and
    // index 2 equals the file count of 2 and is redrawn. The legacy pick uses the index as the
    // design itself, so index 3 is BonusLevel_3 with nothing added.
    const struct {
        const char* what;
        int32_t playerLevel;
        int32_t bonusIndex;
        LevelIdentifier expected;
    } cases[] = {
        {"no forced entry: a seeded draw of the bonus list", 11, 0,
         all[static_cast<size_t>(kit::SeededRandom(11).Next(0, 3))]},
        {"the same level and index give the same pick", 11, 0,
         all[static_cast<size_t>(kit::SeededRandom(11).Next(0, 3))]},
        {"a fixed forced level", 5, 0, {2, LevelType::BonusCargoHunt}},
        {"a forced random level at a fitting index", 6, 1, {2, LevelType::BonusCargoHunt}},
        {"an index of the type's file count is redrawn with the player level", 6, 2,
         {1 + kit::SeededRandom(6).Next(0, 2), LevelType::BonusCargoHunt}},
        {"a negative index is redrawn too", 6, -1, {1 + kit::SeededRandom(6).Next(0, 2), LevelType::BonusCargoHunt}},
        {"a random plane hunt finds no files: the legacy pick", 7, 3, {3, LevelType::BonusAirplane}},
        {"the legacy pick's index 7 names BonusLevel_7, read through the fallback", 7, 7,
         {7, LevelType::BonusAirplane}},
        {"past 7 the legacy pick draws 0 to 6 with the player level", 7, 9,
         {kit::SeededRandom(7).Next(0, 7), LevelType::BonusAirplane}},
        {"a forced plane hunt keeps its identifier over another file's scene", 8, 0, {4, LevelType::BonusPlaneHunt}},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<MissionConfig> mission = NextBonus(c.playerLevel, c.bonusIndex);
        ASSERT_TRUE(mission) << c.what;
        EXPECT_EQ(Record(mission).LevelIdentifier, c.expected) << c.what << ": " << Record(mission).LevelIdentifier.FileName();
        EXPECT_EQ(mission->PlayerLevel, c.playerLevel) << "the mission keeps the player level: " << c.what;
        // RandomPick gets its index by reference and may redraw it; this makes sure that only a
        // working copy changes, not the stored value.
        EXPECT_EQ(rig.local.BonusIndex(), c.bonusIndex) << "the stored index is left alone: " << c.what;
    }
}

TEST_F(DefaultHandler, AnUnreadableBonusLevelLeavesTheListForTheRun) {
    // Design 2 of the cargo hunts is no level file at all.
    rig.bed.WriteAsset("Levels/BonusCargoLevel_2.json", "{ not json");
    // Started after the file is spoiled, yet both levels are listed: listing goes by the files
    // that exist, and the broken content only shows when the level is picked.
    Start({BonusLevelType::CargoShipHunt});
    ASSERT_EQ(rig.defaults.AllBonusLevels().size(), 2u);
    // Seeds whose first draw over two entries lands on the broken second one.
    int32_t playerLevel = 1;
    // Searches for a seed instead of naming one, so the test does not depend on a known sequence
    // of the generator.
    while (kit::SeededRandom(playerLevel).Next(0, 2) != 1) {
        ++playerLevel;
    }
    kit::LogCapture log;
    const std::shared_ptr<MissionConfig> mission = NextBonus(playerLevel, 0);
    ASSERT_TRUE(mission);
    // After the failed read the pick goes on with what is left, and one entry remains: design 1.
    EXPECT_EQ(Record(mission).LevelIdentifier, LevelIdentifier(1, LevelType::BonusCargoHunt));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "BonusCargoLevel_2 cannot be read"));
    EXPECT_EQ(rig.defaults.AllBonusLevels(), std::vector<LevelIdentifier>{LevelIdentifier(1, LevelType::BonusCargoHunt)});
}

TEST_F(DefaultHandler, BonusRulesByKind) {
    // No kind is enabled, so the bonus list is empty and the level has to come from the forced
    // entry set in the loop.
    Start({}, {});
    const struct {
        const char* what;
        LevelIdentifier forced;
        bool damage;
        bool counter;
        bool endConditions;
        int32_t torpedoes;
        bool playerLevelSet;
        bool unitsKept;
    } cases[] = {
        {"legacy plane hunt", {1, LevelType::BonusAirplane}, false, false, true, 0, true, true},
        {"time-limited plane hunt", {1, LevelType::BonusPlaneHunt}, false, false, false, 0, false, false},
        {"paratrooper hunt", {1, LevelType::BonusParatrooperHunt}, true, true, false, 0, false, true},
        {"cargo hunt", {1, LevelType::BonusCargoHunt}, false, true, false, 15, false, true},
    };
    // A reference into the live configuration: each case replaces the forced entry there, and the
    // next pick sees it without another Start.
    auto& forced = rig.Config().Get<BonusLevelsConfiguration>().GetDeserialized().ForcedLevels;
    for (const auto& c : cases) {
        ForcedBonusLevelData entry;
        entry.Level = 9;
        entry.ForcedId = c.forced;
        forced = {entry};
        const auto mission = NextBonus(9, 0);
        const LevelRuntimeConfig& r = Record(mission);
        EXPECT_EQ(r.LevelIdentifier, c.forced) << c.what;
        EXPECT_EQ(r.DamageOn, c.damage) << c.what;
        EXPECT_EQ(r.UseTorpedoCounter, c.counter) << c.what;
        EXPECT_EQ(r.HasLevelEndConditions, c.endConditions) << c.what;
        // Only the cargo hunt brings its own budget, the 15 of CargoHuntTorpedoCount. The
        // paratrooper hunt has its counter on but leaves the base count at 0.
        EXPECT_EQ(r.BaseTorpedoCount, c.torpedoes) << c.what;
        // Only the legacy plane hunt writes the player level into the record, here 9 with mission
        // number 10. The other kinds leave both at 0, and the mission itself still carries the
        // player level.
        EXPECT_EQ(r.PlayerLevel, c.playerLevelSet ? 9 : 0) << c.what;
        EXPECT_EQ(r.MissionNumber, c.playerLevelSet ? 10 : 0) << c.what;
        // The time-limited plane hunt is the one kind whose placed units are emptied.
        EXPECT_EQ(r.LevelConfig.Units.empty(), !c.unitsKept) << c.what;
    }
}

TEST_F(DefaultHandler, AnswersTheRegularProgressionOnlyWhileChaptersAreOff) {
    Start();
    EXPECT_TRUE(rig.defaults.CanHandle(Core::MissionProgressType::Regular));
    for (auto other : {Core::MissionProgressType::RaidEvent, Core::MissionProgressType::FourXMap,
                       Core::MissionProgressType::FleetBattle}) {
        EXPECT_FALSE(rig.defaults.CanHandle(other));
    }
    rig.Config().Get<ChapterConfiguration>().IsActive = true;
    // The chapter switch is read when initialization finishes, so the handler is told again after
    // the change; CanHandle then answers from the new value.
    rig.defaults.OnInitFinishedFor(rig.Config());
    EXPECT_FALSE(rig.defaults.CanHandle(Core::MissionProgressType::Regular));
}

} // namespace
} // namespace Game::DefaultMissionConfigHandler_test
