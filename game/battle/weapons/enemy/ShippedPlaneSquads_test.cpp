/*
 * Runs a real level's enemy planes, built from the shipped asset files, through load, start and
 * first shot, and checks the squads they form and the tasks they fly. Settings, unit data and the
 * level file are copied into a test bed before it starts; then the mission's bindings are made, a
 * test vehicle is set as the player's, and the level's units are spawned before the load signal
 * groups them. Because the data is the shipped data, editing the level or the unit files can
 * change the expected counts and distances.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/units/aircraft/PlaneAttackTask.h"
#include "game/battle/units/aircraft/PlaneCircleAroundTask.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/aircraft/PlaneSquad.h"
#include "game/battle/units/kinds/BezierMover.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/enemy/PlaneCoordinationHandler.h"
#include "game/battle/weapons/enemy/UnitSystemsInstaller.h"
#include "game/battle/weapons/enemy/testing/PlaneCoordinationRig.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/data/config/testing/ConfigTestbed.h"

namespace Game::Units::ShippedPlaneSquads_test {
namespace {

using engine::Vector3;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using testing::PlaneRig;
using testing::TestPlayerVehicle;

// Reads an asset as one string. A file that cannot be opened gives an empty string and no error
// here, so it shows up only where the text is parsed or used.
std::string ShippedText(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Level_16 as shipped, with the shipped remote settings: its planes keep
// the newer movement, form a squad of three and one of two round the
// player's start, circle the vehicle there and attack it after the first shot.
TEST(ShippedPlaneSquads, Level16sTwoGroupsCircleThePlayersStartAndAttackAfterTheFirstShot) {
    ConfigTestbed bed;
    const nlohmann::json settings = nlohmann::json::parse(ShippedText("Publisher/RemoteSettings.json"));
    for (const auto& [section, fields] : settings.at("variables").items()) {
        for (const auto& [field, value] : fields.items()) {
            // dump turns the value back into JSON text, so a string keeps its quotes: the value
            // abc is passed on as "abc", the number 5 as 5.
            bed.SetVariable(section, field, value.dump());
        }
    }
    bed.WriteAsset("UnitsConfigNewShips.json", ShippedText("UnitsConfigNewShips.json"));
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PK_ASSETS_DIR) / "Units")) {
        // The relative path serves both for reading and for writing, and generic_string gives it
        // forward slashes on every platform.
        const std::filesystem::path relative = std::filesystem::path("Units") / file.path().filename();
        bed.WriteAsset(relative.generic_string(), ShippedText(relative));
    }
    bed.WriteAsset("Levels/Level_16.json", ShippedText("Levels/Level_16.json"));
    ASSERT_TRUE(bed.Start());
    Core::PhysicsLayers::Apply(bed.Engine());

    // Opened after the bed has started, so the check for errors at the end covers the mission and
    // not the loading of the settings.
    kit::LogCapture log;
    PlaneRig rig(bed.Engine(), [](kit::DiContainer& mission) {
        mission.Install<Weapons::DamageSystemAdapterInstaller>();
        Weapons::PlayerSignalDeclarations::DeclareSignals(mission);
        mission.BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy();
        mission.BindInterfacesAndSelfTo<UnitsContainer, IUnitsContainer>().AsSingle();
        mission.BindInterfacesAndSelfTo<UnitsFactory>().AsSingle();
        mission.BindInterfacesAndSelfTo<LevelConfigLoader>().AsSingle();
        mission.BindInterfacesAndSelfTo<Weapons::PlayerVehicleInitializationHandler>().AsSingle().NonLazy();
        mission.Install(*engine::GameObject::Create("SceneContext")->AddComponent<UnitSystemsInstaller>());
    });
    auto* vehicle = engine::GameObject::Create("Vehicle")->AddComponent<TestPlayerVehicle>();
    vehicle->SetCurrentHealth(100);
    rig.mission.Resolve<Weapons::PlayerVehicleInitializationHandler>().PlayerVehicle = vehicle;
    auto& coordination = rig.mission.Resolve<PlaneCoordinationHandler>();
    // Called by hand, before any of the level's signals is fired.
    coordination.OnAllInitFinished();

    const std::optional<LevelConfig> level = LevelConfigContainer::GetInstance().GetConfigFor(
        LevelIdentifier(16, LevelType::Regular), *UnitPrefabContainer::GetInstance(), false);
    ASSERT_TRUE(level);
    std::vector<PlaneGameUnit*> planes;
    for (const LevelUnitConfig& unit : level->Units) {
        // A level can hold units of other kinds too; the cast gives null for them, so only the
        // planes are kept.
        if (auto* plane = dynamic_cast<PlaneGameUnit*>(rig.mission.Resolve<LevelConfigLoader>().SpawnUnit(unit, 1.0f))) {
            planes.push_back(plane);
        }
    }
    ASSERT_EQ(planes.size(), 5u);
    rig.Ticks(2);
    for (PlaneGameUnit* plane : planes) {
        EXPECT_NE(plane->gameObject()->GetComponentInChildren<PlaneMovementHandler>(true), nullptr);
        EXPECT_EQ(plane->gameObject()->GetComponentInChildren<BezierMover>(true), nullptr);
    }

    rig.bus->Fire(LevelLoadCompleteSignal());
    // A copy of the list, so the loops below go over the same two squads whatever the handler does
    // with its own.
    const std::vector<PlaneCoordinationHandler::SquadPtr> squads = coordination.ActiveSquads();
    ASSERT_EQ(squads.size(), 2u);
    EXPECT_EQ(squads[0]->SquadSize(), 3);
    EXPECT_EQ(squads[1]->SquadSize(), 2);

    rig.StartLevel();
    // 3600 turns leave the squads time to settle on their circle before positions are measured.
    rig.Ticks(60 * 60);
    for (const auto& squad : squads) {
        EXPECT_NE(dynamic_cast<const PlaneCircleAroundTask*>(squad->ActiveTask()), nullptr);
    }
    for (PlaneGameUnit* plane : planes) {
        const Vector3 p = plane->transform()->position();
        // Height is left out, so this is the distance over the ground from the origin: a plane at
        // (300, 120, 400) is 500 out, inside the bounds.
        const float out = glm::length(Vector3(p.x, 0.0f, p.z));
        EXPECT_GT(out, 250.0f);
        EXPECT_LT(out, 800.0f) << "round the player's start";
        EXPECT_GT(p.y, 50.0f);
        EXPECT_LT(p.y, 250.0f);
    }

    rig.bus->AbstractFire(Weapons::PlayerFiredSignal(nullptr, nullptr));
    rig.Ticks(3);
    for (const auto& squad : squads) {
        EXPECT_NE(dynamic_cast<const PlaneAttackTask*>(squad->ActiveTask()), nullptr);
    }
    rig.Ticks(60 * 30);
    // After 1800 turns of attack, warnings are tolerated but one logged error fails the test.
    for (const kit::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

} // namespace
} // namespace Game::Units::ShippedPlaneSquads_test
