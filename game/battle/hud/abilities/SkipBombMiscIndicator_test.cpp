/*
 * Drives the gauge with a fake zoom panel and compares stripes and label with worked values. Each
 * case builds a fresh rig, checks that a closed panel leaves the gauge untouched, then opens the
 * panel and sets the field of view.
 */
#include "game/battle/hud/abilities/SkipBombMiscIndicator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IZoomPanel.h"

namespace Game::Core::UI::SkipBombMiscIndicator_test {
namespace {

using Testing::FakeZoomPanel;
using Testing::HudScreensRig;

TEST(SkipBombMiscIndicator, TheGaugeRunsFromMinZoomToMaxZoomOnceTheZoomPanelIsOpen) {
    struct Case {
        const char* name;
        float minZoom;
        float maxZoom;
        float fov;
        float height; // over _multiplier 0.5
        const char* text;
    };
    // The limits run downwards, as zooming in narrows the view. The last two cases cover a view
    // beyond the limit, which must stop at the end value, and equal limits, which must not divide
    // by zero.
    const Case cases[] = {
        {"at MinZoom", 80.0f, 20.0f, 80.0f, 0.5f * 1081.0f + 1080.0f, "150.0"},
        {"at MaxZoom", 80.0f, 20.0f, 20.0f, 0.5f * 2161.0f + 1080.0f, "30.0"},
        {"halfway", 80.0f, 20.0f, 50.0f, 0.5f * 1621.0f + 1080.0f, "90.0"},
        {"past MaxZoom", 80.0f, 20.0f, 10.0f, 0.5f * 2161.0f + 1080.0f, "30.0"},
        {"equal limits", 60.0f, 60.0f, 30.0f, 0.5f * 1081.0f + 1080.0f, "150.0"},
    };
    for (const Case& c : cases) {
        HudScreensRig rig([](engine::Engine& engine) { return std::vector{FakeZoomPanel::RegisterTemplate(engine)}; });
        rig.Start();
        SkipBombMiscIndicator* gauge = SkipBombMiscIndicator::Create(rig.hud.canvas->transform());
        gauge->_multiplier = 0.5f;
        const float width = gauge->_stripes->sizeDelta().x;
        rig.Step(2);
        // Made once, it waits for the panel to open, not merely to exist.
        auto* zoom = dynamic_cast<FakeZoomPanel*>(rig.ui->Open<IZoomPanel>());
        ASSERT_NE(zoom, nullptr);
        // Closed without a frame in between, so the panel now exists but the gauge has had no
        // frame in which to see it open.
        rig.ui->Close<IZoomPanel>();
        zoom->SetLimits(c.minZoom, c.maxZoom);
        rig.Step(2);
        zoom->SetFov(c.fov);
        EXPECT_EQ(gauge->_text->text(), "") << c.name << ": not yet";
        rig.ui->Open<IZoomPanel>();
        rig.Step(2);
        zoom->SetFov(c.fov);
        EXPECT_FLOAT_EQ(gauge->_stripes->sizeDelta().y, c.height) << c.name;
        // Only the height may follow the zoom; the width is the one from before.
        EXPECT_FLOAT_EQ(gauge->_stripes->sizeDelta().x, width) << c.name;
        EXPECT_EQ(gauge->_text->text(), c.text) << c.name;
    }
}

} // namespace
} // namespace Game::Core::UI::SkipBombMiscIndicator_test
