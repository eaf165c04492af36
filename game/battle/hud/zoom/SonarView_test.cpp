/*
 * Drives a real SonarView through a fake zoom panel and reads the multiplier back from the view's
 * material. Each case gets a rig of its own, so no limits or follower state carry over to the
 * next.
 */
#include "game/battle/hud/zoom/SonarView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IZoomPanel.h"

namespace Game::Core::UI::SonarView_test {
namespace {

using Testing::FakeZoomPanel;
using Testing::HudScreensRig;

TEST(SonarView, TheMultiplierRunsFromMaxZoomToMinZoomAndStaysLowWhenTheLimitsAreEqual) {
    struct Case {
        const char* name;
        float minZoom;
        float maxZoom;
        float fov;
        float multiplier;
    };
    const Case cases[] = {
        {"at MaxZoom", 80.0f, 20.0f, 20.0f, 0.35f},   {"at MinZoom", 80.0f, 20.0f, 80.0f, 1.35f},
        {"halfway", 80.0f, 20.0f, 50.0f, 0.85f},      {"past MinZoom", 80.0f, 20.0f, 90.0f, 1.35f},
        {"past MaxZoom", 80.0f, 20.0f, 10.0f, 0.35f}, {"equal limits", 80.0f, 80.0f, 80.0f, 0.35f},
    };
    for (const Case& c : cases) {
        HudScreensRig rig([](engine::Engine& engine) { return std::vector{FakeZoomPanel::RegisterTemplate(engine)}; });
        rig.Start();
        SonarView* view = SonarView::Create(rig.hud.canvas->transform());
        auto* zoom = dynamic_cast<FakeZoomPanel*>(rig.ui->Open<IZoomPanel>());
        ASSERT_NE(zoom, nullptr);
        zoom->SetLimits(c.minZoom, c.maxZoom);
        // The limits have to be in place before these frames run, because the follower copies them
        // once, when its search finds the panel. The field of view is set afterwards and reaches
        // the view through the subscription.
        rig.Step(2);
        zoom->SetFov(c.fov);
        EXPECT_NEAR(view->_sonarMat->GetFloat(SonarView::MultiplierProperty), c.multiplier, 1e-5f) << c.name;
    }
}

} // namespace
} // namespace Game::Core::UI::SonarView_test
