// The camera-mode choice needs the zoom panel, a HUD screen, so its tests
// live with the HUD.
#include "game/battle/player/systems/PlayerCameraModeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/hud/standins/StandInScreens.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/player/systems/PlayerSystemsInstaller.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "kit/core/Log.h"

namespace Game::Player::PlayerCameraModeManager_test {
namespace {

using Core::UI::IZoomPanel;
using Core::UI::Testing::FakeZoomPanel;
using Weapons::CameraMode;
using Weapons::Testing::PlayerMissionRig;

// The player systems as the mission scene installs them, over a project
// with the UI, the battle's stand-in screens and a zoom panel.
class CameraModes : public ::testing::Test {
protected:
    // The order matters: the screens go into settings before the rig starts, because the project
    // builds its UI frame from them. The mission is created but not loaded, so a test can open the
    // zoom panel before Play.
    void Start(bool thirdPerson, bool deckGunShowsTheBody = false) {
        settings = Core::GameUISettings::Create();
        Core::UI::StandInScreens::Register(rig.engine, *settings);
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(FakeZoomPanel::RegisterTemplate(rig.engine));
            }
        }
        rig.projectExtras = [this](kit::DiContainer& project) {
            Core::ProjectSignals::DeclareSignals(project);
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            // The rig loads its mission scene after the project starts.
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            project.BindInstance(*frame);
            project.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        };
        rig.Start([](kit::DiContainer& mission) {
            // The mission scene binds the level timers the weapon timers draw on.
            mission.BindInterfacesAndSelfTo<Game::Player::LevelCooldownHandler>().AsSingle();
            mission.Install(*engine::GameObject::Create("SceneContext")->AddComponent<PlayerSystemsInstaller>());
        });
        ui = &rig.project.Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        rig.Step();
        // Decides what the deck gun's first-person view shows: with it set, the mode after a
        // switch to that gun is GunFpWithVehicle.
        rig.Gun("BraunM2").ObjectData().ShouldPlayerBodyBeVisible = deckGunShowsTheBody;
        auto& manager = rig.mission->Resolve<PlayerCameraModeManager>();
        manager.UseCameraConfiguration(thirdPerson);
        manager.OnAllInitFinished();
        // Subscribed after the manager is configured, so seen records the changes a test causes
        // rather than those of the setup.
        modes = rig.Cameras().ActiveCameraModeProperty().Subscribe([this](CameraMode m) { seen.push_back(m); });
        seen.clear(); // the subscription's first value
        mission = rig.Mission();
    }
    // The level is built, then started.
    void Play() {
        rig.Load(*mission);
        rig.Step();
        rig.Bus().Fire(LevelLoadCompleteSignal{});
        rig.StartLevel(*mission);
    }
    FakeZoomPanel& OpenZoom() {
        // Start registered the fake in the panel layer, so the panel behind IZoomPanel is the fake
        // whose field of view tests set directly.
        auto* panel = dynamic_cast<FakeZoomPanel*>(ui->Open<IZoomPanel>());
        rig.Step();
        return *panel;
    }
    CameraMode Mode() { return rig.Cameras().ActiveCameraMode(); }
    bool Blending() {
        // Runs a frame before asking, so a call also moves the rig forward.
        rig.Step();
        return rig.project.Resolve<VirtualCameraController>().IsBlending();
    }

    PlayerMissionRig rig;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings;
    Core::UIManager* ui = nullptr;
    std::shared_ptr<MissionConfig> mission;
    std::vector<CameraMode> seen;
    // Declared after seen and so destroyed before it: the callback it holds writes into seen.
    kit::Disposable modes;
};

TEST_F(CameraModes, ThirdPersonWithTheZoomClosedStartsBehindTheBoatWithoutABlend) {
    Start(true);
    // No panel is opened, so the mode comes from the manager's choice for a closed zoom.
    Play();
    EXPECT_EQ(Mode(), CameraMode::VehicleTP);
    EXPECT_FALSE(Blending());
}

TEST_F(CameraModes, TheZoomChoosesBetweenThirdPersonAndTheGunsMode) {
    Start(true);
    FakeZoomPanel& zoom = OpenZoom();
    // The panel is already open here, so the level starts with a field of view to read.
    Play();
    EXPECT_EQ(Mode(), CameraMode::VehicleTP) << "the open panel's 80 degrees";
    zoom.SetFov(40.0f);
    EXPECT_EQ(Mode(), CameraMode::GunFP);
    // Two steps up from 40 but one change in the list: the mode is VehicleTP by 60, and choosing
    // the same mode twice must not notify again.
    zoom.SetFov(50.0f);
    zoom.SetFov(60.0f);
    EXPECT_EQ(Mode(), CameraMode::VehicleTP);
    EXPECT_EQ(seen, (std::vector<CameraMode>{CameraMode::VehicleTP, CameraMode::GunFP, CameraMode::VehicleTP}))
        << "repeated choices change nothing";

    ui->Close<IZoomPanel>();
    rig.Step();
    // 40 chose GunFP above, so a panel that was still followed would leave VehicleTP at 30.
    zoom.SetFov(30.0f);
    EXPECT_EQ(Mode(), CameraMode::VehicleTP) << "a closed panel is not followed";
}

TEST_F(CameraModes, WithoutThirdPersonTheModeFollowsTheGunWhateverTheZoom) {
    Start(false, true);
    FakeZoomPanel& zoom = OpenZoom();
    Play();
    EXPECT_EQ(Mode(), CameraMode::GunFP) << "the periscope";
    // With third person on, 80 would choose VehicleTP; here the gun alone decides, so the switch
    // must lead to the gun's mode.
    zoom.SetFov(80.0f);
    rig.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    EXPECT_EQ(Mode(), CameraMode::GunFpWithVehicle) << "the deck gun shows the boat";
    zoom.SetFov(30.0f);
    EXPECT_EQ(Mode(), CameraMode::GunFpWithVehicle);
}

TEST_F(CameraModes, AGunSwitchWithTheZoomClosedChoosesForEightyDegrees) {
    Start(true);
    Play();
    // Moves away from VehicleTP first, otherwise the check would pass even if the switch did
    // nothing.
    rig.Cameras().ChangeCameraMode(CameraMode::GunFP, true);
    rig.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    EXPECT_EQ(Mode(), CameraMode::VehicleTP);
}

TEST_F(CameraModes, TheUnloadEndsTheLevelsZoomCallbacks) {
    Start(true);
    Play();
    rig.Unload();
    FakeZoomPanel& zoom = OpenZoom();
    // Cleared after the unload and the opening, so an entry could come just from the zoom or the
    // gun switch below.
    seen.clear();
    zoom.SetFov(30.0f);
    // Both triggers are tried because either one could change the mode while a level ran.
    rig.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    EXPECT_TRUE(seen.empty());
}

} // namespace
} // namespace Game::Player::PlayerCameraModeManager_test
