/*
 * Checks the upgrade lookups through a whole configuration start. A test hands over its tables as
 * JSON, the testbed loads them as the shipped default, and the getters are then asked for levels,
 * prices and maxima. The cases cover clamping, the fallback for types without a table, long lists,
 * and lists where a table is absent or empty.
 */
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2_test {
namespace {

using RemoteConfig::testing::ConfigTestbed;
using T = EAdsPlacementType;

// The section as a device reads it from this shipped table list.
class UpgradeTables : public ::testing::Test {
protected:
    // Takes the inside of the UpgradeConfigs array, without its brackets. The default is shipped
    // before the bed starts so that the start reads it. EXPECT_TRUE is used because ASSERT_TRUE
    // cannot stand in a function that returns a value.
    UpgradesConfigurationV2& Start(const std::string& tables) {
        testing::ShipDefault<UpgradesConfigDeserialized>(bed, R"({"UpgradeConfigs": [)" + tables + "]}");
        EXPECT_TRUE(bed.Start());
        return bed.Config().Get<UpgradesConfigurationV2>();
    }
    ConfigTestbed bed;
};

// The second TorpedoSpeed value table must lose to the first. GunDamage and Zoom are left out on
// purpose, so that asking for them has to fall back to None.
const char* Tables = R"(
    {"upgrade_type": "TorpedoSpeed", "config_type": "Value", "values": [40, 45, 50]},
    {"upgrade_type": "TorpedoSpeed", "config_type": "Value", "values": [1, 2]},
    {"upgrade_type": "None", "config_type": "Value", "values": [7, 8]},
    {"upgrade_type": "PointsRevenue", "config_type": "Price", "values": [99.5, 149.9, 300]},
    {"upgrade_type": "TorpedoSpeed", "config_type": "Price", "values": [10, 20]},
    {"upgrade_type": "None", "config_type": "Price", "values": [5, 6]})";

TEST_F(UpgradeTables, LevelsReadTheirTableClampedAndTypesFallBackToNone) {
    UpgradesConfigurationV2& upgrades = Start(Tables);
    EXPECT_EQ(upgrades.UpgradeMaxLevel, 50);
    EXPECT_TRUE(upgrades.UpgradeForRvEnabled);
    EXPECT_FALSE(upgrades.SeparatedUpgrades);
    struct Case {
        const char* what;
        std::optional<float> got;
        float expected;
    };
    // Level 9 asks for entry 8 of three and is held at entry 2, which is 50. Level 0 and INT32_MIN
    // ask for entries below zero and are held at entry 0, which is 40.
    const Case cases[] = {
        {"level 1 is the first value", upgrades.GetUpgradeValue(T::TorpedoSpeed, 1), 40},
        {"level 0 too", upgrades.GetUpgradeValue(T::TorpedoSpeed, 0), 40},
        {"a level past the table is the last value", upgrades.GetUpgradeValue(T::TorpedoSpeed, 9), 50},
        {"the lowest level there is", upgrades.GetUpgradeValue(T::TorpedoSpeed, INT32_MIN), 40},
        {"a type without a value table reads None's", upgrades.GetUpgradeValue(T::GunDamage, 2), 8},
        {"the maximum value is the last", upgrades.GetMaxUpgradeValue(T::TorpedoSpeed), 50},
    };
    for (const Case& c : cases) {
        // The assert stops the test before an empty optional is dereferenced on the next line.
        ASSERT_TRUE(c.got) << c.what;
        EXPECT_EQ(*c.got, c.expected) << c.what;
    }
    // Three values give 3 - 1 = 2; the second table, with two values, would give 1.
    EXPECT_EQ(upgrades.GetMaxUpgradeLevel(T::TorpedoSpeed), 2) << "the first table of a type wins";
    EXPECT_EQ(upgrades.GetUpgradePrice(T::PointsRevenue, 2), 149) << "the fraction is dropped";
    EXPECT_EQ(upgrades.GetUpgradePrice(T::PointsRevenue, 1), 99);
    EXPECT_EQ(upgrades.GetUpgradePrice(T::TorpedoSpeed, 2), 20);
    EXPECT_EQ(upgrades.GetUpgradePrice(T::Zoom, 1), 5) << "None's price table";
}

TEST_F(UpgradeTables, WithoutNoneATypeTakesTheFirstTableOfItsKind) {
    // VehicleHp has no table and neither has None. Its price comes from GunDamage's 70, the first
    // price table in the list, and not from GunReload's 80; its value at level 2 is entry 1 of
    // GunReload's, which is 2.
    UpgradesConfigurationV2& upgrades = Start(R"(
        {"upgrade_type": "GunReload", "config_type": "Value", "values": [3, 2]},
        {"upgrade_type": "GunDamage", "config_type": "Price", "values": [70]},
        {"upgrade_type": "GunReload", "config_type": "Price", "values": [80]})");
    EXPECT_EQ(upgrades.GetUpgradePrice(T::VehicleHp, 1), 70);
    EXPECT_EQ(upgrades.GetUpgradeValue(T::VehicleHp, 2), 2.0f);
}

// Older builds walked the list with a one-byte index, so a table at 256 or
// later was never found (and the walk never ended).
TEST_F(UpgradeTables, AListOfAnyLengthIsReadToItsEnd) {
    // The 300 filler tables take positions 0 to 299, so the two ArtilleryShellSpeed tables sit at
    // 300 and 301, beyond what one byte can count. A search that stopped early would answer None's
    // 1 instead of 62.
    std::string tables;
    for (int i = 0; i < 300; ++i) {
        tables += R"({"upgrade_type": "None", "config_type": "Value", "values": [1]},)";
    }
    tables += R"({"upgrade_type": "ArtilleryShellSpeed", "config_type": "Value", "values": [61, 62]},)"
              R"({"upgrade_type": "ArtilleryShellSpeed", "config_type": "Price", "values": [400]})";
    UpgradesConfigurationV2& upgrades = Start(tables);
    EXPECT_EQ(upgrades.GetUpgradeValue(T::ArtilleryShellSpeed, 2), 62.0f);
    EXPECT_EQ(upgrades.GetUpgradePrice(T::ArtilleryShellSpeed, 1), 400);
}

TEST_F(UpgradeTables, LookupsThatFindNoTableSayItAndAnswerNothing) {
    {
        // The capture is opened before the start because the message about the absent price table
        // comes from loading, not from a lookup.
        kit::LogCapture log;
        UpgradesConfigurationV2& upgrades = Start(R"({"upgrade_type": "TorpedoSpeed", "values": [40, 50]})");
        EXPECT_FALSE(upgrades.GetUpgradeValue(T::TorpedoSpeed, 1)) << "value tables without a price table";
        EXPECT_FALSE(upgrades.GetUpgradePrice(T::TorpedoSpeed, 1));
        EXPECT_FALSE(upgrades.GetMaxUpgradeLevel(T::TorpedoSpeed));
        EXPECT_FALSE(upgrades.GetMaxUpgradeValue(T::GunDamage));
        EXPECT_EQ(log.CountContaining("no price table: no upgrade price or value can be looked up"), 1u);
        // GetUpgradeValue and GetMaxUpgradeLevel both miss the TorpedoSpeed value table, yet only
        // the first miss is logged.
        EXPECT_EQ(log.CountContaining("No upgrade value table for TorpedoSpeed"), 1u) << "once per type and kind";
    }
    // The fixture's bed has already started with the first list, so the second list gets a testbed
    // of its own.
    kit::LogCapture log;
    ConfigTestbed other;
    testing::ShipDefault<UpgradesConfigDeserialized>(other, R"({"UpgradeConfigs": [
        {"upgrade_type": "TorpedoSpeed", "config_type": "Value", "values": []},
        {"upgrade_type": "None", "config_type": "Value", "values": [1, 2]},
        {"upgrade_type": "None", "config_type": "Price", "values": [9]}]})");
    ASSERT_TRUE(other.Start());
    UpgradesConfigurationV2& upgrades = other.Config().Get<UpgradesConfigurationV2>();
    // TorpedoSpeed does have a value table here, an empty one, so the lookup stops at it and does
    // not go on to None's 1 and 2.
    EXPECT_FALSE(upgrades.GetUpgradeValue(T::TorpedoSpeed, 1)) << "an empty table is never read through";
    EXPECT_FALSE(upgrades.GetMaxUpgradeLevel(T::TorpedoSpeed));
    EXPECT_FALSE(upgrades.GetMaxUpgradeValue(T::TorpedoSpeed));
    EXPECT_EQ(upgrades.GetUpgradeValue(T::Zoom, 2), 2.0f) << "the other tables still answer";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Upgrade tables without values: TorpedoSpeed (values)"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The upgrade table of TorpedoSpeed (values) has no values"));
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2_test
