#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/blueprints/CurveProjectileBluePrintHandler.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/enemy/DestroyerBehaviourKinds.h"
#include "game/battle/weapons/enemy/EnemyGunKinds.h"
#include "game/battle/weapons/enemy/EnemyGunsController.h"
#include "game/battle/weapons/projectiles/BlueprintProjectileProvider.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "kit/core/Disposable.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/ecs/World.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons::Testing {

// A level with return fire: the player's boat at (10, 0, -20) with 1000
// health on the real damage system, the shipped unit models with the guns
// and the destroyers' behaviours the composition root adds, the shipped
// curve shells from the project's blueprint provider, the sea, and the
// rig's own return fire section (on, from the first player level, the
// shipped gun settings). A level is loaded, its ships spawned and handed the
// section, then started; a destroyed enemy leaves the registry as the game
// controller does it.
class ReturnFireRig {
public:
    static constexpr float Frame = PlayerMissionRig::Frame;
    using Section = Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration;

    explicit ReturnFireRig(int32_t seed = 11) {
        kit::EngineRandom::Shared().InitState(seed);
        DestroyerBehaviourKinds::Register(rig.engine);
        EnemyGunKinds::Register(rig.engine);
        rig.projectExtras = [](kit::DiContainer& project) {
            Core::GameFlowSignals::DeclareSignals(project);
            kit::DeclareSignal<Core::LevelEndedSignal>(project);
            project.BindInterfacesAndSelfTo<CurveProjectileBluePrintHandler>().AsSingle();
            project.BindInterfacesAndSelfTo<BlueprintProjectileProvider, IEnemyGunProjectileProvider>().AsSingle();
        };
        rig.missionExtras = [this](kit::DiContainer& mission) {
            CoreSignals::DeclareSignals(mission);
            bootstrap = engine::GameObject::Create("GameBootstrap")->AddComponent<Units::GameBootstrap>();
            mission.BindInstance(*bootstrap);
            mission.BindInterfacesAndSelfTo<Units::UnitsFactory>().AsSingle();
        };
        rig.Start();
        bootstrap->SetWorld(std::make_unique<kit::ecs::World>());
        Core::TriggerSurfaces::AddOcean(0.0f);
        section.IsActive = true;
        section.StartingLevel = 0;
        section.GetDeserialized();
        missionConfig = rig.Mission();
        units = &rig.mission->Resolve<Units::UnitsContainer>();
        _listening.Add(rig.Bus().Subscribe<IUnitDestroyedSignal>([this](const IUnitDestroyedSignal& signal) {
            Units::IGameUnit* unit = signal.Receiver();
            if (unit != nullptr && unit->CoreGameUnit() != nullptr &&
                unit->CoreGameUnit()->GetUnitBehaviour() == Units::UnitBehaviour::Enemy) {
                units->RemoveUnit(unit->CoreGameUnit());
            }
        }));
        _listening.Add(rig.Bus().Subscribe<IPlayerHealthDamagedSignal>([this](const IPlayerHealthDamagedSignal& s) {
            playerHits.push_back(rig.engine.GetTime().time);
            static_cast<void>(s);
        }));
    }

    Player::IPlayerVehicle& Vehicle() { return *rig.Vehicle().PlayerVehicle; }
    kit::SignalBus& Bus() { return rig.Bus(); }
    LevelRuntimeConfig& Level() { return *missionConfig->GetCurrentChunk()->RuntimeConfig; }

    void Load() { rig.Load(*missionConfig); }
    // A ship of a shipped model at `at`, facing `yaw`, spawned as a level
    // spawns it, with the rig's section.
    Units::CoreGameUnit* Spawn(UnitType type, engine::Vector3 at, float yaw = 180.0f) {
        engine::GameObject* model = Units::UnitPrefabContainer::GetInstance()->GetUnitPrefab(type);
        Units::CoreGameUnit* unit = rig.mission->Resolve<Units::UnitsFactory>().Create(
            model, Units::testing::UnitAt(type, at, {}, yaw), 1.0f);
        if (EnemyGunsController* guns = Guns(unit)) {
            guns->UseConfiguration(&section);
        }
        return unit;
    }
    void StartLevel() {
        rig.Step();
        rig.StartLevel(*missionConfig);
    }
    // Load, one ship (a shoot-back destroyer by default), start.
    EnemyGunsController* Play(UnitType type = UnitType::Destroyer3_shootBack,
                              engine::Vector3 at = engine::Vector3(10, 0, 180)) {
        Load();
        ship = Spawn(type, at);
        StartLevel();
        return Guns(ship);
    }
    static EnemyGunsController* Guns(Units::CoreGameUnit* unit) {
        return unit != nullptr ? unit->GetComponent<EnemyGunsController>() : nullptr;
    }
    static std::vector<EnemyGunBase*> GunsOf(Units::CoreGameUnit* unit) {
        std::vector<EnemyGunBase*> guns;
        if (EnemyGunsController* controller = Guns(unit)) {
            for (const GunInfo& info : controller->gunInfoList) {
                guns.push_back(info.Gun());
            }
        }
        return guns;
    }

    // The ship's own alert, damage to it, anyone's shot.
    void Alert(Units::CoreGameUnit* unit) {
        dynamic_cast<Units::ShipGameUnit*>(unit)->AlertStateUpdate().SafeInvoke(true);
    }
    void AmmunitionFired() { Bus().AbstractFire(AmmoFiredSignal(nullptr, {})); }
    // `amount` of damage to the unit through the damage system.
    void Damage(Units::CoreGameUnit* unit, int amount) {
        auto* target = unit->GetComponent<Units::Ship>();
        auto info = std::make_shared<DamageOperationInfo>(
            std::make_shared<DamageOperationData>(static_cast<uint32_t>(amount)), target, OwnerRef::Named("Test"));
        Bus().AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
    }
    void Pause(bool paused) { Bus().Fire(LevelPauseStateChangedSignal(paused)); }

    double Now() { return rig.engine.GetTime().time; }
    void Step(int frames = 1) { rig.Step(frames); }
    void Seconds(float seconds) { rig.Step(static_cast<int>(seconds / Frame + 0.5f)); }
    template <class F> bool Until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f) && !done(); ++i) {
            rig.Step(1);
        }
        return done();
    }

    // Every error the rig logged, one a line.
    std::string Errors() const {
        std::string lines;
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level == kit::LogLevel::Error) {
                lines += entry.message + "\n";
            }
        }
        return lines;
    }
    bool Logged(const std::string& text) const {
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    kit::LogCapture log;
    PlayerMissionRig rig;
    Section section;
    Units::GameBootstrap* bootstrap = nullptr;
    Units::UnitsContainer* units = nullptr;
    std::shared_ptr<MissionConfig> missionConfig;
    Units::CoreGameUnit* ship = nullptr;
    // The game time of every damage the player took.
    std::vector<double> playerHits;

private:
    kit::CompositeDisposable _listening;
};

} // namespace Game::Weapons::Testing
