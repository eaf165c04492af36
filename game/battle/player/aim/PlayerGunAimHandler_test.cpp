#include "game/battle/player/aim/PlayerGunAimHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/physics/BoxCollider.h"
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
#include "game/battle/player/systems/PlayerSystemsInstaller.h"
#include "game/battle/player/testing/InputPanels.h"
#include "game/battle/player/types/PlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/aim/IAimHelper.h"
#include "game/battle/weapons/aim/RotationResetComponent.h"
#include "game/battle/weapons/controllers/GunController.h"
#include "game/battle/weapons/guns/GunData.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/testing/FakeGun.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/SensitivityConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Player {
namespace {

using Weapons::AxisRotationConstraint;
using Weapons::CameraMode;
using Weapons::RotationConstraint;
using Weapons::RotationType;

constexpr float Dt = 1.0f / 60.0f;

// Records the points a gun is aimed at.
class RecordingAimHelper final : public Weapons::IAimHelper {
public:
    Game::LevelEnvironmentType LevelEnvironmentType() const override { return Game::LevelEnvironmentType::Regular; }
    void SetLevelEnvironmentType(Game::LevelEnvironmentType) override {}
    void AimAt(engine::Vector3 position, bool isInstant) override {
        points.push_back(position);
        instant.push_back(isInstant);
    }
    std::vector<engine::Vector3> points;
    std::vector<bool> instant;
};

RotationConstraint Limits(AxisRotationConstraint pitch, AxisRotationConstraint yaw) {
    return RotationConstraint({pitch, yaw});
}
AxisRotationConstraint Axis(RotationType type, float min, float max) {
    return AxisRotationConstraint(type, {min, max});
}

// One gun as the gun systems make it: its object with the gun, a camera
// under it and a controller over both.
struct TestGun {
    Weapons::Testing::FakeGun* gun = nullptr;
    Game::VirtualCamera* camera = nullptr;
    RecordingAimHelper aim;
    std::unique_ptr<Weapons::GunController> controller;

    TestGun(const char* name, engine::Transform* parent, RotationConstraint limits) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        object->AddComponent<Weapons::RotationResetComponent>();
        gun = object->AddComponent<Weapons::Testing::FakeGun>();
        gun->data.FirstPersonRegularConstraints = limits;
        gun->data.FirstPersonUnderwaterConstraints = limits;
        gun->data.ThirdPersonRegularConstraints = limits;
        gun->data.ThirdPersonUnderwaterConstraints = limits;
        camera = VirtualCameraSetup{.enabled = false}.Create(std::string(name) + "Camera", object->transform());
        controller = std::make_unique<Weapons::GunController>(camera, gun, &aim, false, Game::LevelEnvironmentType::Regular,
                                                              Game::LevelType::Regular);
    }
    engine::Transform* Transform() const { return gun->transform(); }
};

// A mission with the aim handler over two guns on a vehicle: the project's
// screens, input providers and cameras, a scene with a brain, and the
// player's camera controller, vehicle handler and limits; the joystick and
// zoom panels are the fakes. Starting a level takes one frame more, as the
// aim takes the joystick one frame after the level's start.
class GunAim : public ::testing::Test {
protected:
    explicit GunAim(bool withInputProviders = true)
        : rig(
              [](Testing::InputRig& r, kit::DiContainer& project) {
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
        states = bus->Subscribe<Weapons::PlayerGunSystemsActivationStateChangedSignal>(
            [this](const Weapons::PlayerGunSystemsActivationStateChangedSignal& s) { activations.push_back(s.IsEnabled); });

        engine::GameObject* vehicleObject = engine::GameObject::Create("Vehicle");
        vehicle = vehicleObject->AddComponent<PlayerVehicle>();
        vehicle->EditorInitialization();
        vehicle->tpsCamera = VirtualCameraSetup{.enabled = false}.Create("TpsCamera", vehicleObject->transform());
        vehicles->PlayerVehicle = vehicle;
        guns.push_back(std::make_unique<TestGun>("Front", vehicleObject->transform(), Default()));
        guns.push_back(std::make_unique<TestGun>("Rear", vehicleObject->transform(), Default()));

        {
            // Only its start is heard: gone again before anything reads
            // the configuration (the joystick factor is then 1).
            Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager config;
            cameras->OnInitFinishedFor(config);
        }
        aim->UseSensitivityConfig(&sensitivity);
        settings.JoystickSensitivity = Pellan::PellanKeltaIntegration::Load::SensitivityType::Mid;
        data.Use({&settings}, {});
        aim->OnInitFinishedFor(data);
    }
    ~GunAim() override {
        states.Dispose();
        if (systems) {
            systems->Dispose();
        }
        mission.reset();
    }

    static RotationConstraint Default() {
        return Limits(Axis(RotationType::GunBody, -90.0f, 90.0f), Axis(RotationType::GunBody, -180.0f, 180.0f));
    }

    // The guns are ready and the level has started (a frame later, the aim
    // holds the joystick).
    void StartLevel() {
        systems = std::make_unique<Weapons::GunSystemsController>(
            std::vector<Weapons::IGunController*>{guns[0]->controller.get(), guns[1]->controller.get()});
        bus->Fire(Weapons::PlayerGunSystemsInitializedSignal{systems.get()});
        bus->Fire(LevelStartedSignal());
        rig.Step(2);
    }
    Testing::FakeJoystickPanel* Joystick() {
        return dynamic_cast<Testing::FakeJoystickPanel*>(rig.ui->GetScreen<Core::UI::IJoystickPanel>());
    }
    void Toggle(const void* requester, bool isEnabled) {
        bus->Fire(Weapons::PlayerGunSystemsToggleRequestSignal{requester, isEnabled});
    }
    static float Yaw(const engine::Transform* t) { return PlayerGunAimHandler::WrapOnce(t->localEulerAngles().y); }
    static float Pitch(const engine::Transform* t) { return PlayerGunAimHandler::WrapOnce(t->localEulerAngles().x); }

    Testing::InputRig rig;
    std::unique_ptr<kit::DiContainer> mission;
    kit::SignalBus* bus = nullptr;
    Weapons::PlayerVehicleInitializationHandler* vehicles = nullptr;
    Weapons::PlayerCameraController* cameras = nullptr;
    PlayerGunAimHandler* aim = nullptr;
    PlayerVehicle* vehicle = nullptr;
    std::vector<std::unique_ptr<TestGun>> guns;
    std::unique_ptr<Weapons::GunSystemsController> systems;
    Pellan::PellanKeltaIntegration::Load::SensitivityConfig sensitivity;
    Data::SettingsData settings;
    Data::DataManager data;
    kit::Disposable states;
    std::vector<bool> activations;
};

TEST_F(GunAim, TheJoystickIsTakenAFrameAfterTheLevelStartsAndGivenBackAtItsUnload) {
    StartLevel();
    ASSERT_TRUE(rig.inputs->HasRequesters(InputType::Joystick));
    EXPECT_TRUE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
    EXPECT_FLOAT_EQ(aim->VerticalRotationSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(aim->HorizontalRotationSpeed(), 40.0f);

    // The late update aims the current gun at the point under its camera.
    const size_t before = guns[0]->aim.points.size();
    rig.Step();
    EXPECT_EQ(guns[0]->aim.points.size(), before + 1);

    Toggle(this, false); // a blocker that never releases
    bus->Fire(LevelUnloadRequestSignal());
    rig.Step(30);
    EXPECT_FALSE(rig.inputs->HasRequesters(InputType::Joystick));
    EXPECT_FALSE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
    EXPECT_TRUE(aim->IsEnabled()); // the blockers went with the level
}

TEST_F(GunAim, TwoRequestersBlockAndOnlyTheLastReleaseTurnsTheAimOn) {
    StartLevel();
    int ability = 0;
    int guidance = 0;
    Toggle(&ability, false);
    Toggle(&guidance, false);
    Toggle(&ability, false); // again: counted once
    EXPECT_EQ(activations, std::vector<bool>{false});
    EXPECT_FALSE(aim->IsEnabled());
    rig.Step(30);
    // The aim was the joystick's only requester: its panel and the guided
    // screen with it are closed.
    EXPECT_FALSE(rig.inputs->HasRequesters(InputType::Joystick));
    EXPECT_FALSE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());

    // While blocked the late update does nothing.
    const size_t aimed = guns[0]->aim.points.size();
    rig.Step(3);
    EXPECT_EQ(guns[0]->aim.points.size(), aimed);

    Toggle(&ability, true);
    EXPECT_EQ(activations, std::vector<bool>{false});
    EXPECT_FALSE(aim->IsEnabled());
    EXPECT_FALSE(rig.inputs->HasRequesters(InputType::Joystick));

    Toggle(&guidance, true);
    EXPECT_EQ(activations, (std::vector<bool>{false, true}));
    EXPECT_TRUE(aim->IsEnabled());
    EXPECT_TRUE(rig.inputs->HasRequesters(InputType::Joystick));
}

TEST_F(GunAim, EnablingWithoutHavingBlockedChangesNothing) {
    StartLevel();
    int stranger = 0;
    Toggle(&stranger, true);
    EXPECT_TRUE(activations.empty());
    EXPECT_TRUE(aim->IsEnabled());
    EXPECT_TRUE(rig.inputs->HasRequesters(InputType::Joystick));
}

TEST_F(GunAim, ZoomingInSlowsTheStickToTheConfiguredShare) {
    StartLevel();
    Joystick()->input = {1.0f, 1.0f};
    // The zoom panel closed: 80 degrees, full sensitivity; pushing up
    // lowers the pitch.
    EXPECT_EQ(aim->GetScaledJoystickInput(), engine::Vector2(-20.0f, 40.0f));

    auto* zoom = dynamic_cast<Testing::FakeZoomPanel*>(rig.ui->Open<Core::UI::IZoomPanel>());
    rig.Step();
    zoom->fov->SetValue(5.0f);
    const engine::Vector2 narrowest = aim->GetScaledJoystickInput();
    EXPECT_NEAR(narrowest.x, -20.0f * 0.3f, 1e-4f);
    EXPECT_NEAR(narrowest.y, 40.0f * 0.3f, 1e-4f);
    zoom->fov->SetValue(80.0f);
    EXPECT_EQ(aim->GetScaledJoystickInput(), engine::Vector2(-20.0f, 40.0f));
}

TEST_F(GunAim, PauseAndFreezeStopTheStickUntilTheDefaultSpeedsReturn) {
    StartLevel();
    Joystick()->input = {1.0f, 0.0f};
    struct Step {
        const char* what;
        std::function<void(kit::SignalBus&)> fire;
        float expectedSpeed;
    };
    const std::vector<Step> steps = {
        {"paused", [](kit::SignalBus& b) { b.Fire(LevelPauseStateChangedSignal(true)); }, 0.0f},
        {"unpaused", [](kit::SignalBus& b) { b.Fire(LevelPauseStateChangedSignal(false)); }, 40.0f},
        {"frozen", [](kit::SignalBus& b) { b.Fire(CoreSignals::CameraRotationFreezeSignal{}); }, 0.0f},
        {"resumed", [](kit::SignalBus& b) { b.Fire(LevelResumeSignal()); }, 40.0f},
    };
    for (const Step& step : steps) {
        step.fire(*bus);
        EXPECT_FLOAT_EQ(aim->HorizontalRotationSpeed(), step.expectedSpeed) << step.what;
        const float before = aim->CurrentRotationValues().y;
        aim->AimUpdate(0.5f);
        EXPECT_NEAR(aim->CurrentRotationValues().y - before, step.expectedSpeed * 0.5f, 1e-3f) << step.what;
    }
}

TEST_F(GunAim, TheVehicleTakesTheYawBeyondTheGunsArc) {
    guns[0]->gun->data.FirstPersonRegularConstraints =
        Limits(Axis(RotationType::GunBody, -90.0f, 90.0f), Axis(RotationType::GunBody, -30.0f, 30.0f));
    StartLevel();
    Joystick()->input = {1.0f, 0.0f};
    const float vehicleYaw = Yaw(vehicle->Transform());
    aim->AimUpdate(1.0f); // 40 degrees of yaw at 40 per second
    EXPECT_NEAR(Yaw(guns[0]->Transform()), 30.0f, 1e-3f);
    EXPECT_NEAR(Yaw(vehicle->Transform()) - vehicleYaw, 10.0f, 1e-3f);
    EXPECT_NEAR(aim->CurrentRotationValues().y, 30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(guns[0]->Transform()), 0.0f, 1e-3f);
}

TEST_F(GunAim, EachAxisTurnsWhatItsTypeNames) {
    guns[0]->gun->data.FirstPersonRegularConstraints =
        Limits(Axis(RotationType::Camera, -10.0f, 10.0f), Axis(RotationType::Vehicle, -180.0f, 180.0f));
    StartLevel();
    Joystick()->input = {0.5f, -1.0f}; // down raises the pitch
    aim->AimUpdate(1.0f);
    EXPECT_NEAR(Pitch(guns[0]->camera->transform()), 10.0f, 1e-3f); // 20 clamped to 10
    EXPECT_NEAR(Yaw(vehicle->Transform()), 20.0f, 1e-3f);
    EXPECT_NEAR(Yaw(guns[0]->Transform()), 0.0f, 1e-3f);

    // In the third-person view the camera takes both axes, from the angles
    // reached so far, within the gun's third-person limits.
    cameras->ChangeCameraMode(CameraMode::VehicleTP, true);
    ASSERT_EQ(cameras->ActiveCamera(), vehicle->TpsCamera());
    aim->AimUpdate(0.25f);
    EXPECT_NEAR(Yaw(cameras->ActiveCamera()->transform()), 25.0f, 1e-3f);
    EXPECT_NEAR(Pitch(cameras->ActiveCamera()->transform()), 15.0f, 1e-3f);
    EXPECT_NEAR(Yaw(vehicle->Transform()), 20.0f, 1e-3f);
}

struct WrapCase {
    float angle;
    float wrapped;
};

class WrapOnce : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapOnce, MovesAnAngleIntoTheHalfTurnsByOneTurnAtMost) {
    EXPECT_FLOAT_EQ(PlayerGunAimHandler::WrapOnce(GetParam().angle), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(Angles, WrapOnce,
                         ::testing::Values(WrapCase{190.0f, -170.0f}, WrapCase{-200.0f, 160.0f},
                                           WrapCase{180.0f, 180.0f}, WrapCase{-180.0f, -180.0f},
                                           WrapCase{359.0f, -1.0f}, WrapCase{30.0f, 30.0f},
                                           // Once only: the clamp after it takes the rest.
                                           WrapCase{600.0f, 240.0f}));

TEST_F(GunAim, TheAimPointIsTheFirstSolidHitUnderTheCameraOrSixHundredAhead) {
    StartLevel();
    engine::Transform* view = cameras->ActiveCamera()->transform();
    const engine::Vector3 origin = view->position();
    const engine::Vector3 forward = view->forward();
    aim->AimUpdate(Dt);
    const engine::Vector3 nothing = aim->LastLookAtPos();
    EXPECT_NEAR(glm::length(nothing - (origin + forward * 600.0f)), 0.0f, 1e-3f);
    EXPECT_EQ(guns[0]->aim.points.back(), nothing);
    EXPECT_FALSE(guns[0]->aim.instant.back());

    struct Blocker {
        const char* what;
        int layer;
        bool trigger;
        bool hit;
    };
    const Blocker blockers[] = {
        {"the player's own body", Core::PhysicsLayers::Player, false, false},
        {"the camera's collider", Core::PhysicsLayers::CameraCollider, false, false},
        {"a trigger", Core::PhysicsLayers::Ship, true, false},
        {"a ship", Core::PhysicsLayers::Ship, false, true},
    };
    for (const Blocker& blocker : blockers) {
        engine::GameObject* box = engine::GameObject::Create(blocker.what);
        box->SetLayer(blocker.layer);
        box->transform()->SetPosition(origin + forward * 100.0f);
        auto* collider = box->AddComponent<engine::BoxCollider>();
        collider->SetSize({10.0f, 10.0f, 10.0f});
        collider->SetIsTrigger(blocker.trigger);
        rig.Step();
        aim->AimUpdate(Dt);
        const float distance = glm::length(aim->LastLookAtPos() - origin);
        if (blocker.hit) {
            EXPECT_NEAR(distance, 95.0f, 1e-2f) << blocker.what;
        } else {
            EXPECT_NEAR(distance, 600.0f, 1e-2f) << blocker.what;
        }
        engine::Object::DestroyImmediate(box);
    }
}

TEST_F(GunAim, ASwitchInFirstPersonTurnsTheNewGunToTheLastAimPoint) {
    StartLevel();
    aim->AimUpdate(Dt);
    const engine::Vector3 target = aim->LastLookAtPos();
    guns[1]->Transform()->SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
    systems->Next();
    bus->Fire(Weapons::GunSwitchedSignal{guns[1]->controller.get(), guns[0]->controller.get()});
    const engine::Vector3 toTarget = glm::normalize(target - guns[1]->Transform()->position());
    EXPECT_GT(glm::dot(guns[1]->Transform()->forward(), toTarget), 0.9999f);
    EXPECT_NEAR(aim->CurrentRotationValues().y, guns[1]->Transform()->localEulerAngles().y, 1e-3f);
}

TEST_F(GunAim, ASwitchInTheThirdPersonViewKeepsTheNewGunsAngles) {
    StartLevel();
    cameras->ChangeCameraMode(CameraMode::VehicleTP, true);
    aim->AimUpdate(Dt);
    guns[1]->Transform()->SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
    systems->Next();
    bus->Fire(Weapons::GunSwitchedSignal{guns[1]->controller.get(), guns[0]->controller.get()});
    EXPECT_NEAR(Yaw(guns[1]->Transform()), 70.0f, 1e-3f);
    // The accumulated yaw starts from the new gun's own.
    EXPECT_NEAR(aim->CurrentRotationValues().y, 70.0f, 1e-3f);
}

TEST_F(GunAim, AnEnvironmentChangeResetsTheAxesWhoseObjectChanged) {
    // On the surface the gun turns in both axes; below, the camera takes the
    // yaw. The change is judged against the limits in force before it.
    guns[0]->gun->data.FirstPersonUnderwaterConstraints =
        Limits(Axis(RotationType::GunBody, -90.0f, 90.0f), Axis(RotationType::Camera, -180.0f, 180.0f));
    StartLevel();
    Joystick()->input = {0.5f, -0.5f};
    aim->AimUpdate(1.0f);
    ASSERT_NEAR(Yaw(guns[0]->Transform()), 20.0f, 1e-3f);
    ASSERT_NEAR(Pitch(guns[0]->Transform()), 10.0f, 1e-3f);

    bus->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{Game::LevelEnvironmentType::Underwater});
    EXPECT_NEAR(Yaw(guns[0]->Transform()), 0.0f, 1e-3f);   // the yaw's object changed: back to rest
    EXPECT_NEAR(Pitch(guns[0]->Transform()), 10.0f, 1e-3f); // same object: kept

    // Back to the surface: the yaw was the camera's, which goes back to rest.
    guns[0]->camera->transform()->SetLocalEulerAngles({0.0f, 15.0f, 0.0f});
    guns[0]->camera->gameObject()->AddComponent<Weapons::RotationResetComponent>();
    guns[0]->camera->transform()->SetLocalEulerAngles({0.0f, 25.0f, 0.0f});
    bus->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{Game::LevelEnvironmentType::Regular});
    EXPECT_NEAR(Yaw(guns[0]->camera->transform()), 15.0f, 1e-3f);
}

TEST_F(GunAim, AnEnvironmentChangeWithTheSameObjectsResetsNothing) {
    StartLevel();
    Joystick()->input = {0.5f, 0.0f};
    aim->AimUpdate(1.0f);
    bus->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{Game::LevelEnvironmentType::Underwater});
    EXPECT_NEAR(Yaw(guns[0]->Transform()), 20.0f, 1e-3f);
}

class GunAimWithoutJoystick : public GunAim {
protected:
    GunAimWithoutJoystick() : GunAim(false) {}
};

TEST_F(GunAimWithoutJoystick, TheStickRestsAndTheGunIsStillAimed) {
    StartLevel();
    EXPECT_EQ(aim->GetScaledJoystickInput(), engine::Vector2(0.0f));
    aim->AimUpdate(1.0f);
    EXPECT_EQ(aim->CurrentRotationValues(), (Core::Vector2<float>{0.0f, 0.0f}));
    EXPECT_FALSE(guns[0]->aim.points.empty());
}

TEST(PlayerGunAimConstraintProvider, ChoosesByModeAndEnvironmentAndFallsBackToTheOtherEntry) {
    engine::Engine engine;
    Weapons::GunData data;
    const RotationConstraint fpRegular = Limits(Axis(RotationType::GunBody, -1, 1), Axis(RotationType::GunBody, -1, 1));
    const RotationConstraint fpUnder = Limits(Axis(RotationType::Camera, -2, 2), Axis(RotationType::Camera, -2, 2));
    const RotationConstraint tpRegular = Limits(Axis(RotationType::Camera, -3, 3), Axis(RotationType::Camera, -3, 3));
    const RotationConstraint tpUnder = Limits(Axis(RotationType::Vehicle, -4, 4), Axis(RotationType::Vehicle, -4, 4));
    const RotationConstraint slotRegular = Limits(Axis(RotationType::GunBody, -5, 5), Axis(RotationType::Vehicle, -5, 5));
    data.FirstPersonRegularConstraints = fpRegular;
    data.FirstPersonUnderwaterConstraints = fpUnder;
    data.ThirdPersonRegularConstraints = tpRegular;
    data.ThirdPersonUnderwaterConstraints = tpUnder;
    auto* slot = engine::GameObject::Create("Slot")->AddComponent<GunSlot>();
    slot->regularRotationConstraint = slotRegular;

    struct Case {
        CameraMode mode;
        bool underwater;
        const GunSlot* slot;
        RotationConstraint expected;
    };
    const Case cases[] = {
        {CameraMode::GunFP, false, nullptr, fpRegular},
        {CameraMode::GunFP, true, nullptr, fpUnder},
        {CameraMode::VehicleTP, false, nullptr, tpRegular},
        {CameraMode::VehicleTP, true, nullptr, tpUnder},
        {CameraMode::GunFpWithVehicle, false, slot, slotRegular},
        // The slot has no underwater entry: its regular one.
        {CameraMode::GunFpWithVehicle, true, slot, slotRegular},
        // No slot: the first-person limits.
        {CameraMode::GunFpWithVehicle, true, nullptr, fpUnder},
    };
    for (const Case& c : cases) {
        const auto chosen = PlayerGunAimConstraintProvider::Choose(data, c.slot, c.mode, c.underwater);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, c.expected) << static_cast<int>(c.mode) << " underwater " << c.underwater;
    }
    EXPECT_THROW(PlayerGunAimConstraintProvider::Choose(data, nullptr, static_cast<CameraMode>(3), false),
                 std::out_of_range);
}

} // namespace
} // namespace Game::Player
