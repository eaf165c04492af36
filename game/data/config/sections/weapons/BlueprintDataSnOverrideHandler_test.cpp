/*
 * Checks which blueprint overrides the handler passes on, in what order and how often. The fixture
 * calls a handler by hand on a started configuration with shipped lists, while a separate test
 * binds it in the project container and ticks until start-up reaches it. Both read the outcome
 * from a recording arsenal, whose list holds the accepted overrides in call order. The last test
 * runs a handler that was given nothing and reads the log.
 */
#include "game/data/config/sections/weapons/BlueprintDataSnOverrideHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/IArsenal.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "engine/web/WebRequestService.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Pellan::PellanKeltaIntegration::Load::BlueprintDataSnOverrideHandler_test {
namespace {

using RemoteConfig::testing::ConfigTestbed;

// Records the overrides it is given; it has blueprints for the heavy and
// the scattered torpedo and for both vehicles.
class RecordingArsenal final : public Game::Weapons::IArsenal {
public:
    // Required by the interface; the handler does not ask for it, so it answers that there are
    // none.
    bool TryGetAvailableAmmunitionTypes(const std::string&, std::vector<std::string>& ammoIds) const override {
        ammoIds.clear();
        return false;
    }
    bool TryOverrideAmmoData(const std::string& ammoId, const Game::Weapons::AmmoBlueprintData& data) override {
        // A refused id leaves no entry, so an ammunition type the handler offers without a
        // blueprint here is missing from the list.
        if (ammoId != "HeavyTorpedo" && ammoId != "ScatteredTorpedo") {
            return false;
        }
        // std::to_string writes six decimals, so 2 becomes "2.000000" and its first three
        // characters give "HeavyTorpedo x2.0". This holds for multipliers with one digit before
        // the point.
        applied.push_back(ammoId + " x" + std::to_string(data.DamageMultiplier).substr(0, 3));
        return true;
    }
    // Accepts every id, so a vehicle missing from the list was held back by the handler and not by
    // the arsenal.
    bool TryOverrideVehicleData(const std::string& vehicleId, const Game::Player::PlayerVehicleBlueprintData&) override {
        applied.push_back(vehicleId);
        return true;
    }

    std::vector<std::string> applied;
};

class BlueprintOverrides : public ::testing::Test {
protected:
    BlueprintOverrides() {
        // Each record stands for one case: enabled without data, data without a blueprint, data
        // but switched off, and one that passes every test. The defaults are put in place before
        // the bed starts.
        testing::ShipDefault<AmmoConfigDeserialized>(bed, R"({"AmmoConfigDatas": [
            {"type": "BasicTorpedo", "is_enabled": true},
            {"type": "TripleTorpedo", "is_enabled": true, "ammo_data": {"damage_multiplier": 3}},
            {"type": "ScatteredTorpedo", "is_enabled": false, "ammo_data": {"damage_multiplier": 4}},
            {"type": "HeavyTorpedo", "is_enabled": true, "ammo_data": {"damage_multiplier": 2}}
        ]})");
        testing::ShipDefault<VehicleConfigurationDeserialized>(bed, R"({"VehicleConfigurations": [
            {"id": "VIISubmarine", "is_enabled": true, "vehicle_data": {}},
            {"id": "Cruiser", "is_enabled": false, "vehicle_data": {}},
            {"id": "Zeppelin", "is_enabled": true}
        ]})");
        EXPECT_TRUE(bed.Start());
        manager.Use({&ammo}, {});
        // This first access builds the typed list; the handler later reads the same object and so
        // sees the player data attached here.
        bed.Config().Get<AmmoConfiguration>().GetDeserialized().UsePlayerData(&manager);
        handler.Use(&arsenal, &bed.Config());
    }

    // Members are destroyed in reverse order, so the handler goes before the arsenal and the
    // configuration it points to, and the manager before the inventory it was given.
    ConfigTestbed bed;
    RecordingArsenal arsenal;
    Game::Data::PlayerAmmoInventoryData ammo;
    Game::Data::DataManager manager;
    BlueprintDataSnOverrideHandler handler;
};

TEST_F(BlueprintOverrides, EnabledTypesAndVehiclesAreOverriddenOnceInListOrder) {
    handler.OnAllInitFinished();
    EXPECT_EQ(arsenal.applied, (std::vector<std::string>{"HeavyTorpedo x2.0", "VIISubmarine"}))
        << "no blueprint for the triple torpedo; scattered and the cruiser switched off; the zeppelin has no data";
    // A second call that ran again would append the same two entries and make the size 4.
    handler.OnAllInitFinished();
    EXPECT_EQ(arsenal.applied.size(), 2u) << "once per run";
}

TEST_F(BlueprintOverrides, OwnedRoundsCountAsEnabledForAmmunition) {
    // The record is switched off, so only the three owned rounds can let it through. It comes out
    // ahead of HeavyTorpedo because the shipped list has it first.
    ammo.AddToInventory("ScatteredTorpedo", 3, AnalyticsPlacement{Placement::shop});
    handler.OnAllInitFinished();
    EXPECT_EQ(arsenal.applied,
              (std::vector<std::string>{"ScatteredTorpedo x4.0", "HeavyTorpedo x2.0", "VIISubmarine"}));
}

TEST(BlueprintOverridesAtStartUp, AreAppliedOnceWhenTheProjectsStartUpHasFinished) {
    ConfigTestbed bed;
    testing::ShipDefault<AmmoConfigDeserialized>(
        bed, R"({"AmmoConfigDatas": [{"type": "HeavyTorpedo", "is_enabled": true, "ammo_data": {}}]})");
    testing::ShipDefault<VehicleConfigurationDeserialized>(bed, R"({"VehicleConfigurations": []})");
    RecordingArsenal arsenal;
    // Set before Build(), where the project's bindings are made, so that the container can give
    // the handler this arsenal.
    bed.ExtraBindings = [&arsenal](kit::DiContainer& project) {
        project.BindInstance<Game::Weapons::IArsenal>(arsenal);
        project.BindInterfacesAndSelfTo<BlueprintDataSnOverrideHandler, Game::Core::IInitializableAfterAll>()
            .AsSingle()
            .NonLazy();
    };
    bed.Build();
    EXPECT_TRUE(arsenal.applied.empty()) << "nothing before the configuration has started";
    int frames = 0;
    // Ends at the first override or after 600 ticks, so a start-up that never finishes fails the
    // assertion below instead of hanging.
    for (; frames < 600 && arsenal.applied.empty(); ++frames) {
        EXPECT_TRUE(arsenal.applied.empty() || bed.Config().InitFinished());
        bed.Tick();
        // Waits on web activity only while the configuration is still starting; after that the
        // frames tick without a pause.
        if (!bed.Config().InitFinished()) {
            bed.Engine().Service<engine::WebRequestService>().WaitForActivity(20);
        }
    }
    // An empty "ammo_data" object still counts as data, and its multiplier reads as 1.0.
    ASSERT_EQ(arsenal.applied, (std::vector<std::string>{"HeavyTorpedo x1.0"}));
    EXPECT_TRUE(bed.Config().InitFinished());
    // Thirty more ticks give a repeated run the chance to show itself.
    for (int i = 0; i < 30; ++i) {
        bed.Tick();
    }
    EXPECT_EQ(arsenal.applied.size(), 1u) << "once per run";
}

TEST(BlueprintOverridesWithout, AnArsenalIsOneErrorAndNothingApplied) {
    BlueprintDataSnOverrideHandler handler;
    kit::LogCapture log;
    handler.OnAllInitFinished();
    // The second call must stay silent: the handler marks itself as applied before it finds the
    // arsenal missing.
    handler.OnAllInitFinished();
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the blueprints keep their shipped data"));
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::BlueprintDataSnOverrideHandler_test
