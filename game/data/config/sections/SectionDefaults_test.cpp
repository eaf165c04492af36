// The sections of the unlocks, ads, events, features, core game, difficulty
// and fleet as the game ships them: found by the configuration at start-up,
// reading their shipped files cleanly and taking A/B and content-server values.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/data/config/sections/ads/CustomAdsConfig.h"
#include "game/data/config/sections/ads/GameAdsConfiguration.h"
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfiguration.h"
#include "game/data/config/sections/events/EventsConfig.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/gameplay/CinematicEffectsConfiguration.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/gameplay/CoreGameplayCameraConfiguration.h"
#include "game/data/config/sections/gameplay/LoseConditionConfig.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::SectionDefaults_test {
namespace {

using Game::Core::MissionProgressType;
using Game::Fleet::FleetUnitType;
using RemoteConfig::testing::ConfigTestbed;

// Copies each entry of the shipped Configs folder into the test bed's assets under its own file
// name, without descending into subfolders. The tests call it before Start(), so the sections have
// the real files to read rather than only their built-in values.
void WriteShippedConfigs(ConfigTestbed& bed) {
    const auto shipped = std::filesystem::path(PK_ASSETS_DIR) / "Configs";
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        // Opened in binary so the copy is byte for byte; text mode would translate line endings on
        // some platforms.
        std::ifstream in(entry.path(), std::ios::binary);
        bed.WriteAsset("Configs/" + entry.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
}

// Walks the shipped difficulty and fleet data and checks that ids used in one list exist in
// another. The log capture begins after Start(), so the error count at the end covers what the
// queries below log; ShippedSectionFiles_test watches start-up itself.
TEST(ShippedSections, TheDefaultsReadCleanlyAndAreConsistent) {
    ConfigTestbed bed;
    WriteShippedConfigs(bed);
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;

    // As shipped, no difficulty scaling is switched on for regular missions or fleet battles, so
    // battles there play with unscaled values until a configuration says otherwise.
    auto& difficulty = bed.Config().Get<CoreGameplayDifficultyConfiguration>().GetDeserialized();
    for (MissionProgressType type : {MissionProgressType::Regular, MissionProgressType::FleetBattle}) {
        EXPECT_FALSE(difficulty.adaptiveDifficultyConfiguration.GetData(type).IsEnabled);
        EXPECT_FALSE(difficulty.enemyUnitHpScalingConfiguration.GetHpScaleData(type).IsEnabled);
        EXPECT_FALSE(difficulty.enemyUnitMovementScalingConfiguration.GetMovementScaleData(type).IsEnabled);
        EXPECT_FALSE(difficulty.enemyDamageScalingConfiguration.GetDamageScaleData(type).IsEnabled);
        EXPECT_FALSE(difficulty.playerDamageScalingConfiguration.GetDamageScaleData(type).IsEnabled);
    }
    // Even with the adaptive part disabled the data still answers a query: level 7 gives the full
    // rating interval, 0 to 100.
    EXPECT_EQ(difficulty.adaptiveDifficultyConfiguration.GetData(MissionProgressType::Regular).GetScaledData(7),
              (DifficultyRatingIntervalDataSnapshot{0, 100}));

    // Every gun a warship names exists, every type has its levels and base
    // stats, and the starting fleet stands on slots its classes may take.
    auto& fleet = bed.Config().Get<FleetConfiguration>().GetDeserialized();
    // Without this guard an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(fleet.UnitBaseStats.empty());
    for (const FleetUnitBaseStatsConfig& unit : fleet.UnitBaseStats) {
        for (const std::string& gun : unit.GunIds) {
            // A gun id that names no entry counts 0 here; the id is printed so the bad reference
            // can be found in the file.
            EXPECT_EQ(fleet.GunStatDictionary().count(gun), 1u) << gun;
        }
        EXPECT_FALSE(FleetConfigurationDeserialized::GetCategorySlots(unit.UnitCategory).empty());
        // The result is not looked at. The call is made for its side effects on the test: an
        // exception fails it at once, and a logged error is caught by the count at the end.
        fleet.CreateModifiedStats(unit.UnitType, 5);
    }
    for (const FleetStartConfig& start : fleet.StartConfigs) {
        // The slots depend on the unit's category, so the starting unit's id is first resolved to
        // its base stats and the category taken from there.
        const auto& slots =
            FleetConfigurationDeserialized::GetCategorySlots(fleet.GetBaseUnitStats(start.UnitID).UnitCategory);
        EXPECT_NE(std::find(slots.begin(), slots.end(), start.SlotId), slots.end()) << start.SlotId;
    }
    // The formation ids are gathered first, since the bot pools refer to them by id and each
    // reference is then a single set lookup.
    std::set<std::string> formations;
    for (const BotFormation& bot : fleet.BotFormations) {
        formations.insert(bot.BotFormationId);
    }
    for (const FleetBotPoolData& pool : fleet.BotConfigurationData.Pools()) {
        for (const FleetBotData& bot : pool.BotFormations()) {
            EXPECT_EQ(formations.count(bot.BotFormation), 1u) << bot.BotFormation;
        }
    }

    // The fleet opens at player level 10.
    testing::ProgressStandIn progress;
    kit::Disposable installed = UnlockProgress::Install(progress);
    progress.Level = 9;
    EXPECT_FALSE(bed.Config().Get<FleetConfiguration>().IsUnlocked());
    progress.Level = 10;
    EXPECT_TRUE(bed.Config().Get<FleetConfiguration>().IsUnlocked());

    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Serves three typed sections from the content server and checks both that the files arrive and
// how their values are worked out. Names and served files must be in place before Start(), which
// has already fetched and cached them when it returns.
TEST(ShippedSections, TheTypedSectionsTakeTheirContentServerFiles) {
    ConfigTestbed bed;
    WriteShippedConfigs(bed);
    bed.PointAtServer();
    // The CdnFileName value is the bare name: difficulty_v2 is served as
    // morsk_config/prod/difficulty_v2.json and cached as prod/difficulty_v2.json.
    bed.SetText("CoreGameplayDifficultyConfiguration", "CdnFileName", "difficulty_v2");
    bed.SetText("FleetConfiguration", "CdnFileName", "fleet_v4");
    bed.SetText("FeaturesUnlockConfiguration", "CdnFileName", "features_v1");
    bed.WriteServed("morsk_config/prod/difficulty_v2.json", R"({
        "adaptive_difficulty_config": {"adaptive_difficulty_data": [{"is_enabled": true, "progress_type": "Regular",
            "rating_interval_data": [{"level": 1, "min_rating": 0, "max_rating": 100},
                                     {"level": 3, "min_rating": 5, "max_rating": 110}]}]},
        "enemy_hp_scale_config": {"scale_data": [{"is_enabled": true, "progress_type": "RaidEvent",
            "scale_points": [{"level": 1, "scale_ratio": 1}, {"level": 11, "scale_ratio": 2}]}]},
        "enemy_movement_scale_config": {},
        "enemy_damage_scale_config": {},
        "player_damage_scale_config": {"scale_data": [{"is_enabled": true, "progress_type": "FourXMap",
            "scale_points": [{"level": 1, "damage_multiplier": 0}]}]}})");
    // Apart from one attack chance the lists are empty on purpose, to show below that a served
    // empty list counts as a value.
    bed.WriteServed("morsk_config/prod/fleet_v4.json", R"({"unit_stats": [], "weapon_configs": [],
        "unit_upgrade_configs": [], "bot_formations": [], "start_fleet": [], "shard_levels": [],
        "attack_chances": [{"league_index": 4, "attacked_chance": 1}], "bot_config_data": {}})");
    bed.WriteServed("morsk_config/prod/features_v1.json", R"({"feature_unlock_configs": []})");
    ASSERT_TRUE(bed.Start());
    EXPECT_TRUE(bed.IsCached("prod/difficulty_v2.json"));
    EXPECT_TRUE(bed.IsCached("prod/fleet_v4.json"));
    EXPECT_TRUE(bed.IsCached("prod/features_v1.json"));
    kit::LogCapture log;

    auto& difficulty = bed.Config().Get<CoreGameplayDifficultyConfiguration>().GetDeserialized();
    const AdaptiveDifficultyData& adaptive =
        difficulty.adaptiveDifficultyConfiguration.GetData(MissionProgressType::Regular);
    EXPECT_TRUE(adaptive.IsEnabled);
    // Level 2 lies halfway between the points at 1 and 3: the minimum is 2.5, which comes out as
    // the whole number 2, and the maximum is (100 + 110) / 2 = 105.
    EXPECT_EQ(adaptive.GetScaledData(2), (DifficultyRatingIntervalDataSnapshot{2, 105}));
    // Level 6 is five of the ten steps from level 1 to 11, so the ratio is 1 + 0.5 * (2 - 1) =
    // 1.5.
    EXPECT_FLOAT_EQ(
        difficulty.enemyUnitHpScalingConfiguration.GetHpScaleData(MissionProgressType::RaidEvent).ReturnHpScaleRatio(6),
        1.5f);
    // The file says 0 for this multiplier, yet 0.01 is read, so a served file cannot bring player
    // damage down to nothing. The repair logs no error, as the count at the end shows.
    EXPECT_FLOAT_EQ(difficulty.playerDamageScalingConfiguration.GetDamageScaleData(MissionProgressType::FourXMap)
                        .GetScaledData(1)
                        .DamageMultiplier,
                    0.01f)
        << "repaired as it is read";
    EXPECT_TRUE(difficulty.enemyDamageScalingConfiguration.damageScaleData.empty()) << "the file's empty table";

    auto& fleet = bed.Config().Get<FleetConfiguration>();
    EXPECT_FLOAT_EQ(fleet.GetAttackedByFleetChance(4), 1.0f);
    // The shipped list has units, as the test above requires, so an empty one here means the
    // served list replaced it instead of being merged.
    EXPECT_TRUE(fleet.GetDeserialized().UnitBaseStats.empty());
    // The served list holds no feature at all, and this query, with true as its last argument,
    // still answers true.
    EXPECT_TRUE(bed.Config().Get<FeaturesUnlockConfiguration>().IsUnlocked(FeatureType::Meta, "Fleet", true));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Sets one variable per case, all in a single bed, and checks each on its typed field after one
// start.
TEST(ShippedSections, ThePlainSectionsTakeTheirAbValues) {
    struct Case {
        const char* section;
        const char* field;
        const char* json;
        // The check takes the whole manager because each case reads a different section class, so
        // no common value type would fit.
        std::function<bool(RemoteConfig::ConfigManager&)> holds;
    };
    // The lambdas are generic, which makes Get a dependent name and the template keyword
    // necessary. Comparing 2.5f with == is exact, since 2.5 has an exact binary form.
    const std::vector<Case> cases = {
        {"GameAdsConfiguration", "MinimumLevelToShowAds", "4",
         [](auto& c) { return c.template Get<GameAdsConfiguration>().MinimumLevelToShowAds == 4; }},
        {"CustomAdsConfig", "fsAfterLevelRestart", "false",
         [](auto& c) { return !c.template Get<CustomAdsConfig>().fsAfterLevelRestart; }},
        {"EventsConfig", "InfiniteOfferEventId", "33",
         [](auto& c) { return c.template Get<EventsConfig>().InfiniteOfferEventId == 33; }},
        {"CoreGameConfiguration", "ShellMultiplier", "3",
         [](auto& c) { return c.template Get<CoreGameConfiguration>().ShellMultiplier == 3; }},
        {"CoreGameConfiguration", "BossPointsMultiplier", "2.5",
         [](auto& c) { return c.template Get<CoreGameConfiguration>().BossPointsMultiplier == 2.5f; }},
        {"CoreGameplayCameraConfiguration", "ThirdPersonCameraEnabled", "true",
         [](auto& c) { return c.template Get<CoreGameplayCameraConfiguration>().ThirdPersonCameraEnabled; }},
        {"CinematicEffectsConfiguration", "MissionIntroSequence", "true",
         [](auto& c) { return c.template Get<CinematicEffectsConfiguration>().MissionIntroSequence; }},
        {"LoseConditionConfig", "UseNewAmmunitionLoseConditions", "true",
         [](auto& c) { return c.template Get<LoseConditionConfig>().UseNewAmmunitionLoseConditions; }},
    };
    ConfigTestbed bed;
    // All variables go in before Start(). CoreGameConfiguration gets two of them, so the checks
    // also show that one field's value does not displace another's.
    for (const Case& c : cases) {
        bed.SetVariable(c.section, c.field, c.json);
    }
    ASSERT_TRUE(bed.Start());
    for (const Case& c : cases) {
        EXPECT_TRUE(c.holds(bed.Config())) << c.section << "." << c.field;
    }
}

// No shipped file is copied and no variable set, so the values seen here are the ones the sections
// have by themselves.
TEST(ShippedSections, WithAllDefaultsTheBattleRunsPlain) {
    ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    auto& core = bed.Config().Get<CoreGameConfiguration>();
    EXPECT_FALSE(core.TorpedoSensorEnabled);
    EXPECT_FALSE(core.ShouldDirectlyStartTutorialLevel) << "a first run opens the menu";
    EXPECT_FALSE(bed.Config().Get<CinematicEffectsConfiguration>().MissionIntroSequence);
    EXPECT_EQ(core.SkipLevelRvFailCount, 99);
    const EventsConfig& events = bed.Config().Get<EventsConfig>();
    // A set drops duplicates: if two of the six events shared an id, the size would be 5.
    EXPECT_EQ(std::set<int32_t>({events.SharpShooterEventId, events.RaceForGloryEventId, events.InfiniteOfferEventId,
                                 events.RaidOfferEventId, events.FourXEventId, events.RewardsCalendar})
                  .size(),
              6u)
        << "each timed event keeps its saved state under its own id";
    // One object per run: the debug page's change is everybody's.
    core.SkipLevelRvFailCount = 0;
    // A second Get must see the 0 just written through the first reference; a fresh copy would
    // still say 99.
    EXPECT_EQ(bed.Config().Get<CoreGameConfiguration>().SkipLevelRvFailCount, 0);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::SectionDefaults_test
