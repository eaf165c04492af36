#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/types/IGuidedMissileScreen.h"
#include "game/battle/player/guidance/ProjectileGuidanceController.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::GuidedTorpedoPlay_test {
namespace {

using testing::MissionPlayRig;

// The shipped test level: one tanker broadside ahead of the start heading.
const LevelIdentifier TestLevel(900, LevelType::Regular);

// The whole game: a guided torpedo from the boat's launcher, steered through
// the mission scene's own cameras, the joystick and the guided-missile
// screen of the battle, into the tanker.
TEST(GuidedTorpedoPlay, AGuidedShotIsSteeredThroughTheMissionsCamerasAndGivesThemBack) {
    MissionPlayRig rig(TestLevel, 2);
    ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
    ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
    rig.Step(2);
    // The run's own complaints so far (the menu screens are not built yet).
    const std::string before = rig.Problems();
    auto* guidance = MissionPlayRig::Find<Player::ProjectileGuidanceController>(Core::SceneContextType::Mission);
    auto* arsenal = MissionPlayRig::Find<Weapons::Arsenal>(Core::SceneContextType::Mission);
    auto* cameras = MissionPlayRig::Find<VirtualCameraController>(Core::SceneContextType::Project);
    ASSERT_NE(guidance, nullptr);
    ASSERT_NE(arsenal, nullptr);
    ASSERT_NE(cameras, nullptr);
    ASSERT_NE(cameras->ActiveCamera(), nullptr);
    const std::string playerCamera = cameras->ActiveCamera()->CameraName();
    std::vector<std::string> switches;
    kit::CompositeDisposable listening;
    listening.Add(rig.MissionBus()->Subscribe<Weapons::PlayerGunSystemsToggleRequestSignal>(
        [&switches, guidance](const Weapons::PlayerGunSystemsToggleRequestSignal& s) {
            if (s.Requester == guidance) {
                switches.push_back(s.IsEnabled ? "guns on" : "guns off");
            }
        }));
    listening.Add(rig.MissionBus()->Subscribe<CoreSignals::ToggleCinematicUISignal>(
        [&switches](const CoreSignals::ToggleCinematicUISignal& s) {
            switches.push_back(s.Enable ? "cinematic on" : "cinematic off");
        }));

    // Fired as the launcher fires, from its first barrel.
    Weapons::AmmoBlueprint* guided = nullptr;
    ASSERT_TRUE(arsenal->AmmoHandler().TryGetBlueprint("GuidedTorpedo", guided));
    Weapons::IGunController* launcher = rig.Guns()->Current();
    ASSERT_NE(launcher, nullptr);
    Weapons::Ammo* ammo = guided->GetInstance(Weapons::OwnerRef(launcher->ControlledGun()));
    ASSERT_NE(ammo, nullptr);
    engine::Transform* barrel = launcher->ControlledGun()->Barrels()[0].Get();
    ammo->transform()->SetPositionAndRotation(barrel->position(), barrel->rotation());
    ammo->Fire();
    rig.Step();
    ASSERT_TRUE(guidance->IsGuiding()) << rig.Problems();
    EXPECT_TRUE(rig.Ui()->IsOpen<Core::UI::IGuidedMissileScreen>());
    ASSERT_TRUE(rig.StepUntil([&] { return cameras->ActiveCamera()->CameraName() == "GuidanceCamera"; }, 120))
        << cameras->ActiveCamera()->CameraName();

    // The stick held ahead: the torpedo runs at its fastest into the tanker.
    rig.Stick(0.0f, 1.0f);
    ASSERT_TRUE(rig.StepUntil([&] { return !guidance->IsGuiding(); }, 60 * 30)) << rig.Problems();
    rig.Step(3);
    EXPECT_EQ(switches, (std::vector<std::string>{"guns off", "cinematic on", "cinematic off", "guns on"}));
    EXPECT_FALSE(rig.Ui()->IsOpen<Core::UI::IGuidedMissileScreen>());
    EXPECT_NE(rig.FrameOf("UnitDestroyed"), -1) << "the steered torpedo sank the tanker";
    EXPECT_EQ(rig.Problems(), before);
}

} // namespace
} // namespace Game::GuidedTorpedoPlay_test
