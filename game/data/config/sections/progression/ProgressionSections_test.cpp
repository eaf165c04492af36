/*
 * Checks the progression sections together on a testbed: that reflection finds the typed ones,
 * that their shipped data loads without errors, and that content-server files and A/B values take
 * precedence over defaults. Each test builds its own testbed and prepares defaults, variables and
 * served files before Start, then reads sections through Config(). Many expected values repeat
 * shipped data or initializers, so a balance change has to be made here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/config/ConfigSections.h"
#include "game/data/config/sections/gameplay/HintConfiguration.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/gameplay/RouletteMultiplierConfig.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/levels/LevelConfigExtension.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/data/config/sections/localization/LocaConfigDeserialized.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/progression/PassiveIncomeConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/reflect/Reflection.h"

namespace Pellan::PellanKeltaIntegration::Load::ProgressionSections_test {
namespace {

using RemoteConfig::testing::ConfigTestbed;

// Tests that call GetDeserialized on a section ship its typed default first. A new typed section
// that joins the checks below needs its line here.
void ShipEveryDefault(ConfigTestbed& bed) {
    testing::ShipDefault<BonusLevelsConfigurationDeserialized>(bed);
    testing::ShipDefault<HintConfigurationDeserialized>(bed);
    testing::ShipDefault<ChapterConfigurationDeserialized>(bed);
    testing::ShipDefault<TrophyProgressConfigurationDeserialized>(bed);
    testing::ShipDefault<PortsConfigDeserialized>(bed);
    testing::ShipDefault<LocaConfigDeserialized>(bed);
}

TEST(ProgressionSections, EveryTypedSectionIsFoundAndBuildsFromItsShippedDefault) {
    // Registration comes first: the reflection search below is expected to see the sections once
    // they are registered.
    RemoteConfig::ConfigSections::Register();
    std::vector<std::string> found;
    // The CanCreate filter drops types that cannot be instantiated, leaving concrete sections.
    for (const kit::TypeInfo* type :
         kit::Reflection::FindChildClasses(kit::TypeOf<RemoteConfig::DeserializedConfigurationBase>(),
                                           [](const kit::TypeInfo& t) { return t.CanCreate(); })) {
        found.push_back(type->Name());
    }
    // These are short names: Name() is compared without the namespace that Describe puts in front.
    // The check is one-way, so additional sections do not fail it.
    for (const char* name : {"BonusLevelsConfiguration", "HintConfiguration", "ChapterConfiguration",
                             "TrophyProgressConfiguration", "PortsConfiguration"}) {
        EXPECT_NE(std::find(found.begin(), found.end(), name), found.end()) << name;
    }

    ConfigTestbed bed;
    ShipEveryDefault(bed);
    // Set up before Start so that errors logged during loading are counted too.
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    RemoteConfig::ConfigManager& config = bed.Config();
    // Each GetDeserialized call asks for the typed data itself; getting the section alone would
    // not show that its default can be built.
    EXPECT_NO_THROW(config.Get<BonusLevelsConfiguration>().GetDeserialized());
    EXPECT_NO_THROW(config.Get<HintConfiguration>().GetDeserialized());
    EXPECT_NO_THROW(config.Get<ChapterConfiguration>().GetDeserialized());
    EXPECT_NO_THROW(config.Get<TrophyProgressConfiguration>().GetDeserialized());
    EXPECT_NO_THROW(config.Get<PortsConfiguration>().GetDeserialized());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Chapters and the level order describe the same sequence in two places. This test walks both and
// fails when a level, ammunition count or hard flag is changed in only one of them.
TEST(ProgressionSections, TheShippedChaptersPlayTheLevelOrder) {
    ConfigTestbed bed;
    ShipEveryDefault(bed);
    ASSERT_TRUE(bed.Start());
    ChapterConfiguration& chapters = bed.Config().Get<ChapterConfiguration>();
    EXPECT_FALSE(chapters.IsActive) << "the level order drives the game until the A/B configuration says otherwise";
    EXPECT_FALSE(chapters.ChunksActive);
    const LevelsConfiguration& levels = bed.Config().Get<LevelsConfiguration>();

    const std::vector<Game::Meta::ChapterData>& list = chapters.GetDeserialized().Chapters;
    ASSERT_FALSE(list.empty());
    // Player levels count from 1 and run on across chapters without restarting, one level for each
    // mission.
    int32_t playerLevel = 1;
    for (const Game::Meta::ChapterData& chapter : list) {
        EXPECT_TRUE(chapter.IsValid()) << chapter.ToString();
        EXPECT_EQ(chapter.ChapterLength(), 5) << chapter.ToString();
        for (const Game::Meta::MissionData& mission : chapter.Missions) {
            // Must be fatal, because the next line indexes the first chunk. It also keeps the
            // one-mission, one-level pairing that playerLevel relies on.
            ASSERT_EQ(mission.MissionChunks.size(), 1u);
            const Game::Meta::ChunkData& chunk = mission.MissionChunks[0];
            EXPECT_EQ(chunk.LevelIdentifier,
                      LevelConfigExtension::GetLevelIdentifierForPlayerLevel(levels, playerLevel))
                << "player level " << playerLevel;
            EXPECT_EQ(chunk.InitialMainAmmoCount,
                      LevelConfigExtension::GetTorpedoCountByLevelIndex(levels, playerLevel));
            // Hardness is looked up by the level's design id, while the identifier and torpedo
            // count above are looked up by player level.
            EXPECT_EQ(chunk.IsHardLevel, LevelConfigExtension::IsHardLevel(levels, chunk.LevelIdentifier.DesignId));
            // A mission type of 0 would mean that no flag is set.
            EXPECT_NE(static_cast<int>(mission.MissionType), 0);
            ++playerLevel;
        }
    }
    EXPECT_EQ(list[0].ChapterID, "Chapter_1");
}

// Follows a replacement from end to end: the section names a file, the testbed serves it, and the
// single served chapter has to be the whole list, with nothing merged in from the shipped
// chapters.
TEST(ProgressionSections, ChaptersFromTheContentServerReplaceTheShippedOnes) {
    ConfigTestbed bed;
    ShipEveryDefault(bed);
    bed.PointAtServer();
    bed.SetVariable("ChapterConfiguration", "IsActive", "true");
    // This name has to match the file name served below, without the .json ending.
    bed.SetText("ChapterConfiguration", "CdnFileName", "chapters_v2");
    // The served text covers several spellings at once: a mission type of two comma-separated
    // flags, level_type as a number and as a name, and a second chunk without is_hard_level.
    bed.WriteServed("morsk_config/prod/chapters_v2.json", R"({"chapters": [{"id": "Only", "missions": [
        {"type": "Boss, Underwater", "chunks": [
            {"level_identifier": {"design_id": 41, "level_type": 1}, "initial_main_ammo_count": 20, "is_hard_level": true},
            {"level_identifier": {"design_id": 3, "level_type": "BonusCargoHunt"}, "initial_main_ammo_count": 6}]}]}]})");
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    ChapterConfiguration& chapters = bed.Config().Get<ChapterConfiguration>();
    EXPECT_TRUE(chapters.IsActive);
    const auto& list = chapters.GetDeserialized().Chapters;
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].Missions.size(), 1u);
    const Game::Meta::MissionData& mission = list[0].Missions[0];
    // The two names combine as bits; the enum is cast to int and back to join them.
    EXPECT_EQ(mission.MissionType,
              static_cast<Game::Meta::MissionType>(static_cast<int>(Game::Meta::MissionType::Boss) |
                                                   static_cast<int>(Game::Meta::MissionType::Underwater)));
    ASSERT_EQ(mission.MissionChunks.size(), 2u);
    EXPECT_TRUE(mission.MissionChunks[0].IsHardLevel);
    // The level type given by name chooses the file name's prefix, and design id 3 its number.
    EXPECT_EQ(mission.MissionChunks[1].LevelIdentifier.FileName(), "BonusCargoLevel_3");
    // A key left out of the JSON reads as false here, although the chunk before it set true.
    EXPECT_FALSE(mission.MissionChunks[1].IsHardLevel);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// No typed defaults are shipped: the values read here are plain fields of their sections, so Start
// alone is enough.
TEST(ProgressionSections, PlainSectionsHoldTheirDefaults) {
    ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    RemoteConfig::ConfigManager& config = bed.Config();

    const LevelsConfiguration& levels = config.Get<LevelsConfiguration>();
    EXPECT_EQ(levels.NoAmmoAdsRewards, 10);
    EXPECT_TRUE(levels.UseLevelsConfigsWithBigHp);
    EXPECT_EQ(levels.HardLevels, "90083,126,20090,53,90086,60,99,20087,118,121,20,45,125,73,95,52,99,90077");

    const MetaGameConfiguration& meta = config.Get<MetaGameConfiguration>();
    EXPECT_EQ(meta.XpLevelComplete, 100);
    EXPECT_EQ(meta.WinScreenPointMultiplier, 3);
    EXPECT_FLOAT_EQ(meta.GoldHammerRVMultiplier, 0.125f);
    // Only the start of the long list is spelled out; the comma count on the next line guards its
    // length, since 59 commas separate 60 entries.
    EXPECT_EQ(meta.RankPoint.substr(0, 16), "0,1500,3500,5500");
    EXPECT_EQ(std::count(meta.RankPoint.begin(), meta.RankPoint.end(), ','), 59) << "60 ranks";
    EXPECT_FLOAT_EQ(meta.GetPortGoldMultiplier(3), 0.03f);

    const MissionResultConfiguration& results = config.Get<MissionResultConfiguration>();
    EXPECT_EQ(results.RewardForBonusPlane, 60);
    EXPECT_EQ(results.RewardForParatrooperPlane, 1000);
    EXPECT_FLOAT_EQ(results.RewardGoldMultiplier, 1.8f);

    const RouletteMultiplierConfig& roulette = config.Get<RouletteMultiplierConfig>();
    EXPECT_EQ(roulette.Multipliers, (std::vector<float>{2, 3, 5, 3, 2}));
    EXPECT_EQ(roulette.MultipliersRaid, (std::vector<float>{1.1f, 1.5f, 2, 1.5f, 1.1f}));
    EXPECT_EQ(roulette.WeightsFleet, (std::vector<int32_t>{2, 1, 1, 1, 2}));

    const PassiveIncomeConfiguration& income = config.Get<PassiveIncomeConfiguration>();
    EXPECT_TRUE(income.IsEnabled);
    EXPECT_FLOAT_EQ(income.IncomeTickRateSeconds, 120.0f);
}

// Changes one or two fields in each section to show that overrides reach strings, numbers,
// booleans and arrays.
TEST(ProgressionSections, AbValuesOverrideTheDefaults) {
    ConfigTestbed bed;
    // SetText takes the bare string, while SetVariable takes JSON text, such as [1.5, 4] for an
    // array.
    bed.SetText("LevelsConfiguration", "LevelOrder", "5,6");
    bed.SetVariable("LevelsConfiguration", "NoAmmoAdsRewards", "4");
    bed.SetVariable("MetaGameConfiguration", "PortsGoldMultiplier", "0.5");
    bed.SetVariable("MetaGameConfiguration", "PortsTutorial", "true");
    bed.SetVariable("MissionResultConfiguration", "RewardForCargo", "9");
    bed.SetVariable("RouletteMultiplierConfig", "Multipliers", "[1.5, 4]");
    bed.SetVariable("PassiveIncomeConfiguration", "IncomeTickRateSeconds", "60");
    bed.SetVariable("PortsConfiguration", "PortsOn", "false");
    ASSERT_TRUE(bed.Start());
    RemoteConfig::ConfigManager& config = bed.Config();

    EXPECT_EQ(config.Get<LevelsConfiguration>().LevelOrder, "5,6");
    // An order of two levels is expected to give 3, so this index is neither the number of levels
    // nor the last position in the list.
    EXPECT_EQ(LevelConfigExtension::GetMaxLevelIndex(config.Get<LevelsConfiguration>()), 3);
    EXPECT_EQ(config.Get<LevelsConfiguration>().NoAmmoAdsRewards, 4);
    // With the multiplier at 0.5, an argument of 3 gives 1.5; the same call gives 0.03 with the
    // defaults.
    EXPECT_FLOAT_EQ(config.Get<MetaGameConfiguration>().GetPortGoldMultiplier(3), 1.5f);
    EXPECT_TRUE(config.Get<MetaGameConfiguration>().PortsTutorial);
    EXPECT_EQ(config.Get<MissionResultConfiguration>().RewardForCargo, 9);
    // An array is replaced as a whole: the two values take the place of the five defaults instead
    // of overwriting the first two.
    EXPECT_EQ(config.Get<RouletteMultiplierConfig>().Multipliers, (std::vector<float>{1.5f, 4}));
    EXPECT_EQ(config.Get<RouletteMultiplierConfig>().Weights, (std::vector<int32_t>{2, 1, 1, 1, 2}))
        << "untouched values keep their defaults";
    EXPECT_FLOAT_EQ(config.Get<PassiveIncomeConfiguration>().IncomeTickRateSeconds, 60.0f);
    // PortsConfiguration's plain field can be read although no port list was shipped to this
    // testbed; nothing here calls GetDeserialized.
    EXPECT_FALSE(config.Get<PortsConfiguration>().PortsOn);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::ProgressionSections_test
