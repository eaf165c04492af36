#include "game/battle/mission/bonus/PlaneHuntLevelEnemySpawnHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/enemy/testing/PlaneCoordinationRig.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Game::PlaneHuntLevelEnemySpawnHandler_test {
namespace {

using engine::Vector3;
using Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

std::string ShippedText(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

PlaneHuntScaledData Values(uint32_t squad, uint32_t initial, uint32_t most, float respawnDelay = 1.0f) {
    PlaneHuntScaledData data;
    data.LevelDuration = 60.0f;
    data.SquadSize = squad;
    data.InitialPlaneCount = initial;
    data.MaxPlaneCount = most;
    data.RespawnDelay = respawnDelay;
    data.TimeReductionPerDamage = 0.5f;
    return data;
}

// The shipped unit models in a mission corner with the level loader, the
// units registry and the player's vehicle at (100, 0, 50) facing +z; the
// mission of player level `playerLevel` is being played.
class SpawnRig {
public:
    explicit SpawnRig(int32_t playerLevel = 7) {
        bed.WriteAsset("UnitsConfigNewShips.json", ShippedText("UnitsConfigNewShips.json"));
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PK_ASSETS_DIR) / "Units")) {
            const std::filesystem::path relative = std::filesystem::path("Units") / file.path().filename();
            bed.WriteAsset(relative.generic_string(), ShippedText(relative));
        }
        EXPECT_TRUE(bed.Start());
        Core::PhysicsLayers::Apply(bed.Engine());
        plane = std::make_unique<Units::testing::PlaneRig>(bed.Engine(), [](kit::DiContainer& mission) {
            mission.Install<Weapons::DamageSystemAdapterInstaller>();
            Weapons::PlayerSignalDeclarations::DeclareSignals(mission);
            mission.BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy();
            mission.BindInterfacesAndSelfTo<Units::UnitsContainer, Units::IUnitsContainer>().AsSingle();
            mission.BindInterfacesAndSelfTo<Units::UnitsFactory>().AsSingle();
            mission.BindInterfacesAndSelfTo<Units::LevelConfigLoader>().AsSingle();
            mission.BindInterfacesAndSelfTo<Weapons::PlayerVehicleInitializationHandler>().AsSingle();
        });
        vehicle = engine::GameObject::Create("Vehicle")->AddComponent<Units::testing::TestPlayerVehicle>();
        vehicle->transform()->SetPosition(Vector3(100.0f, 0.0f, 50.0f));
        plane->mission.Resolve<Weapons::PlayerVehicleInitializationHandler>().PlayerVehicle = vehicle;
        plane->missionManager.CurrentMissionConfig =
            std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, playerLevel);
        units = &plane->mission.Resolve<Units::UnitsContainer>();
    }

    // A handler of this level, initialised with `data`.
    PlaneHuntLevelEnemySpawnHandler& Start(const PlaneHuntScaledData& data) {
        handler = std::make_unique<PlaneHuntLevelEnemySpawnHandler>();
        plane->mission.Inject(*handler);
        handler->Initialize(data);
        return *handler;
    }
    std::vector<Vector3> Positions() const {
        std::vector<Vector3> positions;
        for (Units::CoreGameUnit* unit : units->EnemyPlanes()) {
            positions.push_back(unit->transform()->position());
        }
        return positions;
    }
    // The planes in the order they came, grouped by their heading: a wave's
    // planes share theirs.
    std::vector<std::vector<Units::CoreGameUnit*>> Waves() const {
        std::vector<std::vector<Units::CoreGameUnit*>> waves;
        for (Units::CoreGameUnit* unit : units->EnemyPlanes()) {
            const Vector3 heading = unit->transform()->eulerAngles();
            if (waves.empty() || glm::length(waves.back().front()->transform()->eulerAngles() - heading) > 0.01f) {
                waves.emplace_back();
            }
            waves.back().push_back(unit);
        }
        return waves;
    }

    kit::LogCapture log;
    ConfigTestbed bed;
    std::unique_ptr<Units::testing::PlaneRig> plane;
    Units::testing::TestPlayerVehicle* vehicle = nullptr;
    Units::UnitsContainer* units = nullptr;
    std::unique_ptr<PlaneHuntLevelEnemySpawnHandler> handler;
};

// Seven planes in squads of three come in three waves of 3, 3 and 1, each
// in an attack line of its own behind the player, 962.5 away at 125 up, its
// planes heading for the player.
TEST(PlaneHuntSpawns, SevenPlanesInSquadsOfThreeComeInThreeWavesEachAtItsOwnPlaceBehindThePlayer) {
    SpawnRig rig;
    rig.Start(Values(3, 7, 10));
    ASSERT_EQ(rig.units->TotalEnemyPlanes(), 7);
    const auto waves = rig.Waves();
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves[0].size(), 3u);
    EXPECT_EQ(waves[1].size(), 3u);
    EXPECT_EQ(waves[2].size(), 1u);
    const Vector3 player(100.0f, 0.0f, 50.0f);
    for (const auto& wave : waves) {
        const Vector3 leader = wave.front()->transform()->position();
        Vector3 flat = leader - player;
        EXPECT_NEAR(flat.y, 125.0f, 0.01f);
        flat.y = 0.0f;
        EXPECT_NEAR(glm::length(flat), 962.5f, 0.1f);
        EXPECT_LE(flat.z, 0.001f) << "in the rear half";
        for (Units::CoreGameUnit* unit : wave) {
            const Vector3 forward = unit->transform()->forward();
            EXPECT_GT(glm::dot(Vector3(forward.x, 0.0f, forward.z), -flat), 0.0f) << "heading for the player";
            EXPECT_LT(glm::length(unit->transform()->position() - leader), 200.0f) << "in its wave's line";
        }
    }
    EXPECT_GT(glm::length(waves[0].front()->transform()->position() - waves[1].front()->transform()->position()), 1.0f);
    for (Units::CoreGameUnit* unit : rig.units->EnemyPlanes()) {
        const UnitType type = unit->UnitType();
        EXPECT_TRUE(type == UnitType::Plane2 || type == UnitType::Plane2_shootBack);
    }
    for (const kit::LogEntry& entry : rig.log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

// Planes already in the level count: with as many as the opening asks for,
// or more, no wave comes; with fewer, only the difference.
TEST(PlaneHuntSpawns, PlanesAlreadyPresentCountAgainstTheOpeningWave) {
    struct Case {
        int present;
        uint32_t initial;
        int total;
    };
    for (const Case& c : {Case{7, 7, 7}, Case{7, 5, 7}, Case{2, 5, 5}}) {
        SpawnRig rig;
        for (int i = 0; i < c.present; ++i) {
            LevelUnitConfig present;
            present.Type = UnitType::Plane1;
            present.TransformData =
                LevelSystem::TransformData(Vector3(0.0f, 100.0f, 300.0f + 40.0f * i), Vector3(0.0f));
            ASSERT_NE(rig.plane->mission.Resolve<Units::LevelConfigLoader>().SpawnUnit(present, 1.0f), nullptr);
        }
        rig.Start(Values(3, c.initial, 10));
        EXPECT_EQ(rig.units->TotalEnemyPlanes(), c.total) << c.present << " present, " << c.initial << " asked";
    }
}

// The places are drawn from the mission's player level: the same level
// sees the same places, another level others.
TEST(PlaneHuntSpawns, TheSamePlayerLevelGivesTheSamePlaces) {
    std::vector<Vector3> first;
    {
        SpawnRig rig(12);
        rig.Start(Values(2, 6, 10));
        first = rig.Positions();
    }
    SpawnRig again(12);
    again.Start(Values(2, 6, 10));
    EXPECT_EQ(again.Positions(), first);
    SpawnRig other(13);
    other.Start(Values(2, 6, 10));
    ASSERT_EQ(other.Positions().size(), first.size());
    EXPECT_NE(other.Positions(), first);
}

// Below the most planes allowed, one plane comes every RespawnDelay
// seconds of ticks, one at a time; at the most, the wait stands still.
TEST(PlaneHuntSpawns, ReplacementsComeOneAtATimeAfterTheirDelayWhileBelowTheMost) {
    SpawnRig rig;
    PlaneHuntLevelEnemySpawnHandler& handler = rig.Start(Values(2, 2, 4, 1.0f));
    ASSERT_EQ(rig.units->TotalEnemyPlanes(), 2);
    std::vector<int> counts;
    for (int tick = 0; tick < 14; ++tick) {
        handler.Tick(0.25f);
        counts.push_back(rig.units->TotalEnemyPlanes());
    }
    // 0.25 s a tick: the delay is full at the fifth tick, which sends a plane
    // and starts it again.
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4}));
    EXPECT_FALSE(handler.CanSpawn());

    rig.units->RemoveUnit(rig.units->EnemyPlanes().front());
    ASSERT_TRUE(handler.CanSpawn());
    for (int tick = 0; tick < 4; ++tick) {
        handler.Tick(0.25f);
        EXPECT_EQ(rig.units->TotalEnemyPlanes(), 3) << "the time at the most did not count";
    }
    handler.Tick(0.25f);
    EXPECT_EQ(rig.units->TotalEnemyPlanes(), 4);
}

} // namespace
} // namespace Game::PlaneHuntLevelEnemySpawnHandler_test
