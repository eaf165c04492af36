/*
 * Sets up a playable mission for aim tests and gives them handles to drive it and read the
 * results. The fixture builds the input rig first, then a scene with a camera, a mission container
 * under the project's, and a vehicle with two guns, and last hands the aim handler its sensitivity
 * and settings. A test then calls StartLevel, moves the fake joystick, steps the rig and reads the
 * points each gun's aim helper recorded. Teardown runs the other way, with the mission gone before
 * the rig.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/aim/PlayerGunAimConstraintProvider.h"
#include "game/battle/player/aim/PlayerGunAimHandler.h"
#include "game/battle/player/systems/PlayerSystemsInstaller.h"
#include "game/battle/player/testing/InputPanels.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/aim/IAimHelper.h"
#include "game/battle/weapons/aim/RotationResetComponent.h"
#include "game/battle/weapons/controllers/GunController.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/testing/FakeGun.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/SensitivityConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Player::Testing {

// Keeps the points a gun is aimed at (the last `capacity`, oldest dropped).
class RecordingAimHelper final : public Weapons::IAimHelper {
public:
    // The setter below drops its value, so this stays Regular whatever environment a test switches
    // to.
    Game::LevelEnvironmentType LevelEnvironmentType() const override { return Game::LevelEnvironmentType::Regular; }
    void SetLevelEnvironmentType(Game::LevelEnvironmentType) override {}
    // `count` rises on each call, recorded or not, so it can be larger than the number of points.
    // `points` and `instant` are filled together: entry 3 of one belongs to entry 3 of the other.
    void AimAt(engine::Vector3 position, bool isInstant) override {
        ++count;
        if (!recording) {
            return;
        }
        points.push_back(position);
        instant.push_back(isInstant);
    }
    bool recording = true;
    size_t count = 0;
    std::vector<engine::Vector3> points;
    std::vector<bool> instant;
};

// Both bounds are passed on in the order min, max, in the same unit as the gun's limits; Default()
// below uses -90 to 90 for pitch.
inline Weapons::AxisRotationConstraint Axis(Weapons::RotationType type, float min, float max) {
    return Weapons::AxisRotationConstraint(type, {min, max});
}
// Pitch goes first and yaw second; both have the same type, so the compiler will not notice
// swapped arguments.
inline Weapons::RotationConstraint Limits(Weapons::AxisRotationConstraint pitch, Weapons::AxisRotationConstraint yaw) {
    return Weapons::RotationConstraint({pitch, yaw});
}

// One gun as the gun systems make it: its object with the gun (same limits
// in every view and environment), a camera under it and a controller over
// both.
struct TestGun {
    // The gun and camera belong to the scene's objects and are only pointed to here. The
    // controller is owned, and is given the address of `aim`, so a TestGun must stay where it was
    // built. It is declared after `aim` and so destroyed before it.
    Weapons::Testing::FakeGun* gun = nullptr;
    Game::VirtualCamera* camera = nullptr;
    RecordingAimHelper aim;
    std::unique_ptr<Weapons::GunController> controller;

    TestGun(const std::string& name, engine::Transform* parent, Weapons::RotationConstraint limits) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        object->AddComponent<Weapons::RotationResetComponent>();
        gun = object->AddComponent<Weapons::Testing::FakeGun>();
        gun->data.FirstPersonRegularConstraints = limits;
        gun->data.FirstPersonUnderwaterConstraints = limits;
        gun->data.ThirdPersonRegularConstraints = limits;
        gun->data.ThirdPersonUnderwaterConstraints = limits;
        // The camera starts disabled and is named after its gun: "Front" gets "FrontCamera".
        camera = VirtualCameraSetup{.enabled = false}.Create(name + "Camera", object->transform());
        controller = std::make_unique<Weapons::GunController>(camera, gun, &aim, false, Game::LevelEnvironmentType::Regular,
                                                              Game::LevelType::Regular);
    }
    engine::Transform* Transform() const { return gun->transform(); }
};

// A mission with the aim handler over two guns ("Front", "Rear") on a
// vehicle: the project's screens, input providers (unless told otherwise)
// and cameras, a scene with a brain, and the player's camera controller,
// vehicle handler and aim limits; the joystick and zoom panels are the
// fakes. The configuration is the sensitivity section's defaults.
class AimMission {
public:
    // The order matters throughout: the scene is loaded before the mission is made, the mission is
    // started before its services are resolved, and the vehicle and guns exist before the aim
    // handler gets its settings. The first lambda runs inside the rig's own constructor, before
    // the project container starts. The members declared after `rig` do not exist yet at that
    // point, so it works only through its parameters.
    explicit AimMission(bool withInputProviders = true)
        : rig(
              [](InputRig& r, kit::DiContainer& project) {
                  // The settings are copied, changed in one field and handed back, so the others
                  // keep the values they had.
                  auto& application = r.engine.Service<engine::ApplicationService>();
                  engine::ApplicationSettings settings = application.Settings();
                  settings.assetsPath = PK_ASSETS_DIR;
                  application.Configure(settings);
                  Core::PhysicsLayers::Apply(r.engine);
                  LevelSignals::DeclareSignals(project);
                  kit::DeclareSignal<ActiveCameraChangedSignal>(project);
                  project.Bind<Game::VirtualCameraController>().AsSingle().NonLazy();
              },
              withInputProviders) {
        rig.engine.Scenes().RegisterScene("Battle", [](engine::Scene) {
            engine::GameObject::Create("Main Camera")->AddComponent<engine::CameraBrain>();
        });
        rig.engine.Scenes().LoadScene("Battle");
        // Frames pass between asking for the scene and building the mission, so loading work that
        // waits for a frame gets its turn first.
        rig.Step(2);

        mission = rig.project->CreateSubContainer("Mission");
        CoreSignals::DeclareSignals(*mission);
        PlayerSystemsInstaller::DeclareSignals(*mission);
        mission->BindInterfacesAndSelfTo<Weapons::PlayerVehicleInitializationHandler>().AsSingle();
        mission->BindInterfacesAndSelfTo<Weapons::PlayerCameraController>().AsSingle();
        mission->BindInterfacesAndSelfTo<PlayerGunAimConstraintProvider>().AsSingle();
        mission->BindInterfacesAndSelfTo<PlayerGunAimHandler>().AsSingle();
        mission->Start();
        bus = &mission->Resolve<kit::SignalBus>();
        vehicles = &mission->Resolve<Weapons::PlayerVehicleInitializationHandler>();
        cameras = &mission->Resolve<Weapons::PlayerCameraController>();
        aim = &mission->Resolve<PlayerGunAimHandler>();
        // Subscribed after Start(), so `activations` holds nothing that was fired while the
        // mission was starting. The callback keeps `this`, which is one reason the fixture cannot
        // be copied.
        states = bus->Subscribe<Weapons::PlayerGunSystemsActivationStateChangedSignal>(
            [this](const Weapons::PlayerGunSystemsActivationStateChangedSignal& s) { activations.push_back(s.IsEnabled); });

        engine::GameObject* vehicleObject = engine::GameObject::Create("Vehicle");
        vehicle = vehicleObject->AddComponent<PlayerVehicle>();
        vehicle->EditorInitialization();
        vehicle->tpsCamera = VirtualCameraSetup{.enabled = false}.Create("TpsCamera", vehicleObject->transform());
        // The vehicle is put into the handler by hand, after the mission has started; no signal
        // announces it here.
        vehicles->PlayerVehicle = vehicle;
        // Tests and StartLevel reach the guns by index: 0 is "Front", 1 is "Rear".
        guns.push_back(std::make_unique<TestGun>("Front", vehicleObject->transform(), Default()));
        guns.push_back(std::make_unique<TestGun>("Rear", vehicleObject->transform(), Default()));

        {
            // Only its start is heard: gone again before anything reads the
            // configuration (the joystick factor is then 1).
            Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager config;
            cameras->OnInitFinishedFor(config);
        }
        // Both the sensitivity section and the settings are members handed over by address, so a
        // test can change their fields later without building a new mission. The settings go into
        // `data` before the handler is told that loading has finished.
        aim->UseSensitivityConfig(&sensitivity);
        data.Use({&settings}, {});
        aim->OnInitFinishedFor(data);
    }
    // The subscription goes first, so nothing fired during teardown reaches `activations`. The gun
    // systems exist only if StartLevel ran, hence the check, and are disposed while the mission's
    // bus is still there. The mission is reset before the members go, so the guns, the settings
    // and the rig all outlast it.
    ~AimMission() {
        states.Dispose();
        if (systems) {
            systems->Dispose();
        }
        mission.reset();
    }
    AimMission(const AimMission&) = delete;
    AimMission& operator=(const AimMission&) = delete;

    // Yaw from -180 to 180 covers a full turn, so with these limits only pitch can be out of
    // range: 100 degrees is past the 90 limit, for example.
    static Weapons::RotationConstraint Default() {
        return Limits(Axis(Weapons::RotationType::GunBody, -90.0f, 90.0f),
                      Axis(Weapons::RotationType::GunBody, -180.0f, 180.0f));
    }

    // The guns are ready and the level has started (a frame later, the aim
    // holds the joystick).
    void StartLevel() {
        // The systems take plain pointers to controllers that `guns` owns. They are announced
        // before the level start, so a listener to the start signal can already have them.
        systems = std::make_unique<Weapons::GunSystemsController>(
            std::vector<Weapons::IGunController*>{guns[0]->controller.get(), guns[1]->controller.get()});
        bus->Fire(Weapons::PlayerGunSystemsInitializedSignal{systems.get()});
        bus->Fire(LevelStartedSignal());
        rig.Step(2);
    }
    // Gives null if the screen found is not the fake, so a test should check it before writing
    // `input`.
    FakeJoystickPanel* Joystick() {
        return dynamic_cast<FakeJoystickPanel*>(rig.ui->GetScreen<Core::UI::IJoystickPanel>());
    }
    // The requester travels as an untyped address, so it can serve only to tell one requester from
    // another. Any resulting state change lands in `activations`.
    void Toggle(const void* requester, bool isEnabled) {
        bus->Fire(Weapons::PlayerGunSystemsToggleRequestSignal{requester, isEnabled});
    }

    // Declared first and so destroyed last: the engine and project container inside it must
    // outlive everything below.
    InputRig rig;
    std::unique_ptr<kit::DiContainer> mission;
    // This and the next three pointers are resolved from `mission` and are valid only until it is
    // reset.
    kit::SignalBus* bus = nullptr;
    Weapons::PlayerVehicleInitializationHandler* vehicles = nullptr;
    Weapons::PlayerCameraController* cameras = nullptr;
    PlayerGunAimHandler* aim = nullptr;
    PlayerVehicle* vehicle = nullptr;
    std::vector<std::unique_ptr<TestGun>> guns;
    // Null until StartLevel. Declared after `guns`, so it is destroyed before the controllers it
    // points to.
    std::unique_ptr<Weapons::GunSystemsController> systems;
    Pellan::PellanKeltaIntegration::Load::SensitivityConfig sensitivity;
    Data::SettingsData settings;
    Data::DataManager data;
    kit::Disposable states;
    // One entry for each state change heard, oldest first. It is never emptied here, so a test
    // that wants only later changes has to clear it or remember its size.
    std::vector<bool> activations;
};

} // namespace Game::Player::Testing
