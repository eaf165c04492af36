/*
 * Opens a bare ZoomPanelBase in a HUD rig and checks the slider, the digits, the camera lens and
 * the camera-mode hint against each other. The fixture's Open must run before a test touches
 * `panel` or `frame`, which are null until then.
 */
#include "game/battle/hud/zoom/ZoomPanelBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/hud/zoom/PhysicalNumberView.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/core/ui/UIFrame.h"

namespace ZoomPanelBase_test {

namespace {

using Game::Core::UI::Testing::HudRig;

class ZoomPanel : public ::testing::Test {
protected:
    void Open() {
        hud.Start();
        frame = hud.ScreenFrame(ZoomPanelBase::RegisterTemplate<ZoomPanelBase>(hud.rig.engine, "ZoomPanelBase"));
        panel = frame->Open<ZoomPanelBase>();
        ASSERT_NE(panel, nullptr);
        hud.Step();
    }
    // Joins the text of the labels under the digit view, which is why the separate \"x\" label,
    // placed beside that view, does not appear in the result.
    std::string Factor() {
        std::string shown;
        for (const engine::Text* label : panel->_xZoomText->GetComponentsInChildren<engine::Text>()) {
            shown += label->text();
        }
        return shown;
    }

    HudRig hud;
    Lumarth::UIFramework::UIFrame* frame = nullptr;
    ZoomPanelBase* panel = nullptr;
};

TEST_F(ZoomPanel, TheSliderIsTheFieldOfViewAndTheDigitsItsZoomFactor) {
    // The upgrade's limit is read while the panel opens, so it has to be set before Open.
    hud.upgrades.maxedZoom = 10.0f;
    Open();
    EXPECT_FLOAT_EQ(panel->CurrentFov().Value(), 80.0f);
    EXPECT_FLOAT_EQ(panel->MinZoom(), 80.0f);
    EXPECT_FLOAT_EQ(panel->MaxZoom(), 10.0f);
    engine::Slider& slider = *panel->_zoomSlider;
    EXPECT_FLOAT_EQ(slider.minValue(), 10.0f) << "down to the upgrade's narrowest";
    EXPECT_FLOAT_EQ(slider.maxValue(), 80.0f);
    struct Case {
        float fov;
        const char* factor;
    };
    std::vector<float> seen;
    // Five slider moves leave four entries. Setting 80 again adds nothing after the first 80, and
    // the move to 5 is held at 10, which is already recorded.
    kit::Disposable watch = panel->CurrentFov().Subscribe([&seen](float fov) { seen.push_back(fov); });
    for (const Case c : {Case{80.0f, "1"}, Case{50.0f, "3"}, Case{20.0f, "5"}, Case{10.0f, "7"}, Case{5.0f, "7"}}) {
        slider.SetValue(c.fov);
        EXPECT_EQ(Factor(), c.factor) << c.fov;
    }
    EXPECT_FLOAT_EQ(panel->CurrentFov().Value(), 10.0f) << "the slider stops at its end";
    EXPECT_EQ(seen, (std::vector<float>{80.0f, 50.0f, 20.0f, 10.0f}));
    // The scale itself knows nothing of the upgrade's limit: it gives 8 for 5 degrees, an angle
    // this slider cannot reach.
    EXPECT_FLOAT_EQ(ZoomPanelBase::GetSliderValue(5.0f), 8.0f);

    // Every opening starts wide again.
    frame->Close<ZoomPanelBase>();
    hud.Step();
    frame->Open<ZoomPanelBase>();
    EXPECT_FLOAT_EQ(panel->CurrentFov().Value(), 80.0f);
    EXPECT_EQ(Factor(), "1");
}

TEST_F(ZoomPanel, TheFieldOfViewGoesToThePlayersActiveCamera) {
    Open();
    hud.Play();
    hud.Step();
    Game::VirtualCamera* camera = hud.rig.Cameras().ActiveCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->VCam(), nullptr);
    // Reopening makes OnOpening look up the camera that is active now that play has begun, so the
    // check does not depend on a camera-change signal having arrived.
    frame->Close<ZoomPanelBase>();
    hud.Step();
    frame->Open<ZoomPanelBase>();
    panel->_zoomSlider->SetValue(40.0f);
    EXPECT_FLOAT_EQ(camera->VCam()->lens.fieldOfView, 40.0f);
}

TEST_F(ZoomPanel, AnUpgradeWithoutAZoomRangeLeavesTheSliderAtTheWidest) {
    hud.upgrades.maxedZoom = 0.0f;
    Open();
    EXPECT_FLOAT_EQ(panel->MaxZoom(), 80.0f);
    // A maxed zoom of 0 is replaced by 80, which puts both slider ends at 80, so the requested 30
    // is held there.
    panel->_zoomSlider->SetValue(30.0f);
    EXPECT_FLOAT_EQ(panel->CurrentFov().Value(), 80.0f);
}

TEST_F(ZoomPanel, TheCameraModeHintFollowsTheThirdPersonSwitch) {
    Open();
    EXPECT_FALSE(panel->_cameraModeChangeIndicator->activeSelf());
    panel->UseCameraConfiguration(true);
    EXPECT_TRUE(panel->_cameraModeChangeIndicator->activeSelf());
}

} // namespace

} // namespace ZoomPanelBase_test
