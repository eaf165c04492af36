#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/flow/health/types/IVehicleHpProvider.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/mission/ChapterMissionConfigHandler.h"
#include "game/battle/mission/DefaultMissionConfigHandler.h"
#include "game/battle/mission/MissionConfigManager.h"
#include "game/battle/mission/MissionVehicleHandler.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/meta/progression/types/IChapterHandler.h"

namespace Game::testing {

// A level file with one tanker, in the given environment.
inline std::string LevelText(int32_t designId, LevelType type,
                             LevelEnvironmentType environment = LevelEnvironmentType::Regular) {
    return R"({"design_id": )" + std::to_string(designId) + R"(, "level_type": )" +
           std::to_string(static_cast<int32_t>(type)) + R"(, "environment_type": )" +
           std::to_string(static_cast<int32_t>(environment)) +
           R"(, "weather_type": 0, "has_mist": false, "skybox": "null",
              "initial_camera_position": {"x": 0, "y": 0, "z": 0}, "unit_speed_modifier": 1,
              "ambient_intensity": 1, "shootback_damage_multiplier": 1,
              "units": [{"type": 29, "transform_data": {"position": {"x": 0, "y": 0, "z": 400},
                         "euler": {"x": 0, "y": 90, "z": 0}, "scale": {"x": 1, "y": 1, "z": 1}},
                         "move_points": []}]})";
}

// The chapters' answer, set by the test.
class TestChapterHandler final : public Meta::IChapterHandler {
public:
    std::optional<Meta::MissionData> CurrentMission() override { return Mission; }
    std::optional<Meta::MissionData> Mission;
};

// An HP provider that answers what the test sets: the default one gives
// every vehicle `Hp` (its base health unless set), the other provides for
// the progressions it is told.
class TestHpProvider final : public IVehicleHpProvider {
public:
    explicit TestHpProvider(bool isDefault) : _isDefault(isDefault) {}

    bool ProvidesFor(Core::MissionProgressType type) override {
        for (Core::MissionProgressType provided : Provides) {
            if (provided == type) {
                return true;
            }
        }
        return false;
    }
    bool IsDefault() const override { return _isDefault; }
    int32_t GetCurrentHpFor(const Player::PlayerVehicleBlueprint& bp) override {
        ++Asked;
        return Hp.value_or(GetBaseHpFor(bp));
    }
    int32_t GetCurrentHpForSelected() override { return 0; }
    int32_t GetBaseHpForSelected() override { return 0; }
    int32_t GetBaseHpFor(const Player::PlayerVehicleBlueprint& bp) override {
        return static_cast<int32_t>(bp.StatData().HealthPoints());
    }

    std::vector<Core::MissionProgressType> Provides;
    std::optional<int32_t> Hp;
    int Asked = 0;

private:
    bool _isDefault;
};

// One game's mission choice: the configuration (started from the shipped
// bonus-level default, otherwise from the sections' own values), the player's
// progress, vehicles and local values, the level files a test writes, the
// vehicle blueprints it lists, and the handlers and the manager as the
// mission-system installer binds them.
class MissionRig {
public:
    using ConfigTestbed = Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

    MissionRig() {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::BonusLevelsConfigurationDeserialized>(bed);
        // No unit models: every unit reads the fallback's (empty) properties.
        bed.WriteAsset("UnitsConfigNewShips.json", R"({"_unitPrefabs": []})");
    }

    // Before Start: the level container lists the folder on first use.
    void WriteLevel(const std::string& name, int32_t designId, LevelType type,
                    LevelEnvironmentType environment = LevelEnvironmentType::Regular) {
        bed.WriteAsset("Levels/" + name + ".json", LevelText(designId, type, environment));
    }
    void AddVehicle(const std::string& id, uint32_t health, LevelEnvironmentType environment,
                    std::string primaryAmmunition = "BasicTorpedo") {
        blueprints.push_back(std::make_shared<Player::PlayerVehicleBlueprint>(id, Player::PlayerVehicleBlueprintData{},
                                                                             Player::VehicleStatData(health)));
        traits.push_back({id, {environment, std::move(primaryAmmunition)}});
    }

    // The configuration started, the player data in place; `configure` may
    // change sections before the handlers read them.
    void Start(const std::function<void(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&)>& configure = {}) {
        ASSERT_TRUE(bed.Start());
        db.Init({});
        local.UseDatabase(&db);
        data.Use({&progress, &vehicles, &local}, {});
        if (configure) {
            configure(Config());
        }
        container = std::make_unique<Weapons::BlueprintContainer>(
            std::vector<std::shared_ptr<Weapons::IObjectBlueprint>>(blueprints.begin(), blueprints.end()));
        container->Initialize();
        vehicleHandler = std::make_unique<Weapons::VehicleHandler>(*container);
        // No mission scene: no upgrades are laid, every vehicle plays its base stats.
        vehicleData.Use(vehicleHandler.get(), &data, nullptr);
        vehicleData.UseTraits([this](const Player::PlayerVehicleBlueprint& bp) {
            for (const auto& [id, t] : traits) {
                if (id == bp.Identifier()) {
                    return t;
                }
            }
            return MissionVehicleHandler::BlueprintTraits(bp);
        });
        defaults.Use(&data);
        chapterMissions.Use(&data, &chapters);
        defaults.OnInitFinishedFor(Config());
        chapterMissions.OnInitFinishedFor(Config());
        manager.Use({&defaults, &chapterMissions}, {&defaultHp, &persistentHp}, &vehicleData);
    }

    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& Config() { return bed.Config(); }

    ConfigTestbed bed;
    Pellan::Morsk::DB::DataBaseService db;
    Data::ProgressData progress;
    Data::VehicleData vehicles;
    Data::LocalData local;
    Data::DataManager data;
    std::vector<std::shared_ptr<Player::PlayerVehicleBlueprint>> blueprints;
    std::vector<std::pair<std::string, MissionVehicleHandler::VehicleTraits>> traits;
    std::unique_ptr<Weapons::BlueprintContainer> container;
    std::unique_ptr<Weapons::VehicleHandler> vehicleHandler;
    MissionVehicleHandler vehicleData;
    TestChapterHandler chapters;
    DefaultMissionConfigHandler defaults;
    ChapterMissionConfigHandler chapterMissions;
    TestHpProvider defaultHp{true};
    TestHpProvider persistentHp{false};
    MissionConfigManager manager;
};

} // namespace Game::testing
