/*
 * Plays a mission with the player systems installed together and checks the boat's visibility
 * after each gun switch and camera change. The steps build on one another: the launcher is current
 * at first, then the deck gun, and at the end the camera mode is set directly.
 */
#include "game/battle/player/systems/PlayerVehicleVisibilityHandler.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/player/systems/PlayerSystemsInstaller.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "kit/core/Log.h"

namespace Game::Player::PlayerVehicleVisibilityHandler_test {
namespace {

using Weapons::CameraMode;
using Weapons::Testing::PlayerMissionRig;

// The player systems as the mission scene installs them.
TEST(PlayerVehicleVisibilityHandler, TheBodyShowsForTheModeAndTheGun) {
    PlayerMissionRig rig;
    // Set up before the mission starts, so the error count at the end covers the startup as well.
    kit::LogCapture log;
    rig.Start([](kit::DiContainer& mission) {
        // The mission scene binds the level timers the weapon timers draw on.
        mission.BindInterfacesAndSelfTo<Game::Player::LevelCooldownHandler>().AsSingle();
        // The installer's BindGunSystemsUI is left empty, so the mission runs without the gun
        // systems' UI controller.
        mission.Install(*engine::GameObject::Create("SceneContext")->AddComponent<PlayerSystemsInstaller>());
    });
    // The deck gun shows the boat from its first-person camera; the
    // launcher (the periscope) does not.
    rig.Gun("BraunM2").ObjectData().ShouldPlayerBodyBeVisible = true;
    // Comes after the blueprint's flag is set, so the mission starts with a deck gun that shows
    // the body.
    auto mission = rig.Mission();
    rig.Play(*mission);
    auto& handler = rig.mission->Resolve<PlayerVehicleVisibilityHandler>();
    auto* boat = dynamic_cast<PlayerVehicle*>(rig.Vehicle().PlayerVehicle);
    // Null would mean that the handler never heard of a vehicle, and the visibility checks below
    // would prove nothing about it.
    ASSERT_NE(handler.IsPlayerVehicleVisible(), nullptr);
    EXPECT_EQ(rig.CurrentGun(), "TorpedoLauncher");
    EXPECT_FALSE(boat->IsVisible());
    // Hiding also swaps the colliders: only the first-person one remains, and the check after the
    // switch expects the body's own set back.
    EXPECT_EQ(boat->Colliders(), std::vector<engine::Collider*>{boat->FpsModeCollider()}) << "hidden colliders too";

    rig.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    EXPECT_EQ(rig.CurrentGun(), "BraunM2");
    EXPECT_TRUE(boat->IsVisible());
    EXPECT_TRUE(handler.IsPlayerVehicleVisible()->Value());
    EXPECT_EQ(boat->Colliders(), boat->VisibleBodyColliders());

    // Switching away from the deck gun must hide the body again, so its visibility is not a
    // one-way change.
    rig.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    EXPECT_FALSE(boat->IsVisible());
    // Only the mode changes here and no gun is switched, so the body can reappear only through the
    // handler's answer to the camera.
    rig.Cameras().ChangeCameraMode(CameraMode::VehicleTP, true);
    EXPECT_TRUE(boat->IsVisible()) << "the third-person camera always shows it";
    rig.Cameras().ChangeCameraMode(CameraMode::GunFpWithVehicle, true);
    EXPECT_TRUE(boat->IsVisible());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Game::Player::PlayerVehicleVisibilityHandler_test
