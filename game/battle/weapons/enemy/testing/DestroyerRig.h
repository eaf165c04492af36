/*
 * Builds a playable level for tests of the destroyers' behaviours and offers short calls to spawn
 * ships, fire signals and let frames pass. The constructor sets things up in order: random seed,
 * behaviours, bindings, start, battle world, sea, mission. A test then spawns units, triggers
 * something and steps until an effect shows. Ships killed here go through the damage signals, and
 * the subscription on the destroyed signal takes enemies out of the registry.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/units/behaviours/ShipArtileryController.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/enemy/DestroyerBehaviourKinds.h"
#include "game/battle/weapons/enemy/DestroyerRamController.h"
#include "game/battle/weapons/enemy/DestroyerShootbackController.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "kit/core/Disposable.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/ecs/World.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons::Testing {

// A level of the destroyers' behaviours: the player's boat spawned at
// (10, 0, -20) with its guns and health of 1000 on the real damage system,
// the shipped unit models with the behaviours the composition root adds,
// the sea, and a battle world the ships enter. As the game controller does,
// a destroyed enemy ship leaves the registry.
class DestroyerRig {
public:
    static constexpr float Frame = PlayerMissionRig::Frame;

    explicit DestroyerRig(int32_t seed = 11) {
        // Seeded before anything else so that random choices drawn from the shared generator
        // repeat from run to run.
        kit::EngineRandom::Shared().InitState(seed);
        DestroyerBehaviourKinds::Register(rig.engine);
        rig.projectExtras = [](kit::DiContainer& project) {
            Core::GameFlowSignals::DeclareSignals(project);
            kit::DeclareSignal<Core::LevelEndedSignal>(project);
        };
        // This callback has run by the time Start returns, as the bootstrap it creates is used
        // right after. It holds this object's address, so the rig must stay where it was built.
        rig.missionExtras = [this](kit::DiContainer& mission) {
            CoreSignals::DeclareSignals(mission);
            bootstrap = engine::GameObject::Create("GameBootstrap")->AddComponent<Units::GameBootstrap>();
            mission.BindInstance(*bootstrap);
            mission.BindInterfacesAndSelfTo<Units::UnitsFactory>().AsSingle();
        };
        rig.Start();
        bootstrap->SetWorld(std::make_unique<kit::ecs::World>());
        Core::TriggerSurfaces::AddOcean(0.0f);
        missionConfig = rig.Mission();
        rig.Play(*missionConfig);
        units = &rig.mission->Resolve<Units::UnitsContainer>();
        _listening.Add(rig.Bus().Subscribe<IUnitDestroyedSignal>([this](const IUnitDestroyedSignal& signal) {
            Units::IGameUnit* unit = signal.Receiver();
            // Both null checks come before the behaviour is read, as a destroyed receiver may not
            // belong to a core unit. A unit that is not an enemy stays registered.
            if (unit != nullptr && unit->CoreGameUnit() != nullptr &&
                unit->CoreGameUnit()->GetUnitBehaviour() == Units::UnitBehaviour::Enemy) {
                units->RemoveUnit(unit->CoreGameUnit());
            }
        }));
    }

    // The cast to a reference throws std::bad_cast if the vehicle is of another type, so a wrong
    // setup stops the test at once.
    Player::PlayerVehicle& Vehicle() { return dynamic_cast<Player::PlayerVehicle&>(*rig.Vehicle().PlayerVehicle); }
    engine::Vector3 VehicleAt() { return Vehicle().Transform()->position(); }
    kit::SignalBus& Bus() { return rig.Bus(); }

    // A unit of a shipped model at `at`, facing `yaw`, spawned as a level
    // spawns it.
    Units::CoreGameUnit* Spawn(UnitType type, engine::Vector3 at, float yaw = 180.0f) {
        engine::GameObject* model = Units::UnitPrefabContainer::GetInstance()->GetUnitPrefab(type);
        return rig.mission->Resolve<Units::UnitsFactory>().Create(model, Units::testing::UnitAt(type, at, {}, yaw),
                                                                  1.0f);
    }
    template <class T> static T* Part(Units::CoreGameUnit* unit) { return unit->GetComponent<T>(); }

    // Someone fired ammunition (the shoot-back hears any); the player fired.
    void AmmunitionFired() { Bus().AbstractFire(AmmoFiredSignal(nullptr, {})); }
    void PlayerFired() { Bus().Fire(PlayerFiredSignal(nullptr, nullptr)); }
    void Pause(bool paused) { Bus().Fire(LevelPauseStateChangedSignal(paused)); }
    // The whole health of a unit taken at once.
    void Kill(Units::CoreGameUnit* unit) {
        // The unit must carry a Ship, which is used without a check. The damage is the health left
        // now, not the full health: a ship down to 40 gets 40.
        auto* ship = unit->GetComponent<Units::Ship>();
        auto info = std::make_shared<DamageOperationInfo>(
            std::make_shared<DamageOperationData>(static_cast<uint32_t>(ship->CurrentHealthPoints())), ship,
            OwnerRef::Named("Test"));
        Bus().AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
    }

    // Every error and warning the level logged, one a line.
    std::string Problems() const {
        std::string lines;
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level != kit::LogLevel::Info) {
                lines += entry.message + "\n";
            }
        }
        return lines;
    }

    void Step(int frames = 1) { rig.Step(frames); }
    // Rounded to the nearest frame: 2.6 frames' worth runs three. Without the half, a quotient
    // just under a whole number would lose a frame.
    void Seconds(float seconds) { rig.Step(static_cast<int>(seconds / Frame + 0.5f)); }
    // The condition is asked before each frame and once more at the end, so a result reached on
    // the last frame counts and one true from the start costs no frame. It can run twice on the
    // same state, so it should have no side effects.
    template <class F> bool Until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f) && !done(); ++i) {
            rig.Step(1);
        }
        return done();
    }

    // Declared before the rig, so it exists when the rig is built and is still there when the rig
    // is destroyed.
    kit::LogCapture log;
    PlayerMissionRig rig;
    Units::GameBootstrap* bootstrap = nullptr;
    Units::UnitsContainer* units = nullptr;
    std::shared_ptr<MissionConfig> missionConfig;

private:
    // Declared last, so it is destroyed first, while the bus inside the rig still exists.
    kit::CompositeDisposable _listening;
};

} // namespace Game::Weapons::Testing
