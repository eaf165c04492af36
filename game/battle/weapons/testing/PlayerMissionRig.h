/*
 * Builds a playable mission in memory for tests of the player's systems. The constructor fills in
 * the settings and default records, Start builds the project container, the scene and then the
 * mission container, and a test drives levels by firing load, start and unload signals with frames
 * in between. The accessors resolve from the mission container, so they can be used only after
 * Start. Both containers and the records they point to belong to the rig, and the destructor takes
 * them down in a fixed order.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/CameraSystemInstaller.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/player/vehicle/PlayerVehicleTemplates.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/BlueprintSystemInstaller.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/ShootingSystemInstaller.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/battle/weapons/player/PlayerVehicleController.h"
#include "game/battle/weapons/stats/StatSystemInstaller.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/IAmmoPlayerData.h"
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/testing/TempDir.h"

namespace Game::Weapons::Testing {

// A mission scene for the player's systems: the shipped blueprints (the
// type VII boat, its launcher and deck machine gun, their ammunition) under
// the project's blueprint, camera and damage systems, a loaded scene with a
// camera brain, and a mission container with the stat and shooting systems
// and the player's services. The configuration and the player's data are
// the rig's own records (the shipped entries unless a test changes them
// before Start); levels are built in code.
class PlayerMissionRig {
public:
    // Every tick of the rig uses this same step, so timing in a test doesn't depend on the
    // machine's speed.
    static constexpr float Frame = 0.02f;
    using Install = std::function<void(kit::DiContainer&)>;

    // No container is made yet, which leaves the test free to change the records before Start
    // hands them over.
    PlayerMissionRig() {
        auto& application = engine.Service<engine::ApplicationService>();
        // The settings are copied, changed and put back, so those not named here keep their
        // values. Saved data goes to a temporary folder that belongs to the rig.
        engine::ApplicationSettings settings = application.Settings();
        settings.assetsPath = PK_ASSETS_DIR;
        settings.persistentDataPath = dataFolder.Path().string();
        application.Configure(settings);
        // Registered before anything can ask for the vehicle to be made.
        Player::PlayerVehicleTemplates::Register(engine);

        // The same identifiers recur in the weapon entries, the boat's enabled guns and the
        // unlocked guns below. A test that renames or adds a gun has to keep the three in step.
        weapons.WeaponConfigurations = {Weapon("TorpedoLauncher", true), Weapon("BraunM2", true)};
        Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData boat;
        boat.VehicleType = "VIISubmarine";
        boat.Enabled = true;
        boat.EnabledGuns = {"TorpedoLauncher", "BraunM2"};
        vehicles.VehicleConfigurations = {boat};
        ammunition.AmmoConfigDatas = {Ammo("BasicTorpedo", true), Ammo("7.62x51mmShell", true)};
        // Takes the address of a rig member, so the rig has to stay where it is.
        ammunition.UsePlayerData(&noPlayerData);
        guns.SetUnlocked("TorpedoLauncher");
        guns.SetUnlocked("BraunM2");
        inventory.SetUnlocked("BasicTorpedo");
        inventory.SetUnlocked("7.62x51mmShell");
    }
    // The mission is destroyed here by hand because the configuration and player records are
    // declared after it. Left to the normal member order, they would be gone while the mission's
    // services still held pointers to them.
    ~PlayerMissionRig() {
        // There is no mission if Start was not called.
        if (mission) {
            Core::PKSceneContext::RemoveContainer(*mission);
        }
        mission.reset();
    }
    // Services and callbacks hold pointers to this rig and its members, so a copy would be tied to
    // the original.
    PlayerMissionRig(const PlayerMissionRig&) = delete;
    PlayerMissionRig& operator=(const PlayerMissionRig&) = delete;

    // Fields not set here keep the defaults of the record.
    static Pellan::PellanKeltaIntegration::Load::WeaponConfigurationData Weapon(std::string id, bool enabled) {
        Pellan::PellanKeltaIntegration::Load::WeaponConfigurationData entry;
        entry.WeaponType = std::move(id);
        entry.Enabled = enabled;
        return entry;
    }
    static Pellan::PellanKeltaIntegration::Load::AmmoConfigData Ammo(std::string id, bool enabled) {
        Pellan::PellanKeltaIntegration::Load::AmmoConfigData entry;
        entry.AmmoType = std::move(id);
        entry.Enabled = enabled;
        return entry;
    }

    // The weapons' player services as the player systems installer binds
    // them; `install` replaces them (the whole installer, say).
    void Start(const Install& install = {}) {
        // The bus goes in first, as the signal declarations and the services that listen depend on
        // it.
        kit::SignalBusInstaller::Install(project);
        project.Install(*engine::GameObject::Create("ProjectContext")->AddComponent<BlueprintSystemInstaller>());
        project.Install(*engine::GameObject::Create("ProjectContext")->AddComponent<Game::CameraSystemInstaller>());
        project.Bind<VehicleHandler>().AsSingle().NonLazy();
        project.Install<DamageSystemAdapterInstaller>();
        LevelSignals::DeclareSignals(project);
        kit::DeclareSignal<Core::VehicleHealRequestSignal>(project);
        // Extras are added before the container starts, so that bindings made at once are
        // included.
        if (projectExtras) {
            projectExtras(project);
        }
        project.Start();

        // The scene is built in code and loaded, and one frame is run, before any of the mission's
        // objects are created.
        engine.Scenes().RegisterScene("PlayerMission", [](engine::Scene) {
            engine::GameObject::Create("Main Camera")->AddComponent<engine::CameraBrain>();
        });
        engine.Scenes().LoadScene("PlayerMission");
        engine.Tick(Frame);

        // As a child of the project container, the mission also finds what is bound there, such as
        // the bus and the vehicle handler.
        mission = project.CreateSubContainer("Mission");
        engine::GameObject* context = engine::GameObject::Create("SceneContext");
        mission->Install(*context->AddComponent<StatSystemInstaller>());
        mission->Install(*context->AddComponent<ShootingSystemInstaller>());
        mission->BindInterfacesAndSelfTo<Units::UnitsContainer, Units::IUnitsContainer>().AsSingle();
        // A replacement takes over the signal declarations as well as the four services. It must
        // still bind PlayerGunSystemsManager, because Start resolves it further down.
        if (install) {
            install(*mission);
        } else {
            PlayerSignalDeclarations::DeclareSignals(*mission);
            // The order of these four bindings is the order in which they hear that the
            // configuration is ready: guns, cameras, vehicle initialization, then the vehicle
            // controller.
            mission->BindInterfacesAndSelfTo<PlayerGunSystemsManager, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            mission->BindInterfacesAndSelfTo<PlayerCameraController, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            mission->BindInterfacesAndSelfTo<PlayerVehicleInitializationHandler, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            mission->BindInterfacesAndSelfTo<PlayerVehicleController, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
        }
        // Extras come after the player's services, so any listeners among them are told last.
        if (missionExtras) {
            missionExtras(*mission);
        }
        mission->Start();
        Core::PKSceneContext::InitSceneContext(*mission, Core::SceneContextType::Mission);

        // The gun manager gets its records before the listeners are called, so they are in place
        // when it is told that the configuration has finished.
        Guns().UseSources({&weapons, &vehicles, &ammunition, &guns, &inventory});
        // The configuration has finished: each listener in binding order.
        for (auto* listener : mission->ResolveAll<Core::IInitializableAfterConfig>(kit::Lookup::Local)) {
            listener->OnInitFinishedFor(config);
        }
        // Missions are built around this blueprint, so a test must call Start before Mission.
        blueprint = project.Resolve<VehicleHandler>().GetBlueprint("VIISubmarine");
    }

    // Slots of these categories join the boat when it is first made (the
    // shipped boat has a launcher and a machine-gun slot only).
    void AddSlotsToTheBoat(std::vector<GunCategory> categories) {
        // The subscription goes through the mission's bus, so this is called after Start but
        // before the level load that makes the boat. Slots added on this signal are there before
        // the gun systems initialize. Calling the method again replaces the earlier subscription.
        _slotAdder = Bus().Subscribe<PlayerGunSystemsWillInitializeSignal>(
            [this, categories](const PlayerGunSystemsWillInitializeSignal&) {
                Player::IPlayerVehicle* vehicle = Vehicle().PlayerVehicle;
                // The signal may arrive without a boat, and it may come again for a later chunk.
                // The flag makes sure that the slots are added once.
                if (vehicle == nullptr || _slotsAdded) {
                    return;
                }
                _slotsAdded = true;
                for (GunCategory category : categories) {
                    // Made as a child of the boat's body, so the slot moves with it. Two
                    // categories in the list give two such objects.
                    engine::GameObject* object = engine::GameObject::Create("ExtraSlot", vehicle->BodyTransform());
                    object->AddComponent<Player::GunSlot>()->category = category;
                }
            });
    }
    // The identifier must belong to a known gun, as the result is dereferenced without a check.
    GunBlueprint& Gun(const std::string& id) { return *mission->Resolve<Arsenal>().GunHandler().GetBlueprint(id); }

    kit::SignalBus& Bus() { return mission->Resolve<kit::SignalBus>(); }
    PlayerGunSystemsManager& Guns() { return mission->Resolve<PlayerGunSystemsManager>(); }
    PlayerVehicleInitializationHandler& Vehicle() { return mission->Resolve<PlayerVehicleInitializationHandler>(); }
    PlayerCameraController& Cameras() { return mission->Resolve<PlayerCameraController>(); }

    // A mission of the boat with these levels, its health `hp` of 1000.
    std::shared_ptr<MissionConfig> Mission(std::vector<std::pair<LevelType, LevelEnvironmentType>> levels,
                                           int hp = 1000) {
        // Each entry becomes one level record, in the order given. The records differ only in type
        // and environment; the level number and camera position are the same for all.
        std::vector<std::shared_ptr<LevelRuntimeConfig>> records;
        for (const auto& [type, environment] : levels) {
            LevelConfig level;
            level.EnvironmentType = environment;
            level.InitialCameraPosition = engine::Vector3(10.0f, 7.0f, -20.0f);
            records.push_back(std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, type), level));
        }
        auto made = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 3, records);
        // With hp at 400, the boat starts with 400 of its 1000 health points.
        made->SetVehicleData(std::make_shared<MissionVehicleData>(blueprint, 1000, hp));
        return made;
    }
    // The common short form: a single regular level at full health.
    std::shared_ptr<MissionConfig> Mission(LevelEnvironmentType environment = LevelEnvironmentType::Regular) {
        return Mission({{LevelType::Regular, environment}});
    }

    // The flow of one chunk: the load request, a frame, the start.
    void Load(MissionConfig& config) { Bus().Fire(LevelLoadRequestSignal(config.GetCurrentChunk(), false)); }
    // The signal takes the chunk by reference, so the config must have a current chunk at this
    // point.
    void StartLevel(MissionConfig& config) { Bus().Fire(LevelStartedSignal(*config.GetCurrentChunk(), false)); }
    // The frame between the two signals gives work started by the load request a chance to run
    // before the level begins.
    void Play(MissionConfig& config) {
        Load(config);
        Step();
        StartLevel(config);
    }
    // Fires the request only. It does not move the config on to its next chunk.
    void Unload(bool hasNextChunk = false) { Bus().Fire(LevelUnloadRequestSignal(hasNextChunk)); }

    // With 0 frames nothing is ticked.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Frame);
        }
    }
    // Returns "none" when no gun is selected, so a test can compare text without checking for
    // null.
    std::string CurrentGun() {
        IGunController* current = Guns().Current();
        return current != nullptr ? current->ControlledGun()->Identifier() : "none";
    }

    // Bindings a test adds to the project container before it starts.
    Install projectExtras;
    // And to the mission container, beside the player's services.
    Install missionExtras;

    // Declared before the engine and therefore destroyed after it, so the folder is there for as
    // long as the engine may write to it.
    kit::testing::TempDir dataFolder;
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    // Empty until Start. It is declared after the project container because it is a child of it.
    std::unique_ptr<kit::DiContainer> mission;
    // Passed to the listeners as it was constructed; the entries the guns use come from the
    // records below.
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager config;
    Pellan::PellanKeltaIntegration::Load::WeaponConfigurationDeserialized weapons;
    Pellan::PellanKeltaIntegration::Load::VehicleConfigurationDeserialized vehicles;
    Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized ammunition;
    Data::GunProgressData guns;
    Data::PlayerAmmoInventoryData inventory;
    // Null until Start has looked it up.
    Player::PlayerVehicleBlueprint* blueprint = nullptr;

private:
    kit::Disposable _slotAdder;
    // Set once and not reset, so a later call with other categories adds nothing more.
    bool _slotsAdded = false;
    // Player data that counts as loaded but owns nothing: no rounds, no vehicles and no guns. What
    // the player has unlocked comes from the rig's gun and inventory records instead.
    struct NoPlayerData final : Pellan::PellanKeltaIntegration::Load::IAmmoPlayerData {
        bool IsLoadedPlayerData() const override { return true; }
        int32_t OwnedRounds(const std::string&) const override { return 0; }
        bool HasVehiclesAndGuns() const override { return false; }
        std::vector<std::string> UnlockedVehicles() const override { return {}; }
        bool IsGunUnlocked(const std::string&) const override { return false; }
    } noPlayerData;
};

} // namespace Game::Weapons::Testing
