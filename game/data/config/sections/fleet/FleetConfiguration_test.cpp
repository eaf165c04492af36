/*
 * Checks how FleetConfiguration combines the fleet file with remote A/B values. Each test prepares
 * a ConfigTestbed with files and variables, starts it, and then reads the section through
 * Config().Get. The preparation has to come before Start(), as the tests expect the started
 * configuration to reflect it already.
 */
#include "game/data/config/sections/fleet/FleetConfiguration.h"

#include <gtest/gtest.h>

#include "game/data/config/testing/ConfigTestbed.h"

namespace Pellan::PellanKeltaIntegration::Load::FleetConfiguration_test {
namespace {

// The file is found by its name, which is the namespace-qualified name of the class it fills, so
// renaming either side alone breaks the match.
const char* FleetFile = "Configs/Pellan.PellanKeltaIntegration.Load.FleetConfigurationDeserialized.json";
const char* Chances = R"({"AttackChances": [{"league_index": 1, "attacked_chance": 0.4}]})";

TEST(FleetConfiguration, SwitchedOffBattlesMeanNoAttacks) {
    struct Case {
        const char* name;
        const char* battlesEnabled; // A/B value, or null for the default
        float chance;
    };
    const Case cases[] = {{"default", nullptr, 0.4f}, {"on", "true", 0.4f}, {"off", "false", 0.0f}};
    // A new testbed for each case keeps the variable of one case from reaching the next.
    for (const Case& c : cases) {
        RemoteConfig::testing::ConfigTestbed bed;
        bed.WriteAsset(FleetFile, Chances);
        if (c.battlesEnabled) {
            bed.SetVariable("FleetConfiguration", "AreBattlesEnabled", c.battlesEnabled);
        }
        ASSERT_TRUE(bed.Start());
        FleetConfiguration& fleet = bed.Config().Get<FleetConfiguration>();
        EXPECT_FLOAT_EQ(fleet.GetAttackedByFleetChance(1), c.chance) << c.name;
        // League 3 is not in the file, so its chance is 0 whether battles are on or off.
        EXPECT_FLOAT_EQ(fleet.GetAttackedByFleetChance(3), 0.0f) << c.name;
    }
}

// Values are given as text and must arrive as bool, float and int32_t. AreBattlesEnabled is not
// set and keeps its default of true.
TEST(FleetConfiguration, AbValuesReachTheSwitches) {
    RemoteConfig::testing::ConfigTestbed bed;
    bed.SetVariable("FleetConfiguration", "IsEnabled", "false");
    bed.SetVariable("FleetConfiguration", "BattleDuration", "55.5");
    bed.SetVariable("FleetConfiguration", "AttackedByFleetMissionsCooldown", "3");
    ASSERT_TRUE(bed.Start());
    const FleetConfiguration& fleet = bed.Config().Get<FleetConfiguration>();
    EXPECT_FALSE(fleet.IsEnabled);
    EXPECT_TRUE(fleet.AreBattlesEnabled);
    EXPECT_FLOAT_EQ(fleet.BattleDuration, 55.5f);
    EXPECT_EQ(fleet.AttackedByFleetMissionsCooldown, 3);
    EXPECT_FALSE(bed.Config().Get<FleetConfiguration>().IsUnlocked());
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::FleetConfiguration_test
