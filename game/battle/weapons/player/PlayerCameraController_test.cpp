/*
 * Runs the camera controller inside a full mission rig and checks which camera is active after
 * mode changes, gun switches and a level unload. Start brings up the rig, subscribes to mode
 * changes and camera activations, plays a mission and then resets both records, so a test sees
 * only what it causes itself. Tests that need a different beginning call the rig directly instead.
 * The last, parameterised test looks at the vehicle, whose body turns after the active camera.
 */
#include "game/battle/weapons/player/PlayerCameraController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/weapons/player/PlayerVehicleController.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "kit/core/Log.h"

namespace Game::Weapons::PlayerCameraController_test {
namespace {

using Testing::PlayerMissionRig;

class PlayerCameras : public ::testing::Test {
protected:
    void Start(LevelEnvironmentType environment = LevelEnvironmentType::Regular) {
        rig.Start();
        modes = rig.Cameras().ActiveCameraModeProperty().Subscribe([this](CameraMode m) { seen.push_back(m); });
        seen.clear(); // the subscription's first value
        activations = rig.project.Resolve<kit::SignalBus>().Subscribe<ActiveCameraChangedSignal>(
            [this](const ActiveCameraChangedSignal&) { ++activated; });
        mission = rig.Mission(environment);
        rig.Play(*mission);
        // Playing the mission activates cameras too; without this reset the zero counts expected
        // below would include them.
        seen.clear();
        activated = 0;
    }
    IGunController& Current() { return *rig.Guns().Current(); }
    Player::GunSlot& SlotOf(IGunController& controller) {
        Player::GunSlot* slot = nullptr;
        EXPECT_TRUE(rig.Guns().TryGetGunSlot(&controller, slot));
        return *slot;
    }
    VirtualCamera* Tps() { return dynamic_cast<VirtualCamera*>(rig.Vehicle().PlayerVehicle->TpsCamera()); }

    // Declared first and so destroyed last, as members go in reverse order: the two subscriptions
    // below are gone before the rig.
    PlayerMissionRig rig;
    std::shared_ptr<MissionConfig> mission;
    std::vector<CameraMode> seen;
    int activated = 0;
    kit::Disposable modes;
    kit::Disposable activations;
};

TEST_F(PlayerCameras, TheGunsCamerasAreRegisteredAndTheCurrentGunsTakesOver) {
    Start();
    // The list holds the guns' own cameras; the slot's and the vehicle's third-person camera do
    // not count towards the 2.
    ASSERT_EQ(rig.Cameras().RegisteredCameras().size(), 2u);
    EXPECT_EQ(rig.Cameras().ActiveCamera(), Current().Camera());
    EXPECT_EQ(rig.Cameras().ActiveCameraMode(), CameraMode::GunFP);
}

TEST_F(PlayerCameras, EachModeHasItsCameraAndTheActiveModeChangesNothing) {
    Start();
    rig.Cameras().ChangeCameraMode(CameraMode::GunFP, false);
    EXPECT_TRUE(seen.empty()) << "not even a notification";
    EXPECT_EQ(activated, 0);

    // Blending is switched off here, which affects the transition but not which camera is chosen.
    rig.Cameras().ChangeCameraMode(CameraMode::GunFpWithVehicle, true);
    EXPECT_EQ(rig.Cameras().ActiveCamera(), SlotOf(Current()).Camera()) << "the slot's camera";
    rig.Cameras().ChangeCameraMode(CameraMode::VehicleTP, true);
    EXPECT_EQ(rig.Cameras().ActiveCamera(), Tps());
    EXPECT_EQ(rig.Cameras().GetTargetCameraForGun(Current()), Tps());
    // One notification for each real change, in order; the GunFP request at the top adds none.
    EXPECT_EQ(seen, (std::vector<CameraMode>{CameraMode::GunFpWithVehicle, CameraMode::VehicleTP}));
}

TEST_F(PlayerCameras, AGunThatOverridesTheSlotCameraKeepsItsOwn) {
    rig.Start();
    // Set between the rig's start and the making of the mission, which is why this test does not
    // use Start.
    rig.Gun("TorpedoLauncher").ObjectData().OverrideSlotCamera = true;
    mission = rig.Mission();
    rig.Play(*mission);
    rig.Cameras().ChangeCameraMode(CameraMode::GunFpWithVehicle, true);
    EXPECT_EQ(rig.Cameras().ActiveCamera(), Current().Camera());
    EXPECT_EQ(rig.Cameras().GetCameraForGun(Current()), Current().Camera());
}

TEST_F(PlayerCameras, AGunSwitchThatKeepsTheCameraDoesNotActivateItAgain) {
    Start();
    rig.Cameras().ChangeCameraMode(CameraMode::VehicleTP, true);
    // The change to VehicleTP has itself activated a camera, so the count starts again before the
    // switch.
    activated = 0;
    rig.Bus().Fire(GunSwitchRequestSignal(true));
    // Shows that the gun really changed; otherwise the zero count below would prove nothing.
    EXPECT_EQ(rig.CurrentGun(), "BraunM2");
    EXPECT_EQ(activated, 0) << "both guns show the third-person camera";

    rig.Cameras().ChangeCameraMode(CameraMode::GunFP, true);
    EXPECT_EQ(rig.Cameras().ActiveCamera(), Current().Camera());
    // In GunFP each gun brings its own camera, so this switch, unlike the one above, has to change
    // the active one.
    rig.Bus().Fire(GunSwitchRequestSignal(true));
    EXPECT_EQ(rig.Cameras().ActiveCamera(), Current().Camera()) << "the launcher's own camera";
}

TEST_F(PlayerCameras, WithoutAGunOrVehicleTheModeStaysAndTheErrorIsLogged) {
    // No mission is played, so there is neither a current gun nor a vehicle, and each mode change
    // fails for its own reason. Each failure logs twice: the lookup names what is missing, then
    // ChangeCameraMode reports that the mode was not changed.
    rig.Start();
    kit::LogCapture log;
    rig.Cameras().ChangeCameraMode(CameraMode::GunFpWithVehicle, false);
    rig.Cameras().ChangeCameraMode(CameraMode::VehicleTP, false);
    EXPECT_EQ(rig.Cameras().ActiveCameraMode(), CameraMode::GunFP);
    EXPECT_TRUE(log.Contains("Couldn't get camera! Current gun is null!"));
    EXPECT_TRUE(log.Contains("Couldn't get camera! Player vehicle is null!"));
    EXPECT_TRUE(log.Contains("Couldn't change camera mode! Target cam is null!"));
}

TEST_F(PlayerCameras, AfterTheUnloadEveryCameraIsOffAtEightyDegrees) {
    Start();
    std::vector<VirtualCamera*> cameras;
    for (const auto& camera : rig.Cameras().RegisteredCameras()) {
        // Moved away from the default, so that the 80 found afterwards must have been set by the
        // unload.
        camera->VCam()->lens.fieldOfView = 30.0f;
        // Kept in a separate list because the unload empties RegisteredCameras, and the cameras
        // are still examined after it.
        cameras.push_back(camera.Get());
    }
    rig.Unload();
    EXPECT_EQ(rig.Cameras().ActiveCamera(), nullptr);
    EXPECT_TRUE(rig.Cameras().RegisteredCameras().empty());
    for (VirtualCamera* camera : cameras) {
        EXPECT_FALSE(camera->VCam()->enabled());
        EXPECT_FLOAT_EQ(camera->VCam()->lens.fieldOfView, 80.0f);
    }
}

// The body follows the active camera: in yaw always, in pitch only under
// water. The gun's camera is taken off the boat so that turning the boat
// does not turn it.
class VehicleTurning : public PlayerCameras, public ::testing::WithParamInterface<LevelEnvironmentType> {};

TEST_P(VehicleTurning, TheBodyFollowsTheCamera) {
    Start(GetParam());
    VirtualCamera* camera = rig.Cameras().ActiveCamera();
    ASSERT_NE(camera, nullptr);
    camera->transform()->SetParent(nullptr, true);
    // Pitch 20 and yaw 30 differ, so a mix-up of the two axes would show in the checks below.
    camera->transform()->SetEulerAngles(engine::Vector3(20.0f, 30.0f, 0.0f));
    const engine::Vector3 offset = rig.mission->Resolve<PlayerVehicleController>().RotOffset();
    // The body turns over time, so the rig runs many steps before the final angles are compared.
    rig.Step(400);
    const engine::Vector3 angles = rig.Vehicle().PlayerVehicle->Transform()->eulerAngles();
    const bool underwater = GetParam() == LevelEnvironmentType::Underwater;
    // DeltaAngle compares around the full circle: a pitch read back as 359.8 is 0.2 degrees from 0
    // and passes, where a plain subtraction would fail. Under water the expected pitch is 20 plus
    // the vehicle's offset, elsewhere it is 0.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.x, underwater ? 20.0f + offset.x : 0.0f), 0.0f, 0.5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.y, 30.0f + offset.y), 0.0f, 0.5f);
}

// Runs the test once in each environment; the yaw expectation is the same in both, and only the
// pitch differs.
INSTANTIATE_TEST_SUITE_P(PlayerVehicleController, VehicleTurning,
                         ::testing::Values(LevelEnvironmentType::Regular, LevelEnvironmentType::Underwater));

} // namespace
} // namespace Game::Weapons::PlayerCameraController_test
