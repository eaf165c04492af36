/*
 * Sets up a mission in which a PlaneCoordinationHandler is driven by signals and its squads are
 * examined. The constructor hands extra bindings to the PlaneSquadRig base, then resolves the
 * coordinator and its partners from the finished container and gives them a vehicle. A test adds
 * aircraft with Planes, sends events such as LoadLevel, Shoot or Pause over the base's bus, and
 * reads the result through Squads, Attacking and Circling.
 */
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/units/aircraft/PlaneAttackTask.h"
#include "game/battle/units/aircraft/PlaneCircleAroundTask.h"
#include "game/battle/units/aircraft/PlaneSquad.h"
#include "game/battle/units/aircraft/testing/PlaneSquadRig.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/enemy/PlaneCoordinationHandler.h"
#include "game/battle/weapons/enemy/UnitSystemsInstaller.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Units::testing {

// The player's vehicle, its base health set here instead of read from its stat.
class TestPlayerVehicle final : public Player::PlayerVehicle {
public:
    // Matches the current health the rig sets, so the vehicle starts at 100 of 100.
    int BaseHealthPoints() const override { return 100; }
};

// Bases are constructed in the order they are listed, so keeping the engine in a first base makes
// it exist before PlaneSquadRig receives it, and outlive that base on destruction. As an ordinary
// member of the rig it would be constructed too late.
struct OwnEngine {
    engine::Engine ownedEngine;
};

// The mission's corner the coordinator works in: the plane rig's mission
// container with the damage system, the player's signals, the pause, the
// units registry, the vehicle handler (its vehicle and reveal set by the
// tests) and the unit systems' installer; the player's vehicle at the origin.
struct PlaneCoordinationRig : OwnEngine, PlaneSquadRig {
    PlaneCoordinationHandler* handler = nullptr;
    UnitsContainer* units = nullptr;
    Weapons::PlayerVehicleInitializationHandler* vehicles = nullptr;
    TestPlayerVehicle* vehicle = nullptr;

    // The lambda captures only the flag, by value, because the rig's own members are not yet
    // initialised while the base is being constructed.
    explicit PlaneCoordinationRig(bool developmentBuild = false)
        : PlaneSquadRig(ownedEngine, [developmentBuild](kit::DiContainer& c) {
              if (developmentBuild) {
                  auto& application = engine::Engine::Current()->Service<engine::ApplicationService>();
                  // A copy of the current settings with one flag changed, so the others keep their
                  // values. It is applied before the bindings below are made.
                  engine::ApplicationSettings settings = application.Settings();
                  settings.isDevelopmentBuild = true;
                  application.Configure(settings);
              }
              c.Install<Weapons::DamageSystemAdapterInstaller>();
              Weapons::PlayerSignalDeclarations::DeclareSignals(c);
              c.BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy();
              c.BindInterfacesAndSelfTo<UnitsContainer, IUnitsContainer>().AsSingle();
              c.BindInterfacesAndSelfTo<Weapons::PlayerVehicleInitializationHandler>().AsSingle().NonLazy();
              c.Install(*engine::GameObject::Create("SceneContext")->AddComponent<UnitSystemsInstaller>());
          }) {
        // These pointers are borrowed from the container and stay valid only as long as it does.
        handler = &mission.Resolve<PlaneCoordinationHandler>();
        units = &mission.Resolve<UnitsContainer>();
        vehicles = &mission.Resolve<Weapons::PlayerVehicleInitializationHandler>();
        vehicle = engine::GameObject::Create("Vehicle")->AddComponent<TestPlayerVehicle>();
        vehicle->SetCurrentHealth(100);
        vehicles->PlayerVehicle = vehicle;
        // Comes last, so the coordinator finishes its initialisation with a vehicle that has
        // health and is already known to the vehicle handler.
        handler->OnAllInitFinished();
    }

    // Planes of the newer movement, registered as a level's spawning does.
    std::vector<PlaneGameUnit*> Planes(const std::vector<engine::Vector3>& positions) {
        // The result keeps the order of `positions`: element i is the plane created at position i.
        std::vector<PlaneGameUnit*> planes;
        for (const engine::Vector3& position : positions) {
            planes.push_back(FlyingPlane(position));
            units->AddUnit(planes.back());
        }
        return planes;
    }
    void LoadLevel() { bus->Fire(LevelLoadCompleteSignal()); }
    void Shoot() { bus->AbstractFire(Weapons::PlayerFiredSignal(nullptr, nullptr)); }
    void Pause(bool paused) { bus->AbstractFire(LevelPauseStateChangeRequestSignal(this, paused, false)); }
    void Unload() { bus->Fire(LevelUnloadRequestSignal()); }
    // Refers to the coordinator's own list, so copy it to compare squads before and after a step.
    const std::vector<PlaneCoordinationHandler::SquadPtr>& Squads() const { return handler->ActiveSquads(); }
    // A squad without an active task is neither attacking nor circling: the cast of a null pointer
    // gives null, hence false.
    static bool Attacking(const PlaneCoordinationHandler::SquadPtr& squad) {
        return dynamic_cast<const PlaneAttackTask*>(squad->ActiveTask()) != nullptr;
    }
    static bool Circling(const PlaneCoordinationHandler::SquadPtr& squad) {
        return dynamic_cast<const PlaneCircleAroundTask*>(squad->ActiveTask()) != nullptr;
    }
};

} // namespace Game::Units::testing
