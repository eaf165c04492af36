// The menu camera over injected touches: a swipe turns the shown model's
// camera target and moves the camera up or down, clamped; the turn coasts on
// after release and becomes the idle turn; a pinch zooms within its bounds;
// touches that begin over the UI do nothing. The armory's sections, the
// free camera before a mission, the port scene, a vehicle swap, and the
// water switch of the two start-ups in either order.

#include "game/menus/scene/MenuCameraController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/device/InputDevice.h"
#include "engine/math/Rotations.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RigCamera.h"
#include "engine/render/RigComposer.h"
#include "engine/render/RigTransposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/data/config/sections/ui/MainMenuCameraConfiguration.h"
#include "game/menus/common/MorskHatchView.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/MenuCameraTargetView.h"
#include "game/menus/scene/testing/MenuSceneRig.h"

namespace Game::Menus::MenuCameraController_test {
namespace {

using Testing::MenuSceneRig;
using Category = VehicleUpgradesView::UpgradeCategory;

// The rig's menu scene with the camera controller over it (the component's
// own values: no camera section is read) and its free camera.
struct CameraRig {
    // With loadFirst the scene begins with its data loaded; without it the controller is created
    // while that data is still to come.
    explicit CameraRig(bool loadFirst = true) {
        if (loadFirst) {
            scene.StartLoaded();
        } else {
            scene.Start();
        }
        // As the game's start-up does.
        Input().SetMultiTouchEnabled(true);
        free = VirtualCameraSetup{}.Create("MenuMainCamera");
        controller = engine::GameObject::Create("MenuCameraController")->AddComponent<MenuCameraController>();
        controller->_freeCam = free;
        // The services are handed over by hand in place of a container, and before the first
        // frame, so the controller's start already has them. The two frames that follow let that
        // start finish.
        controller->Use({scene.bus, scene.manager, &scene.activeScene});
        scene.Step(2);
    }
    engine::InputDevice& Input() { return scene.engine.Service<engine::InputDevice>(); }
    engine::Transform* Target() const { return controller->_targetTransform.Get(); }
    float Yaw() const {
        float yaw = Target()->eulerAngles().y;
        // Folds 0 to 360 into -180 to 180, so a left turn reads as negative: 345 becomes -15.
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }
    float OffsetY() const { return controller->_transposer->followOffset.y; }
    void SetYaw(float yaw) { Target()->SetRotation(engine::Rotations::Euler(0.0f, yaw, 0.0f)); }
    // Down, then one move by `by` on the next frame: the frame of the move
    // applies its velocity once.
    void SwipeOneFrame(engine::Vector2 by, engine::Vector2 from = {700.0f, 900.0f}) {
        // The press gets a frame of its own, which records the starting position, so the next
        // frame measures exactly `by`. The finger stays down afterwards; a test that wants the
        // coast lifts it itself.
        Input().TouchDown(0, from);
        scene.Step();
        Input().TouchMove(0, from + by);
        scene.Step();
    }
    MainMenuVehicle* Model() const { return scene.manager->Current(); }

    MenuSceneRig scene;
    VirtualCamera* free = nullptr;
    MenuCameraController* controller = nullptr;
};

// Nothing is touched here, so the values checked are those the start leaves behind.
TEST(MenuCameraController, StartsOnTheModelsMainCamera) {
    CameraRig rig;
    MainMenuVehicle* model = rig.Model();
    EXPECT_EQ(rig.controller->_camera.Get(), model->_mainCam.Get());
    EXPECT_EQ(rig.Target(), model->MainCamTarget());
    EXPECT_EQ(rig.controller->ActiveCamera(), model->_mainCam.Get());
    EXPECT_FALSE(rig.free->gameObject()->activeSelf()) << "the scene's own camera gives way to the model's";
    EXPECT_FLOAT_EQ(rig.controller->_composer->softZoneWidth, 0.01f);
    EXPECT_FLOAT_EQ(rig.controller->_composer->softZoneHeight, 0.01f);
    EXPECT_FLOAT_EQ(rig.OffsetY(), 0.0f) << "the middle of the height bounds";
    // The component's own depth bounds are -0.2 and 0.2, so these values show that the start read
    // the target's view info and fell back for want of a view.
    EXPECT_EQ(rig.controller->_targeOffsettBoundsZ, engine::Vector2(-0.35f, 0.35f)) << "no target view: the defaults";
    EXPECT_FALSE(rig.controller->_configFound);
}

TEST(MenuCameraController, ASwipeTurnsAndLiftsPerFrameWithinItsClamps) {
    // Pan speed 3 at 50 frames a second: a pixel a frame is 150 a frame,
    // above the clamp of 100.
    struct Case {
        const char* what;
        engine::Vector2 by;
        float yaw;
        float offsetY;
    };
    // One pixel a frame is 50 a second, times 3 is 150. So 0.1 gives 15 degrees, while 10 gives
    // 1500 and is cut to 100. Downwards the velocity is cut to -100 as well, and the offset it
    // would raise to 100 stops at 20.
    for (const Case& c : {Case{"slow right", {0.1f, 0.0f}, 15.0f, 0.0f}, Case{"slow left", {-0.1f, 0.0f}, -15.0f, 0.0f},
                          Case{"fast right: the clamp", {10.0f, 0.0f}, 100.0f, 0.0f},
                          Case{"slow up: the camera goes down", {0.0f, 0.1f}, 0.0f, -15.0f},
                          Case{"fast down: the height's own clamp", {0.0f, -10.0f}, 0.0f, 20.0f}}) {
        SCOPED_TRACE(c.what);
        CameraRig rig;
        rig.SwipeOneFrame(c.by);
        EXPECT_NEAR(rig.Yaw(), c.yaw, 0.01f);
        EXPECT_NEAR(rig.OffsetY(), c.offsetY, 0.01f);
        rig.scene.Step();
        // The remainder takes out full turns: after two frames at 100 the yaw of 200 reads as
        // -160, and -160 - 200 is one whole turn. Height is left out of this second check because
        // it may have met its bound by then.
        EXPECT_NEAR(std::remainder(rig.Yaw() - 2.0f * c.yaw, 360.0f), 0.0f, 0.01f)
            << "a resting finger keeps the velocity";
    }
}

// Both directions run because the idle turn takes its sign from the release, not from the idle
// speed alone.
TEST(MenuCameraController, TheTurnCoastsAfterReleaseThenTurnsIdleTheWayOfTheRelease) {
    for (const float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        CameraRig rig;
        rig.SwipeOneFrame({0.1f * direction, 0.0f});
        rig.Input().TouchUp(0);
        rig.scene.Step();
        EXPECT_TRUE(rig.controller->InertiaRunning());
        // Taken after the frame that saw the release, so only the coasting that follows is
        // measured.
        const float released = rig.Yaw();
        rig.scene.Step(10);
        const float coasted = rig.Yaw() - released;
        EXPECT_GT(coasted * direction, 40.0f) << "the turn goes on, slowing";
        // Ten frames at the full 15 degrees would make 150, so anything below shows that the turn
        // slows down.
        EXPECT_LT(coasted * direction, 150.0f);
        // Two seconds are well over the time the velocity needs to fall from 15 below 0.1, so the
        // task has ended and handed over to the idle turn.
        rig.scene.StepSeconds(2.0f);
        EXPECT_FALSE(rig.controller->InertiaRunning());
        EXPECT_TRUE(rig.controller->_autoTurnActive);
        EXPECT_EQ(rig.controller->_inputVelocity, engine::Vector3(0.0f));
        // -3 degrees a second with the sign flipped by a release to the right.
        const float before = rig.Yaw();
        rig.scene.StepSeconds(1.0f);
        EXPECT_NEAR(rig.Yaw() - before, 3.0f * direction, 1e-2f);

        // A new touch stops the idle turn.
        rig.Input().TouchDown(0, {700.0f, 900.0f});
        rig.scene.Step();
        // The yaw is read once the press has been handled, since the idle turn may run up to that
        // frame.
        const float held = rig.Yaw();
        rig.scene.Step(5);
        EXPECT_NEAR(rig.Yaw(), held, 1e-4f);
        EXPECT_FALSE(rig.controller->_autoTurnActive);
    }
}

TEST(MenuCameraController, TheConfigurationsValuesReplaceTheComponentsEveryFrameWhileInUse) {
    using Pellan::PellanKeltaIntegration::Load::MainMenuCameraConfiguration;
    CameraRig rig;
    // The configuration is added after the controller has started, so the test sets both the
    // reference and the found flag itself.
    auto* config = rig.controller->gameObject()->AddComponent<MainMenuCameraConfiguration>();
    rig.controller->_mainMenuCamConfig = config;
    // What the controller's wait for the configuration ends with.
    rig.controller->_configFound = true;
    rig.scene.Step();
    // The test sets none of these, so they are the configuration's own defaults. All differ from
    // the component's, which proves that the copy took place.
    EXPECT_FLOAT_EQ(rig.controller->_idleRotateSpeed, 0.0f);
    EXPECT_FLOAT_EQ(rig.controller->_inputPanSpeed, 0.0014f);
    EXPECT_FLOAT_EQ(rig.controller->_inertiaSpeed, 0.1f);
    EXPECT_FLOAT_EQ(rig.controller->_decelerationFactor, 0.08f);
    EXPECT_EQ(rig.controller->_zoomBounds, engine::Vector2(25.0f, 60.0f));
    EXPECT_FLOAT_EQ(rig.controller->_inputZoomSpeed, 0.1f);

    // A pixel a frame at 0.0014 is 0.07 degrees a frame; released, the idle
    // turn of the section's 0 keeps the model still.
    rig.SwipeOneFrame({1.0f, 0.0f});
    EXPECT_NEAR(rig.Yaw(), 0.07f, 1e-3f);
    rig.Input().TouchUp(0);
    // The velocity of 0.07 is already under the stop length of 0.1, so there is no coast and the
    // idle turn begins straight away.
    rig.scene.StepSeconds(1.0f);
    EXPECT_TRUE(rig.controller->_autoTurnActive);
    const float still = rig.Yaw();
    rig.scene.StepSeconds(2.0f);
    EXPECT_NEAR(rig.Yaw(), still, 1e-4f) << "an idle speed of 0 is no idle turn";

    config->IdleRotateSpeed = 6.0f;
    rig.scene.StepSeconds(1.0f);
    // The release was to the right, which flips the sign: an idle speed of 6 turns the model by -6
    // degrees in one second.
    EXPECT_NEAR(rig.Yaw() - still, -6.0f, 0.05f) << "changed while running, taken the next frame";

    rig.controller->_useMainMenuConfig = false;
    rig.controller->_idleRotateSpeed = -3.0f;
    // The configuration still holds 6, so if it were copied in this frame the -3 written by hand
    // would be lost.
    rig.scene.Step();
    EXPECT_FLOAT_EQ(rig.controller->_idleRotateSpeed, -3.0f) << "not in use: the component's own value stays";
}

// 0.0005 pixels a frame times 150 is 0.075, below the stop length of 0.1, so the inertia task ends
// without a single pass.
TEST(MenuCameraController, ASlowReleaseTurnsIdleAtOnceAndACancelledTouchDoesNot) {
    CameraRig rig;
    rig.SwipeOneFrame({0.0005f, 0.0f}); // 0.075 a frame
    rig.Input().TouchUp(0);
    rig.scene.Step(2);
    EXPECT_FALSE(rig.controller->InertiaRunning());
    EXPECT_TRUE(rig.controller->_autoTurnActive);

    CameraRig cancelled;
    cancelled.SwipeOneFrame({0.0005f, 0.0f});
    cancelled.Input().TouchCancel(0);
    cancelled.scene.Step(2);
    EXPECT_FALSE(cancelled.controller->InertiaRunning());
    // The press cleared the flag and only the end of the inertia task raises it; a cancelled touch
    // starts no such task.
    EXPECT_FALSE(cancelled.controller->_autoTurnActive);
}

TEST(MenuCameraController, TouchesThatBeginOverTheUiAreIgnored) {
    CameraRig rig;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("MenuCanvas");
    engine::Image* panel = engine::UiFactory::CreateImage("Panel", canvas->transform());
    // The panel covers the full width and the lowest quarter of the canvas, so the touch at height
    // 100 lands on it and the one at 1500 does not.
    panel->rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.25f});
    panel->rectTransform()->SetOffsetMin({0.0f, 0.0f});
    panel->rectTransform()->SetOffsetMax({0.0f, 0.0f});
    rig.scene.Step();
    // Five pixels would reach the velocity clamp on both axes, so a swipe that slipped through
    // would show plainly in yaw and height.
    rig.SwipeOneFrame({5.0f, 5.0f}, {500.0f, 100.0f});
    rig.Input().TouchUp(0);
    rig.scene.Step(3);
    EXPECT_NEAR(rig.Yaw(), 0.0f, 1e-4f);
    EXPECT_NEAR(rig.OffsetY(), 0.0f, 1e-4f);
    // The release is ignored as well, because the press never began a swipe; otherwise it would
    // start a coast.
    EXPECT_FALSE(rig.controller->InertiaRunning());

    rig.SwipeOneFrame({0.1f, 0.0f}, {500.0f, 1500.0f});
    EXPECT_NEAR(rig.Yaw(), 15.0f, 0.01f) << "above the panel the scene turns";
}

// The pinch works on the change in distance between the fingers, so moving one finger while the
// other rests is enough.
TEST(MenuCameraController, APinchZoomsWithinItsBounds) {
    CameraRig rig;
    const auto fov = [&rig] { return rig.controller->_camera->VCam()->lens.fieldOfView; };
    EXPECT_FLOAT_EQ(fov(), 55.0f);
    rig.Input().TouchDown(0, {100.0f, 500.0f});
    rig.Input().TouchDown(1, {300.0f, 500.0f});
    rig.scene.Step();
    rig.Input().TouchMove(1, {303.0f, 500.0f});
    rig.scene.Step();
    EXPECT_FLOAT_EQ(fov(), 52.0f) << "spreading three pixels: three degrees closer";
    // The distance grows from 203 to 300, which asks for 52 - 97 = -45 and is held at the lower
    // bound of 50.
    rig.Input().TouchMove(1, {400.0f, 500.0f});
    rig.scene.Step();
    EXPECT_FLOAT_EQ(fov(), 50.0f) << "and no closer than the bound";
    rig.scene.Step();
    EXPECT_FLOAT_EQ(fov(), 50.0f);
    // The distance shrinks from 300 to 100, which asks for 50 + 200 = 250 and is held at the upper
    // bound of 60.
    rig.Input().TouchMove(1, {200.0f, 500.0f});
    rig.scene.Step();
    EXPECT_FLOAT_EQ(fov(), 60.0f);
    // The first finger also drives the pan during a pinch, so it has to rest for the yaw to stay
    // put.
    EXPECT_NEAR(rig.Yaw(), 0.0f, 1e-4f) << "the first finger did not move";
}

TEST(MenuCameraController, TheLimitedTurnOnlyComesBackFromItsBound) {
    struct Case {
        float yaw;
        float by;
        float after;
    };
    // The bounds are -30 and 30 and each swipe is worth 15 degrees. On a bound an outward swipe
    // does nothing and an inward one gives 15 or -15; from 10 the turn ends at 25, still inside.
    for (const Case& c : {Case{30.0f, 0.1f, 30.0f}, Case{30.0f, -0.1f, 15.0f}, Case{-30.0f, -0.1f, -30.0f},
                          Case{-30.0f, 0.1f, -15.0f}, Case{10.0f, 0.1f, 25.0f}}) {
        SCOPED_TRACE(c.yaw);
        CameraRig rig;
        rig.controller->_limitRotation = true;
        rig.SetYaw(c.yaw);
        rig.SwipeOneFrame({c.by, 0.0f});
        EXPECT_NEAR(rig.Yaw(), c.after, 0.01f);
    }
}

TEST(MenuCameraController, TheTargetMovesInDepthAsATriangleOfTheYaw) {
    CameraRig rig;
    auto* view = rig.Target()->gameObject()->AddComponent<MenuCameraTargetView>();
    view->_offsetBoundsX = {-1.0f, 3.0f};
    view->_resetOrigin = true;
    // The view is added after the start has read the target, so its bounds have to be read again
    // by hand.
    rig.controller->GetCameraTargetViewInfo();
    for (const auto& [yaw, z] :
         {std::pair{0.0f, -1.0f}, std::pair{90.0f, 1.0f}, std::pair{180.0f, 3.0f}, std::pair{270.0f, 1.0f}}) {
        SCOPED_TRACE(yaw);
        rig.SetYaw(yaw);
        // No touch has set a velocity, so this frame leaves the yaw alone and only moves the
        // target in depth.
        rig.scene.Step();
        EXPECT_NEAR(rig.Target()->localPosition().z, z, 1e-3f);
    }
}

TEST(MenuCameraController, SectionSignalsMoveToTheModelsSectionCameras) {
    CameraRig rig;
    MainMenuVehicle* model = rig.Model();
    struct Case {
        const char* what;
        std::function<void()> fire;
        VirtualCamera* camera;
        bool hatchOpen;
        Category highlight;
    };
    kit::SignalBus& bus = *rig.scene.bus;
    // All cases share one rig and run in this order, so each starts from the section before it.
    // That is how the gun case shows that the hatch opened for the torpedoes is closed again.
    for (const Case& c : {
             Case{"torpedo", [&bus] { bus.Fire(Core::MetaSignals::OpenTorpedoSectionSignal{}); },
                  model->_torpedoCam.Get(), true, Category::torpedo},
             Case{"gun", [&bus] { bus.Fire(Core::MetaSignals::OpenGunSectionSignal{}); }, model->_gunCam.Get(), false,
                  Category::gun},
             Case{"reward", [&bus] { bus.Fire(Core::MetaSignals::OpenRewardSectionSignal{}); }, model->_rewardCam.Get(),
                  false, Category::main},
             Case{"back", [&bus] { bus.Fire(Core::MetaSignals::BackFromUpgradeClickSignal{}); }, model->_mainCam.Get(),
                  false, Category::offFocus},
         }) {
        SCOPED_TRACE(c.what);
        c.fire();
        // Checked before any frame passes: the switch has to happen while the signal is being
        // fired.
        EXPECT_EQ(rig.controller->_camera.Get(), c.camera);
        EXPECT_EQ(rig.controller->ActiveCamera(), c.camera) << "one camera on";
        EXPECT_EQ(model->_hatchControl->IsHatchOpen(), c.hatchOpen);
        EXPECT_EQ(model->_upgradesView->CurrentCategory(), c.highlight);
        rig.scene.Step();
    }
}

TEST(MenuCameraController, BeforeAMissionTheFreeCameraTakesOverAndInputStops) {
    CameraRig rig;
    MainMenuVehicle* model = rig.Model();
    rig.SwipeOneFrame({0.1f, 0.0f});
    rig.Input().TouchUp(0);
    // After this second the coast is over and the idle turn is running, so the later check of a
    // still yaw covers the idle turn as well as the swipe.
    rig.scene.StepSeconds(1.0f);
    // Kept from before the signal, because the free camera has to take over at the place where the
    // main camera stood.
    const engine::Vector3 mainPosition = model->_mainCam->transform()->position();

    rig.scene.bus->Fire(GameplayWillStartSignal{});
    EXPECT_TRUE(rig.controller->blockInput);
    EXPECT_TRUE(model->_missionStartAnimation->isPlaying()) << "the menu scene is the active one";
    EXPECT_EQ(rig.controller->ActiveCamera(), rig.free);
    EXPECT_FALSE(model->_mainCam->gameObject()->activeSelf());
    EXPECT_EQ(rig.free->transform()->position(), mainPosition);
    EXPECT_FLOAT_EQ(rig.free->VCam()->lens.fieldOfView, model->_mainCam->VCam()->lens.fieldOfView);
    const float yaw = rig.Yaw();
    rig.SwipeOneFrame({0.1f, 0.0f});
    rig.scene.Step(5);
    EXPECT_NEAR(rig.Yaw(), yaw, 1e-4f) << "no swipe, no idle turn";

    // Into the port and back: paused there, reset and on the main camera after.
    rig.Input().TouchUp(0);
    // The first argument is the scene being entered and the second the one being left, as the way
    // back below shows.
    rig.scene.bus->Fire(Core::SceneChangedSignal(Core::SceneType::Meta, Core::SceneType::Menu));
    EXPECT_FALSE(rig.controller->enabled());
    EXPECT_TRUE(model->_particlesToPauseOnMeta.front()->isPaused());
    rig.scene.bus->Fire(Core::SceneChangedSignal(Core::SceneType::Menu, Core::SceneType::Meta));
    EXPECT_TRUE(rig.controller->enabled());
    // Enabling the component clears blockInput in OnEnable, so the return from the port also lifts
    // the block set before the mission.
    EXPECT_FALSE(rig.controller->blockInput) << "enabled again";
    EXPECT_TRUE(model->_particlesToPauseOnMeta.front()->isPlaying());
    EXPECT_FALSE(model->_missionStartAnimation->isPlaying()) << "back at its first frame";
    EXPECT_EQ(model->ActiveCamera(), model->_mainCam.Get());

    // Leaving the fleet scene changes nothing.
    rig.scene.bus->Fire(Core::SceneChangedSignal(Core::SceneType::Menu, Core::SceneType::Fleet));
    EXPECT_TRUE(rig.controller->enabled());
}

TEST(MenuCameraController, ASwapKeepsTheYawAndStopsTheCoasting) {
    CameraRig rig;
    // 0.2 pixels give 30 degrees a frame, enough for the coast to be still running three frames
    // after the release.
    rig.SwipeOneFrame({0.2f, 0.0f});
    rig.Input().TouchUp(0);
    rig.scene.Step(3);
    // An assertion that ends the test: with no coast running, the later check that the swap
    // stopped it would prove nothing.
    ASSERT_TRUE(rig.controller->InertiaRunning());
    const float yaw = rig.Yaw();
    rig.scene.Swap("Bravo");
    MainMenuVehicle* bravo = rig.scene.Model("Bravo");
    // Each model has its own camera target, so the yaw below is read from Bravo's target and must
    // have been carried over from the previous one.
    EXPECT_EQ(rig.Target(), bravo->MainCamTarget());
    EXPECT_NEAR(rig.Yaw(), yaw, 1e-3f);
    EXPECT_FALSE(rig.controller->InertiaRunning());
    EXPECT_EQ(rig.controller->_inputVelocity, engine::Vector3(0.0f));
    EXPECT_EQ(rig.controller->ActiveCamera(), bravo->_mainCam.Get());
}

TEST(MenuCameraController, TheWaterFollowsTheVehiclesEnvironmentWhicheverStartUpRunsLast) {
    struct Case {
        const char* selected;
        bool environmentFirst;
        bool water;
    };
    // Bravo's environment shows the water and Alpha's does not. Each is run with both start
    // orders, so whichever start-up comes last must not undo the result.
    for (const Case& c : {Case{"Bravo", true, true}, Case{"Bravo", false, true}, Case{"Alpha", true, false},
                          Case{"Alpha", false, false}}) {
        SCOPED_TRACE(std::string(c.selected) + (c.environmentFirst ? ", environment first" : ", both waiting"));
        MenuSceneRig scene;
        // The selection is set before the scene starts, so the chosen vehicle is the first model
        // to appear.
        scene.data.SelectedVehicleId = c.selected;
        scene.Start();
        const auto addCamera = [&scene] {
            auto* camera = engine::GameObject::Create("MenuCameraController")->AddComponent<MenuCameraController>();
            camera->Use({scene.bus, scene.manager, &scene.activeScene});
            return camera;
        };
        MenuCameraController* camera = nullptr;
        if (c.environmentFirst) {
            scene.LoadData();
            scene.Step(2);
            ASSERT_NE(scene.manager->Environment(), nullptr);
            // Checked while there is no camera yet, so the same check at the end shows whether the
            // camera's start-up changed the water.
            EXPECT_EQ(scene.water->isActive(), c.water) << "the environment's rule";
            camera = addCamera();
        } else {
            // Both wait for the first model, which comes once the data has loaded.
            camera = addCamera();
            scene.Step(2);
            scene.LoadData();
        }
        scene.Step(2);
        // Without this the water check could pass merely because the camera's start-up had not run
        // yet.
        ASSERT_NE(camera->ActiveCamera(), nullptr) << "the camera has started";
        EXPECT_EQ(scene.water->isActive(), c.water);
    }
}

} // namespace
} // namespace Game::Menus::MenuCameraController_test
