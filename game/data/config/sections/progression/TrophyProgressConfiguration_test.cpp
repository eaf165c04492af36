/*
 * Checks how a level index is turned into a step of the trophy road, first on small hand-written
 * roads and then on the shipped one. Each test puts a default road in place, starts a
 * configuration testbed and asks the resulting object for steps by index.
 */
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration_test {
namespace {

class TrophyRoad : public ::testing::Test {
protected:
    // The road is shipped before the testbed starts, and the result comes from that started
    // testbed. EXPECT is used because gtest's ASSERT macros need a function that returns void.
    TrophyProgressConfiguration& Start(const std::string& road) {
        testing::ShipDefault<TrophyProgressConfigurationDeserialized>(bed, road);
        EXPECT_TRUE(bed.Start());
        return bed.Config().Get<TrophyProgressConfiguration>();
    }
    // Turns a null step into "none", so hits and misses can be compared as plain text.
    static std::string BoxAt(TrophyProgressConfiguration& road, int32_t index) {
        const Game::Meta::TrophyProgressItemConfig* item = road.GetItem(index);
        return item ? item->Lootbox : "none";
    }

    RemoteConfig::testing::ConfigTestbed bed;
};

TEST_F(TrophyRoad, TheStartSequenceComesFirstThenThePatternRepeats) {
    TrophyProgressConfiguration& road = Start(R"({
        "StartSequence": [{"lootbox": "s0"}, {"lootbox": "s1"}, {"lootbox": "s2"}, {"lootbox": "s3"},
                          {"lootbox": "s4", "lootbox_rv": "rv4"}],
        "Pattern": [{"lootbox": "p0"}, {"lootbox": "p1"}, {"lootbox": "p2"}]})");
    // With five start steps and three pattern steps, a later index picks pattern step (index - 5)
    // % 3: 9 gives 4 % 3 = 1, so p1, and 2000 gives 1995 % 3 = 0, so p0.
    const struct {
        int32_t index;
        const char* box;
    } cases[] = {{0, "s0"}, {4, "s4"}, {5, "p0"}, {9, "p1"}, {10, "p2"}, {11, "p0"}, {2000, "p0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BoxAt(road, c.index), c.box) << c.index;
    }
    EXPECT_EQ(road.GetItem(4)->LootboxRV, "rv4");
    EXPECT_EQ(road.GetItem(0)->LootboxRV, "") << "no rewarded-video box";
}

TEST_F(TrophyRoad, WithoutAPatternLaterLevelsHaveNoStepReportedOnce) {
    kit::LogCapture log;
    TrophyProgressConfiguration& road = Start(R"({"StartSequence": [{"lootbox": "s0"}], "Pattern": []})");
    EXPECT_EQ(BoxAt(road, 0), "s0");
    EXPECT_EQ(BoxAt(road, 1), "none");
    EXPECT_EQ(BoxAt(road, 2), "none");
    EXPECT_EQ(BoxAt(road, -1), "none");
    // Indexes 1, 2 and -1 all miss, yet they share one log line.
    EXPECT_EQ(log.CountContaining("The trophy road has no step for level index"), 1u);
}

TEST(TrophyProgressConfiguration, ShipsARoadThatNeverEnds) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<TrophyProgressConfigurationDeserialized>(bed);
    bed.SetVariable("TrophyProgressConfiguration", "IsEnabled", "true");
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    TrophyProgressConfiguration& road = bed.Config().Get<TrophyProgressConfiguration>();
    EXPECT_TRUE(road.IsEnabled) << "off by default, on by A/B value";
    EXPECT_EQ(road.LastLevelsRewardsAvailable, 30);
    EXPECT_EQ(road.NextLevelsRewardsPreview, 30);
    // The preview reaches 30 levels past the player, so the shipped road needs a step at high
    // indexes too.
    for (int32_t index = 0; index < 100; ++index) {
        ASSERT_NE(road.GetItem(index), nullptr) << index;
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration_test
