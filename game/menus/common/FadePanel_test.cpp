/*
 * Opens and closes the fade panel through the popup rig and watches the alpha of its image and its
 * opened callback over time. FadeRig supplies the properties for a chosen fade-in time and counts
 * the callbacks.
 */
#include "game/menus/common/FadePanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/menus/common/FadePopupTransition.h"
#include "game/menus/common/testing/PopupRig.h"

namespace Game::Menus::FadePanel_test {
namespace {

using Testing::PopupRig;

struct FadeRig {
    PopupRig rig;
    int opened = 0;

    FadePanel* Open(float showDuration) {
        auto props = std::make_shared<FadePopupProperties>();
        props->ShowDuration = showDuration;
        props->OnOpened = [this] { ++opened; };
        // The panel is opened by its interface, and the cast reaches the concrete class. It gives
        // null if nothing was opened, which the tests assert on first.
        return dynamic_cast<FadePanel*>(rig.ui->Open<IFadePanel>(props));
    }
    static float Alpha(FadePanel& panel) {
        return panel.GetComponent<FadePopupTransition>()->_bg->color().a;
    }
};

TEST(FadePanel, FadesInOverItsShowDurationAndThenCallsBack) {
    FadeRig fade;
    FadePanel* panel = fade.Open(0.1f);
    ASSERT_NE(panel, nullptr);
    fade.rig.StepSeconds(0.05f);
    EXPECT_GT(FadeRig::Alpha(*panel), 0.0f);
    EXPECT_LT(FadeRig::Alpha(*panel), 1.0f);
    EXPECT_EQ(fade.opened, 0);
    // 0.05 + 0.07 = 0.12 s, just past the 0.1 s fade. The callback runs at the end of the fade,
    // not at its start.
    fade.rig.StepSeconds(0.07f);
    EXPECT_FLOAT_EQ(FadeRig::Alpha(*panel), 1.0f);
    EXPECT_EQ(fade.opened, 1);

    // Out again over the default 0.3 s.
    fade.rig.ui->Close<IFadePanel>();
    // Only ShowDuration was set, so 0.2 s is still inside the 0.3 s fade-out and a further 0.12 s
    // passes its end.
    fade.rig.StepSeconds(0.2f);
    EXPECT_GT(FadeRig::Alpha(*panel), 0.0f);
    fade.rig.StepSeconds(0.12f);
    EXPECT_FLOAT_EQ(FadeRig::Alpha(*panel), 0.0f);
    EXPECT_FALSE(fade.rig.ui->IsOpen<IFadePanel>());
}

TEST(FadePanel, ANewFadeCompletesTheRunningOneAtOnce) {
    FadeRig fade;
    FadePanel* panel = fade.Open(1.0f);
    ASSERT_NE(panel, nullptr);
    fade.rig.StepSeconds(0.3f);
    ASSERT_EQ(fade.opened, 0);
    // The 1 s fade is stopped after 0.3 s. No frame runs between the close and the check, so the
    // callback must come from within Close.
    fade.rig.ui->Close<IFadePanel>();
    EXPECT_EQ(fade.opened, 1) << "the fade in ended, its callback run, before the fade out";
}

TEST(FadePanel, WithoutPropertiesBothWaysTakeTheDefault) {
    PopupRig rig;
    auto* panel = dynamic_cast<FadePanel*>(rig.ui->Open<IFadePanel>());
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->ShowDuration(), FadePopupProperties::DefaultDuration);
    EXPECT_FLOAT_EQ(panel->HideDuration(), FadePopupProperties::DefaultDuration);
    // 0.25 s is short of the default 0.3 s, and 0.35 s in total is past it.
    rig.StepSeconds(0.25f);
    EXPECT_LT(FadeRig::Alpha(*panel), 1.0f);
    rig.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(FadeRig::Alpha(*panel), 1.0f);
}

} // namespace
} // namespace Game::Menus::FadePanel_test
