/*
 * Runs enemy attacks in a small live mission, frame by frame, and keeps a record of the shots they
 * produce. The constructor only registers prefabs and fills `blueprints`, so that list can still
 * be changed until Start hands it to the project container. Start also creates `mission`, which is
 * null before then, and Bus, Resolve, MakeVehicle, Reveal and Pause all go through it. After Start
 * a test places the vehicle and units, adds attacks, advances time with Step and reads `shots`,
 * which a signal subscription fills.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/adapter/SimpleContactBomb.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/BlueprintSystemInstaller.h"
#include "game/battle/weapons/blueprints/ShootingSystemInstaller.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/guns/Gun.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/battle/weapons/projectiles/Bullet.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileTemplates.h"
#include "game/battle/weapons/projectiles/Stinger.h"
#include "game/battle/weapons/stats/StatSystemInstaller.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/AttackConfiguration.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/data/config/ConfigManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons::Testing {

// A plain gun that counts the changes of its trigger.
class TriggerCountingGun : public Weapons::Gun {
public:
    int triggerChanges = 0;

protected:
    // The argument is ignored, so pulls and releases count alike: one pull and one release, each
    // reported once, add 2.
    void OnTriggerStateChanged(bool isPulled) override {
        static_cast<void>(isPulled);
        ++triggerChanges;
    }
};

// The corner of a mission that enemy attacks need: the project's blueprint
// system and damage adapter, a mission with the stat and shooting systems,
// the level pause and the player's vehicle handler, over a small arsenal:
// "EnemyGun" (automatic, one barrel 1 unit ahead, 600 rounds a minute, no
// recoil, counting its trigger's changes) and four kinds of ammunition, each of one projectile:
// "SlowShell" (100, 10 damage), "FastShell" (500, 10), "Bombs" (a contact
// bomb falling under gravity, 10, 30) and "Stingers" (60, 10). Every shot of
// any gun is recorded. Frames of 0.02 s: one physics step each.
class EnemyAttackRig {
public:
    // Fifty frames make a second. At 600 rounds a minute the gun's shots are 0.1 s apart, which is
    // 5 frames.
    static constexpr float Frame = 0.02f;

    // The pointers are borrowed: a recorded shot keeps neither its ammunition nor its projectiles
    // alive, so dereference them only while those objects still exist.
    struct Shot {
        int64_t frame;
        Ammo* ammo;
        std::vector<IProjectile*> projectiles;
    };

    EnemyAttackRig() {
        Core::PhysicsLayers::Apply(engine);
        engine::PrefabRegistry& prefabs = engine.Prefabs();
        // Each key registered here appears again as the last argument of a blueprint below, and
        // the two strings have to stay equal.
        prefabs.Register("Test/EnemyGun", [](engine::GameObject& root) {
            auto* gun = root.AddComponent<TriggerCountingGun>();
            gun->SetIdentifier("EnemyGun");
            engine::GameObject* barrel = engine::GameObject::Create("Barrel");
            barrel->transform()->SetParent(root.transform(), false);
            // Set as a local position under the gun, so the barrel stays ahead along the gun's own
            // z axis wherever the gun is moved or turned.
            barrel->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
            gun->barrels.emplace_back(barrel->transform());
        });
        // The slow and fast rounds are built alike except for their identifier; their speeds, 100
        // and 500, come from the blueprints' stat data.
        prefabs.Register("Test/SlowRound", [](engine::GameObject& root) { BuildRound<Bullet>(root, "SlowRound", 0.0f); });
        prefabs.Register("Test/FastRound", [](engine::GameObject& root) { BuildRound<Bullet>(root, "FastRound", 0.0f); });
        prefabs.Register("Test/Bomb", [](engine::GameObject& root) {
            auto* bomb = ProjectileTemplates::BuildBody<SimpleContactBomb>(root, "Bomb", 0.5f, 20.0f);
            engine::GameObject* mesh = engine::GameObject::Create("BombMesh");
            mesh->transform()->SetParent(root.transform(), false);
            // The prefab is built in code, so the reference to the mesh object has to be set by
            // hand.
            bomb->_bombMesh = mesh;
        });
        prefabs.Register("Test/Stinger", [](engine::GameObject& root) {
            ProjectileTemplates::BuildBody<Stinger>(root, "StingerRocket", 0.3f, 2.0f);
        });
        // The same shared object goes into `blueprints`, so this member reaches the registered
        // gun. Pointing it at another blueprint later does not change the list.
        gun = std::make_shared<GunBlueprint>("EnemyGun", GunData{}, GunStatData(600, 10, 1.0f, 0.0f, 1.0f, 0.5f),
                                             "Test/EnemyGun");
        // The entries are linked by id: ammunition "Stingers" names projectile "StingerRocket",
        // whose blueprint names prefab "Test/Stinger". Renaming one of them means changing the
        // entry that refers to it as well.
        blueprints = {gun,
                      Ammunition("SlowShell", "SlowRound"),
                      Ammunition("FastShell", "FastRound"),
                      Ammunition("Bombs", "Bomb"),
                      Ammunition("Stingers", "StingerRocket"),
                      std::make_shared<ProjectileBlueprint>("SlowRound", ProjectileData(false, 3.0f),
                                                            ProjectileStatData(100.0f, 10), "Test/SlowRound"),
                      std::make_shared<ProjectileBlueprint>("FastRound", ProjectileData(false, 3.0f),
                                                            ProjectileStatData(500.0f, 10), "Test/FastRound"),
                      std::make_shared<ProjectileBlueprint>("Bomb", ProjectileData(true, 20.0f),
                                                            ProjectileStatData(10.0f, 30), "Test/Bomb"),
                      std::make_shared<ProjectileBlueprint>("StingerRocket", ProjectileData(false, 10.0f),
                                                            ProjectileStatData(60.0f, 10), "Test/Stinger")};
    }
    ~EnemyAttackRig() {
        // The handler captures `this` and appends to `shots`, so it is disconnected before
        // anything else is taken down.
        _shots.Dispose();
        // Null when Start never ran, in which case no container was registered. Otherwise it is
        // taken out of the scene context while it still exists, since `mission` is destroyed only
        // after this body.
        if (mission) {
            Core::PKSceneContext::RemoveContainer(*mission);
        }
    }
    // The shot handler holds this rig's address and the scene context was given its container, so
    // the rig has to stay one object in one place.
    EnemyAttackRig(const EnemyAttackRig&) = delete;
    EnemyAttackRig& operator=(const EnemyAttackRig&) = delete;

    // `projectile` is the id of a projectile blueprint, not a prefab path.
    static std::shared_ptr<AmmoBlueprint> Ammunition(const std::string& id, const std::string& projectile) {
        return std::make_shared<AmmoBlueprint>(id, WeaponsTestbed::Entries({WeaponsTestbed::Entry(projectile)}),
                                               AmmoStatData(0.0f));
    }

    // Call it once per rig, after any change to `blueprints`. The project container is filled and
    // started first, because the mission is created as its child.
    void Start() {
        kit::SignalBusInstaller::Install(project);
        auto* system = engine::GameObject::Create("ProjectContext")->AddComponent<BlueprintSystemInstaller>();
        // Filled before the installer is passed to Install, which is when its bindings are made.
        system->blueprintContainer = std::make_shared<BlueprintContainer>(blueprints);
        project.Install(*system);
        project.Bind<VehicleHandler>().AsSingle().NonLazy();
        project.Install<DamageSystemAdapterInstaller>();
        LevelSignals::DeclareSignals(project);
        kit::DeclareSignal<Core::LevelEndedSignal>(project);
        project.Start();
        mission = project.CreateSubContainer("Mission");
        engine::GameObject* context = engine::GameObject::Create("SceneContext");
        mission->Install(*context->AddComponent<StatSystemInstaller>());
        mission->Install(*context->AddComponent<ShootingSystemInstaller>());
        mission->BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy();
        PlayerSignalDeclarations::DeclareSignals(*mission);
        mission->BindInterfacesAndSelfTo<PlayerVehicleInitializationHandler>().AsSingle().NonLazy();
        mission->Start();
        Core::PKSceneContext::InitSceneContext(*mission, Core::SceneContextType::Mission);
        // Listening as the level's handler would once the configuration is in.
        mission->Resolve<PlayerVehicleInitializationHandler>().OnInitFinishedFor(config);
        // Subscribed once the mission has started. The projectiles are copied into the record's
        // own vector, so the list outlasts the signal. Records pile up in firing order and the rig
        // never clears them; a test interested in later shots only can clear `shots` itself.
        _shots = Bus().Subscribe<IAmmoFiredSignal>([this](const IAmmoFiredSignal& signal) {
            shots.push_back(
                {engine.GetTime().frameCount, signal.Ammo(), {signal.Projectiles().begin(), signal.Projectiles().end()}});
        });
    }

    kit::SignalBus& Bus() { return mission->Resolve<kit::SignalBus>(); }
    template <class T> T& Resolve() { return mission->Resolve<T>(); }

    // The player's vehicle at `position`: its body is a child one unit up,
    // which the attacks aim at. Announced as the level's vehicle.
    Player::PlayerVehicle* MakeVehicle(engine::Vector3 position) {
        engine::GameObject* root = engine::GameObject::Create("Vehicle");
        root->transform()->SetPosition(position);
        engine::GameObject* body = engine::GameObject::Create("Body", root->transform());
        // Local to the root: a vehicle at (0, 0, 50) has its body at (0, 1, 50).
        body->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        auto* vehicle = root->AddComponent<Player::PlayerVehicle>();
        vehicle->bodyTransform = body->transform();
        // Stored before the signal goes out, so a listener that asks the handler for the vehicle
        // already finds this one.
        Resolve<PlayerVehicleInitializationHandler>().PlayerVehicle = vehicle;
        Bus().Fire(PlayerVehicleInitializedSignal{vehicle});
        return vehicle;
    }
    // MakeVehicle announces the vehicle but does not reveal it, so a test that needs a revealed
    // player calls this as well.
    void Reveal() { Bus().AbstractFire(PlayerRevealedSignal{}); }
    // Sent as a request with the rig as its source, so pausing and resuming come from the same
    // requester.
    void Pause(bool isPaused) { Bus().AbstractFire(LevelPauseStateChangeRequestSignal(this, isPaused, false)); }

    // An enemy unit of 1000 health at `position` facing +z.
    TestGameUnit* MakeUnit(engine::Vector3 position = {0.0f, 0.0f, 0.0f}) {
        TestGameUnit* unit = MakeTestUnit("Enemy", 1000);
        unit->transform()->SetPosition(position);
        return unit;
    }

    // An attack of class T on a part of `unit`, authored before it wakes.
    template <class T>
    T* AddAttack(TestGameUnit* unit, const std::string& ammo, const AttackConfiguration& configuration,
                 const std::string& gunId = "EnemyGun") {
        engine::GameObject* part = engine::GameObject::Create("Attack");
        // The component is added to an inactive object because on an active one it would wake at
        // once, with its gun, ammunition and configuration still unset. Switching the part on
        // after the assignments lets it wake with all three in place.
        part->SetActive(false);
        part->transform()->SetParent(unit->transform(), false);
        auto* attack = part->AddComponent<T>();
        attack->gunType = gunId;
        attack->ammoType = ammo;
        attack->attackConfiguration = configuration;
        part->SetActive(true);
        return attack;
    }

    // Both ends of the interval are `seconds`, which leaves no spread: Every(2.0f) gives {2, 2}.
    // `salvo` is used only when `withSalvo` is true; otherwise the configuration keeps its default
    // salvo. Passing true with an empty list therefore sets an explicitly empty salvo, which
    // differs from leaving it out.
    static AttackConfiguration Every(float seconds, std::vector<AttackConfiguration::FireSalvo> salvo = {},
                                     bool withSalvo = false) {
        AttackConfiguration configuration;
        configuration.attackInterval = {seconds, seconds};
        if (withSalvo) {
            configuration.fireConfigurations = std::move(salvo);
        }
        return configuration;
    }
    // A single shot has no hold time, so the duration is 0.
    static AttackConfiguration::FireSalvo Single(float delay = 0.0f) {
        return {AttackConfiguration::TriggerType::Single, delay, 0.0f};
    }
    // The duration comes first here but last in the salvo: Hold(0.5f, 0.2f) becomes {Hold, 0.2,
    // 0.5}, a delay of 0.2 s and then 0.5 s of held trigger, or 25 frames.
    static AttackConfiguration::FireSalvo Hold(float duration, float delay = 0.0f) {
        return {AttackConfiguration::TriggerType::Hold, delay, duration};
    }

    // Step(50) advances one second; zero or a negative count does nothing.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Frame);
        }
    }
    // The same counter that stamps Shot::frame, so two values can be subtracted: a difference of 5
    // is 0.1 s.
    int64_t FrameCount() { return engine.GetTime().frameCount; }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the
    // containers, and `mission` goes before its parent `project`.
    engine::Engine engine;
    std::shared_ptr<GunBlueprint> gun;
    std::vector<std::shared_ptr<IObjectBlueprint>> blueprints;
    kit::DiContainer project{"Project"};
    std::unique_ptr<kit::DiContainer> mission;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager config;
    std::vector<Shot> shots;

private:
    kit::Disposable _shots;
};

} // namespace Game::Weapons::Testing
