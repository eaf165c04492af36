/*
 * Runs the vehicle levels through whole game starts and compares the outcome with hand-computed
 * levels. The fixture prepares vehicle lists and configuration in a testbed, a ProgressRun loads
 * saved objects and runs the load pass, and the checks read the containers afterwards. Tables and
 * the feature switch are set before a run is built, because its constructor starts the testbed.
 * The last test uses a bare container, where the setters work without configuration or player
 * data.
 */
#include "game/data/player/VehicleProgressData.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/battle/player/types/UpgradeTypes.h"
#include "game/battle/player/types/testing/VehicleListFiles.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/upgrades/UpgradesConfigDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/data/player/testing/ProgressRun.h"
#include "kit/core/Log.h"

namespace Game::Data::VehicleProgressData_test {
namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::UpgradeTypes;
using Pellan::PellanKeltaIntegration::Load::UpgradesConfigDeserialized;
using Pellan::PellanKeltaIntegration::Load::VehicleUpgradeConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::Load::testing::ShipDefault;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using testing::ProgressRun;
using testing::SavedObjects;

// Value tables of `entries` values (maximum level entries - 1 for every
// type, through the None table) and one price table.
std::string Tables(int entries, bool withPrices = true) {
    std::string values;
    // The values count up from 1, so Tables(11) holds 1 to 11 and ends at level 10, while
    // Tables(1) has a single value and a maximum level of 0.
    for (int i = 0; i < entries; ++i) {
        values += i ? "," : "";
        values += std::to_string(i + 1);
    }
    return R"({"UpgradeConfigs": [{"upgrade_type": "None", "config_type": "Value", "values": [)" + values + "]}" +
           (withPrices ? R"(, {"upgrade_type": "None", "config_type": "Price", "values": [100, 200]})" : "") + "]}";
}

// Every upgrade type at one global level.
std::string GlobalLevels(int level) {
    std::string levels;
    for (EAdsPlacementType type : UpgradeTypes) {
        // The comma goes before each entry but the first, which keeps the JSON valid. The keys are
        // the enum's text names, as the saved upgrade levels use them.
        levels += std::string(levels.empty() ? "" : ",") + "\"" +
                  kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type)) + "\":" + std::to_string(level);
    }
    return R"({"upgrade_levels": {)" + levels + "}}";
}

// Lists three vehicles but gives level data to VIISubmarine alone. Its six steps are sharded at
// the fourth and the sixth, so level 4 means quality 1 and level 6 or more means quality 2.
class VehicleLevels : public ::testing::Test {
protected:
    VehicleLevels() {
        for (const auto& [file, text] :
             Player::Testing::VehicleListFiles({{"VIISubmarine", true}, {"GatoSubmarine"}, {"Zeppelin"}})) {
            bed.WriteAsset(file, text);
        }
        ShipDefault<VehicleUpgradeConfigurationDeserialized>(bed, R"({"VehicleUpgradeData": {"config_data": [
            {"vehicle_id": "VIISubmarine", "upgrade_types": [2, 1], "level_data": [
                {"is_sharded": false, "points_cost": 500, "upgrades": [1, 0]},
                {"is_sharded": false, "points_cost": 600, "upgrades": [0, 1]},
                {"is_sharded": false, "points_cost": 700, "upgrades": [1, 0]},
                {"is_sharded": true, "shard_id": "VIISubmarine", "shard_amount": 10, "upgrades": [1, 1]},
                {"is_sharded": false, "points_cost": 800, "upgrades": [0, 1]},
                {"is_sharded": true, "shard_id": "VIISubmarine", "upgrades": [1, 1]}]}]}})");
    }
    void ShipTables(const std::string& text) { ShipDefault<UpgradesConfigDeserialized>(bed, text); }
    void FeatureOn(bool on) { bed.SetVariable("VehicleUpgradeConfiguration", "IsActive", on ? "true" : "false"); }

    ConfigTestbed bed;
};

// One row of the transfer table: the global level given to every upgrade type, and the vehicle
// level expected from it.
struct TransferCase {
    int globalLevel;
    uint32_t vehicleLevel;
};

// GoogleTest finds this by argument lookup and prints the sentence for a parameter instead of its
// raw bytes.
void PrintTo(const TransferCase& c, std::ostream* out) {
    *out << "every upgrade at level " << c.globalLevel;
}

class TurningTheFeatureOn : public VehicleLevels, public ::testing::WithParamInterface<TransferCase> {};

// Each type's maximum level is 10: the vehicles' level is the share of the
// maximum levels the global levels reach, of 60.
TEST_P(TurningTheFeatureOn, GivesEveryOwnedVehicleTheLevelOfTheGlobalUpgrades) {
    ShipTables(Tables(11));
    FeatureOn(true);
    ProgressRun run(bed);
    run.Load({{"UpgradeData", GlobalLevels(GetParam().globalLevel)},
              {"VehicleData", R"({"unlocked_vehicles": ["VIISubmarine", "GatoSubmarine"]})"}});
    EXPECT_EQ(run.vehicleProgress.GetVehicleLevel("VIISubmarine"), GetParam().vehicleLevel);
    EXPECT_EQ(run.vehicleProgress.GetVehicleLevel("GatoSubmarine"), GetParam().vehicleLevel);
    // The repair step adds an entry for this listed vehicle too, but with level 0, since the
    // transfer visits only the unlocked ones.
    EXPECT_EQ(run.vehicleProgress.GetVehicleLevel("Zeppelin"), 0u) << "not owned";
    EXPECT_TRUE(run.vehicleProgress.AreUpgradesTransferred);
}

// Level 1 of 10 gives 0.1 * 60 = 6, level 5 gives 30 and level 10 gives 60. Level 14 is clamped to
// a full share and stays at 60. A stored 0 ends at the same 6 as level 1.
INSTANTIATE_TEST_SUITE_P(Levels, TurningTheFeatureOn,
                         ::testing::Values(TransferCase{0, 6}, TransferCase{1, 6}, TransferCase{5, 30},
                                           TransferCase{10, 60}, TransferCase{14, 60}));

TEST_F(VehicleLevels, TheTransferGoesBothWaysAndNeverLowersALevel) {
    ShipTables(Tables(11));
    FeatureOn(true);
    // Declared outside the blocks because it carries the state of the first run into the two later
    // ones, as the storage of a device would.
    SavedObjects saved;
    {
        ProgressRun on(bed);
        // Level 5 of 10 makes 30. VIISubmarine has no entry and takes it; GatoSubmarine starts at
        // 42, above 30, and keeps its own.
        on.Load({{"UpgradeData", GlobalLevels(5)},
                 {"VehicleData", R"({"unlocked_vehicles": ["VIISubmarine", "GatoSubmarine"]})"},
                 {"VehicleProgressData", R"({"level": {"GatoSubmarine": 42}})"}});
        EXPECT_EQ(on.vehicleProgress.GetVehicleLevel("VIISubmarine"), 30u);
        EXPECT_EQ(on.vehicleProgress.GetVehicleLevel("GatoSubmarine"), 42u) << "a higher vehicle level stays";
        // Per-vehicle upgrades from then on.
        on.upgrades.Set(EAdsPlacementType::TorpedoSpeed, 8, "VIISubmarine");
        on.upgrades.Set(EAdsPlacementType::TorpedoSpeed, 3, "GatoSubmarine");
        on.upgrades.Set(EAdsPlacementType::GunDamage, 2, "GatoSubmarine");
        on.upgrades.Set(EAdsPlacementType::GunDamage, 9);
        saved = on.Save();
    }
    {
        // A later start with the feature already carried over changes nothing.
        ProgressRun again(bed);
        again.Load(saved);
        EXPECT_EQ(again.vehicleProgress.GetVehicleLevel("VIISubmarine"), 30u);
        // Still 5 although a vehicle has 8: the flag was saved as true and the feature is on, so
        // neither transfer runs.
        EXPECT_EQ(again.upgrades.Get(EAdsPlacementType::TorpedoSpeed), 5);
    }
    // Switched between two starts. The third run loads the same saved objects as the second, so
    // the switch is the only difference between them.
    FeatureOn(false);
    ProgressRun off(bed);
    off.Load(saved);
    EXPECT_FALSE(off.vehicleProgress.AreUpgradesTransferred);
    EXPECT_EQ(off.upgrades.Get(EAdsPlacementType::TorpedoSpeed), 8) << "the best vehicle's level";
    EXPECT_EQ(off.upgrades.Get(EAdsPlacementType::GunDamage), 9) << "never lowered";
    // No vehicle got a Zoom level of its own here, so the global level from the start remains.
    EXPECT_EQ(off.upgrades.Get(EAdsPlacementType::Zoom), 5);
    EXPECT_EQ(off.vehicleProgress.GetVehicleLevel("GatoSubmarine"), 42u) << "the vehicles keep theirs";
    EXPECT_TRUE(off.upgrades.IsDirty());
}

TEST_F(VehicleLevels, UnusableUpgradeTablesNeitherTransferNorCountAsDone) {
    // Two ways to have no usable maximum: a single value, which makes every maximum 0, and values
    // without any price table.
    const std::string unusable[] = {Tables(1), Tables(11, false)};
    for (const std::string& tables : unusable) {
        // Each case gets its own testbed, so the tables of the first cannot reach the second.
        ConfigTestbed device;
        for (const auto& [file, text] : Player::Testing::VehicleListFiles({{"VIISubmarine", true}})) {
            device.WriteAsset(file, text);
        }
        // The feature is on but has no level data, which leaves the upgrade tables as the only
        // thing that can decide the transfer.
        ShipDefault<VehicleUpgradeConfigurationDeserialized>(device, R"({"VehicleUpgradeData": {}})");
        ShipDefault<UpgradesConfigDeserialized>(device, tables);
        device.SetVariable("VehicleUpgradeConfiguration", "IsActive", "true");
        ProgressRun run(device);
        // Must exist before Load, because the error is logged during the load pass.
        kit::LogCapture log;
        run.Load({{"UpgradeData", GlobalLevels(5)}, {"VehicleData", R"({"unlocked_vehicles": ["VIISubmarine"]})"}});
        EXPECT_FALSE(run.vehicleProgress.AreUpgradesTransferred) << tables;
        EXPECT_EQ(run.vehicleProgress.GetVehicleLevel("VIISubmarine"), 0u) << tables;
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "carried over to the vehicles at a later start")) << tables;
        EXPECT_EQ(run.upgrades.Get(EAdsPlacementType::TorpedoSpeed), 5) << "the global levels stay";
    }
}

TEST_F(VehicleLevels, QualityLevelsFollowTheShardedLevelsBought) {
    ShipTables(Tables(11));
    FeatureOn(true);
    ProgressRun run(bed);
    // The flag is stored as true so that no transfer runs and the stored levels reach the recount
    // unchanged. VIISubmarine starts with a quality level of 0 that does not match its level 4 and
    // must be corrected to 1.
    run.Load({{"VehicleProgressData", R"({"are_upgrades_transferred": true,
                                          "level": {"VIISubmarine": 4, "GatoSubmarine": 3},
                                          "quality_level": {"VIISubmarine": 0, "GatoSubmarine": 2}})"}});
    VehicleProgressData& vehicles = run.vehicleProgress;
    EXPECT_EQ(vehicles.GetVehicleQualityLevel("VIISubmarine"), 1u) << "one sharded level among the first four";
    EXPECT_EQ(vehicles.GetVehicleQualityLevel("GatoSubmarine"), 2u) << "no configuration to count by: kept";
    EXPECT_NE(vehicles.TryGetReactiveLevelProperty("Zeppelin"), nullptr) << "every listed vehicle gets its entries";
    EXPECT_NE(vehicles.TryGetReactiveQualityLevelProperty("Zeppelin"), nullptr);
    EXPECT_EQ(vehicles.GetVehicleLevel("Zeppelin"), 0u);

    vehicles.SetVehicleLevel("VIISubmarine", 9);
    // Setting a level does not recount the quality level; only the load pass does, so it is run
    // again. Level 9 is past the six steps, and both sharded ones count.
    vehicles.OnLoaded();
    EXPECT_EQ(vehicles.GetVehicleQualityLevel("VIISubmarine"), 2u) << "a level past the table counts all its steps";
    // Compares the whole text, which fixes the key names, the field order and the sorted order of
    // the vehicles. Zeppelin appears with zeros because the recount added its entries.
    EXPECT_EQ(run.Save()["VehicleProgressData"],
              R"({"level":{"GatoSubmarine":3,"VIISubmarine":9,"Zeppelin":0},)"
              R"("quality_level":{"GatoSubmarine":2,"VIISubmarine":2,"Zeppelin":0},"are_upgrades_transferred":true})");
}

TEST(VehicleProgressData, LevelSettersTellTheirSubscribersEvenOfTheSameValue) {
    VehicleProgressData vehicles;
    EXPECT_EQ(vehicles.TryGetReactiveLevelProperty("VIISubmarine"), nullptr);
    vehicles.SetVehicleQualityLevel("Zeppelin", 2);
    EXPECT_EQ(vehicles.TryGetReactiveLevelProperty("Zeppelin"), nullptr) << "a quality level adds no vehicle level";
    vehicles.SetVehicleLevel("VIISubmarine", 3);
    EXPECT_EQ(vehicles.GetVehicleQualityLevel("VIISubmarine"), 0u);
    ASSERT_NE(vehicles.TryGetReactiveQualityLevelProperty("VIISubmarine"), nullptr) << "a new vehicle gets quality 0";

    std::vector<uint32_t> heard;
    // Subscribing reports the current value at once, which is the first 3 in the expected list.
    // The handle is declared after the list it writes to, so it is destroyed before it.
    kit::Disposable watch = vehicles.TryGetReactiveLevelProperty("VIISubmarine")->Subscribe([&](uint32_t level) {
        heard.push_back(level);
    });
    vehicles.SetVehicleLevel("VIISubmarine", 3);
    vehicles.IncrementVehicleLevel("VIISubmarine", 2);
    vehicles.IncrementVehicleLevel("GatoSubmarine", 4);
    vehicles.IncrementVehicleQualityLevel("VIISubmarine", 1);
    // The second 3 comes from setting an equal value and the 5 from adding 2. The other vehicle's
    // level and the quality level have properties of their own and are not heard here.
    EXPECT_EQ(heard, (std::vector<uint32_t>{3, 3, 5}));
    EXPECT_EQ(vehicles.GetVehicleLevel("GatoSubmarine"), 4u);
    EXPECT_EQ(vehicles.GetVehicleQualityLevel("GatoSubmarine"), 0u);
    EXPECT_EQ(vehicles.GetVehicleQualityLevel("VIISubmarine"), 1u);
    vehicles.OnAfterSave(true);
    // A successful save does not clear the dirty mark here, unlike in VehicleHpData.
    EXPECT_TRUE(vehicles.IsDirty()) << "written at every save";
}

} // namespace
} // namespace Game::Data::VehicleProgressData_test
