/*
 * Checks the 4X section at two levels. The plain tests build configuration objects directly or
 * from inline JSON and look at the price arithmetic, the torpedo fallback and the correction of
 * low values. The FourXSection tests start a testbed with the shipped defaults, optionally with a
 * served file on top, and read the section through it. Whatever a test changes on the bed is set
 * before Start().
 */
#include "game/data/config/sections/fourx/FourXModeConfiguration.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::FourXModeConfiguration_test {
namespace {

TEST(FourXModeConfiguration, EachStartedHalfMinuteOfACaptureCostsOneStep) {
    // The 90 s rows are three steps each. At a step price of 2.5, rounding halves up would give 9
    // instead of 6; at 3.5, rounding halves down would give 9 instead of 12. Together they pin
    // rounding to even. The last row would cost far more than an int32_t holds, so it expects the
    // clamped maximum.
    const struct {
        float costPerSecond;
        double secondsLeft;
        int32_t cost;
    } cases[] = {
        // The default step is 1.6666 × 30 = 49.998, rounded to 50.
        {1.6666f, 0.0, 0},
        {1.6666f, 1.0, 50},
        {1.6666f, 30.0, 50},
        {1.6666f, 31.0, 100},
        {1.6666f, 59.5, 100},
        {1.6666f, 60.0, 100},
        {1.6666f, 60.1, 150},
        {1.6666f, -45.0, 0},
        // Step prices round halves to even: 2.5 to 2, 3.5 to 4.
        {2.5f / 30.0f, 90.0, 6},
        {3.5f / 30.0f, 90.0, 12},
        {-1.0f, 30.0, 0},
        {1.6666f, std::numeric_limits<double>::quiet_NaN(), 0},
        {1.6666f, 1.0e12, std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        FourXModeConfiguration section;
        section.LiberationCostPerSecond = c.costPerSecond;
        EXPECT_EQ(section.GetLiberationCost(c.secondsLeft), c.cost) << c.costPerSecond << " per second, "
                                                                    << c.secondsLeft << " s left";
    }
}

TEST(TorpedoCountConfig, ADesignWithoutAnEntryGetsTwelve) {
    TorpedoCountConfig counts;
    // Design 4 is listed twice on purpose: the first item, 20, must win over the later 1.
    ASSERT_TRUE(kit::Json::Populate(R"({"counts": [{"design_id": 4, "torpedo_count": 20},
        {"design_id": 7, "torpedo_count": 9}, {"design_id": 4, "torpedo_count": 1}]})",
                                    counts));
    const struct {
        int32_t designId;
        int32_t torpedoes;
    } cases[] = {{4, 20}, {7, 9}, {5, 12}, {0, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(counts.GetTorpedoCount(Game::LevelIdentifier(c.designId, Game::LevelType::Regular)), c.torpedoes)
            << c.designId;
    }
    // An empty list takes the same fallback, even for design 4, which had an entry above.
    EXPECT_EQ(TorpedoCountConfig().GetTorpedoCount(Game::LevelIdentifier(4, Game::LevelType::Regular)), 12);
}

TEST(FourXModeFuelConfiguration, ValuesBelowOneAreLoggedAndTakenAsOne) {
    // The capture is opened before Populate because the corrections are logged while the JSON is
    // being read.
    kit::LogCapture log;
    FourXModeConfigurationDeserialized typed;
    ASSERT_TRUE(kit::Json::Populate(R"({"FuelConfiguration": {"fuel_restore": 0, "fuel_free_seconds": -5,
        "fuel_price": 100}, "VisualsConfiguration": {"player_view_distance": 0}})",
                                    typed));
    const FourXModeFuelConfiguration& fuel = typed.FuelConfiguration;
    EXPECT_EQ(fuel.FuelRestoreInSeconds, 1) << "the fuel service divides by it";
    EXPECT_EQ(fuel.FuelFreeSeconds, 1);
    EXPECT_EQ(fuel.FuelPrice, 100);
    EXPECT_EQ(fuel.FuelRestoreCap, 15) << "an absent value keeps its default";
    EXPECT_EQ(typed.VisualsConfiguration.PlayerViewDistance, 1u);
    // One error for each of the three low values; the price of 100 and the fuel defaults pass
    // without a message.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("\"fuel_restore\" is 0, below 1"));
    EXPECT_TRUE(log.Contains("\"fuel_free_seconds\" is -5, below 1"));
    EXPECT_TRUE(log.Contains("\"player_view_distance\" is 0"));
}

// GoogleTest builds a new fixture for each test, so the server settings of one test do not reach
// another.
class FourXSection : public ::testing::Test {
protected:
    FourXModeConfiguration& Start() {
        // The defaults are put in place before the bed starts, so that the section has its tables
        // when it is fetched.
        testing::ShipDefault<FourXModeConfigurationDeserialized>(bed);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(bed.Start());
        return bed.Config().Get<FourXModeConfiguration>();
    }

    RemoteConfig::testing::ConfigTestbed bed;
};

TEST_F(FourXSection, AreasAndMissionsAreFoundByIdAndAnUnknownOneIsLogged) {
    FourXModeConfiguration& section = Start();
    // Opened after Start(), so the error count below covers the lookups and not the start-up.
    kit::LogCapture log;
    const FourXModeAreaConfigurationData* area = nullptr;
    ASSERT_TRUE(section.TryGetAreaConfigurationData("area_02", area));
    ASSERT_NE(area, nullptr);
    // The arguments run days, hours, minutes, seconds, milliseconds, so this is four hours.
    EXPECT_EQ(area->CaptureTime.TimeSpan(), kit::TimeSpan(0, 4, 0, 0, 0));
    EXPECT_EQ(area->Rewards.size(), 2u);
    const FourXModeMissionConfigurationData* mission = nullptr;
    ASSERT_TRUE(section.TryGetMissionConfigurationData("mission_03", mission));
    EXPECT_EQ(mission->Identifier, "mission_03");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    // The pointer still holds area_02 here, which shows that a failed lookup resets it to null.
    EXPECT_FALSE(section.TryGetAreaConfigurationData("area_99", area));
    EXPECT_EQ(area, nullptr);
    // An empty id is looked up like any other, so the logged message ends in "for !".
    EXPECT_FALSE(section.TryGetMissionConfigurationData("", mission));
    EXPECT_EQ(mission, nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't find area config data for area_99!"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't find mission config data for !"));
}

TEST_F(FourXSection, ShipsAPlayableMapAndTakesTheContentServersRecords) {
    bed.PointAtServer();
    // This name, with ".json" added, is the last part of the path written below; the two must stay
    // in step for the served records to be found.
    bed.SetText("FourXModeConfiguration", "CdnFileName", "fourx_v3");
    bed.SetVariable("FourXModeConfiguration", "LiberationCostPerSecond", "1");
    // The top-level names are the Cdn keys, not the Json names used by the fuel test above. Fields
    // left out of a record, such as the fuel price, are there to show what a partial record does.
    bed.WriteServed("morsk_config/prod/fourx_v3.json", R"({
        "fuel_config": {"fuel_start_value": 50},
        "visual_config": {"player_view_distance": 3},
        "area_config": {"area_config_data": [{"id": "north", "capture_time": {"minutes": 90},
                        "reward_data": [{"combined_id": "Currency-GoldHammers", "amount": 12}]}]},
        "mission_config": {"auto_resolve": true, "mission_config_data": []},
        "torpedo_counts": {"counts": [{"design_id": 3, "torpedo_count": 30}]},
        "ending_rewards": {"reward_data": [{"combined_id": "Currency-GoldHammers", "amount": 5}],
                           "avatar_id": "avatar_admiral"}})");
    FourXModeConfiguration& section = Start();
    kit::LogCapture log;
    EXPECT_TRUE(section.IsEnabled);
    // The price variable of 1 gives a step of 1 × 30 = 30, and 31 s is two started steps.
    EXPECT_EQ(section.GetLiberationCost(31), 60);
    const FourXModeConfigurationDeserialized& typed = section.GetDeserialized();
    EXPECT_EQ(typed.FuelConfiguration.FuelStartValue, 50);
    EXPECT_EQ(typed.FuelConfiguration.FuelPrice, 20000) << "a served record replaces the whole record";
    EXPECT_EQ(section.GetTorpedoCount(Game::LevelIdentifier(3, Game::LevelType::Regular)), 30);
    // The served list names design 3 only, so design 1 falls back to 12.
    EXPECT_EQ(section.GetTorpedoCount(Game::LevelIdentifier(1, Game::LevelType::Regular)), 12);
    EXPECT_EQ(typed.EndingRewardsConfiguration.GetRewards().size(), 1u);
    EXPECT_EQ(typed.EndingRewardsConfiguration.AvatarId, "avatar_admiral");
    EXPECT_EQ(typed.VisualsConfiguration.PlayerViewDistance, 3u);
    const FourXModeAreaConfigurationData* area = nullptr;
    ASSERT_TRUE(section.TryGetAreaConfigurationData("north", area));
    // The served 90 minutes come out as one hour and thirty minutes.
    EXPECT_EQ(area->CaptureTime.TimeSpan(), kit::TimeSpan(0, 1, 30, 0, 0));
    ASSERT_EQ(area->Rewards.size(), 1u);
    EXPECT_EQ(area->Rewards[0]->Amount, 12);
    EXPECT_EQ(typed.AreaConfiguration.AreaConfigData.size(), 1u) << "the served list replaces the shipped one";
    EXPECT_TRUE(typed.MissionConfiguration.ShouldAutoResolveBattles);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::FourXModeConfiguration_test
