/*
 * Steps the fold animation frame by frame and reads scales, alpha and activity at chosen moments.
 * The first test plays a full opening and closing; the second interrupts the opening, which must
 * jump to its end before the closing starts.
 */
#include "game/menus/common/SettingsButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus::SettingsButton_test {
namespace {

using engine::testing::UiRig;

// The settings button with a panel of three entries.
struct FoldRig {
    UiRig ui;
    SettingsButton* settings = nullptr;
    engine::Image* panel = nullptr;
    std::vector<engine::GameObject*> entries;

    FoldRig() {
        engine::Button* button = ui.ButtonAt("Settings", engine::Rect(0.0f, 0.0f, 100.0f, 100.0f));
        panel = engine::UiFactory::CreateImage("_panel", ui.root());
        for (const char* name : {"Sound", "Haptics", "Language"}) {
            entries.push_back(engine::UiFactory::CreateRect(name, panel->transform())->gameObject());
        }
        // The button is active already, so the fields are filled in after the component is added;
        // Start reads them in the frame below.
        settings = button->gameObject()->AddComponent<SettingsButton>();
        settings->_settingsButton = button;
        settings->_panel = panel;
        for (engine::GameObject* entry : entries) {
            settings->_buttons.push_back(entry);
        }
        ui.Frame();
    }
    float Width() const { return panel->transform()->localScale().x; }
    float Scale(size_t entry) const { return entries[entry]->transform()->localScale().x; }
};

TEST(SettingsButton, ThePanelFoldsOutEntryByEntryAndBackInTheOtherWay) {
    FoldRig rig;
    EXPECT_FALSE(rig.panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rig.Width(), 0.0f);

    rig.settings->OnClick();
    EXPECT_TRUE(rig.panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rig.panel->color().a, 0.0f);
    // 0.15 s of panel, then one 0.05 s entry after another.
    rig.ui.Frame(14);
    // Fourteen frames end between 0.20 s and 0.25 s: the first entry is done, the second is
    // growing and the third has not begun.
    EXPECT_FLOAT_EQ(rig.Width(), 1.0f);
    EXPECT_FLOAT_EQ(rig.panel->color().a, 0.3f);
    EXPECT_FLOAT_EQ(rig.Scale(0), 1.0f);
    EXPECT_LT(rig.Scale(1), 1.0f);
    EXPECT_FLOAT_EQ(rig.Scale(2), 0.0f);
    rig.ui.Frame(10);
    EXPECT_FLOAT_EQ(rig.Scale(2), 1.0f);

    rig.settings->OnClick();
    // Enough for one entry's 0.05 s but short of the 0.10 s at which the first entry starts to
    // shrink.
    rig.ui.Frame(4);
    EXPECT_FLOAT_EQ(rig.Scale(2), 0.0f) << "the last entry goes first";
    EXPECT_FLOAT_EQ(rig.Scale(0), 1.0f);
    // The whole closing takes 3 * 0.05 + 0.15 = 0.30 s, after which the panel is deactivated.
    rig.ui.Frame(20);
    EXPECT_FALSE(rig.panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rig.Width(), 0.0f);
    EXPECT_FALSE(rig.settings->IsOpen());
}

TEST(SettingsButton, ASecondClickDuringTheOpeningFinishesItAndPlaysTheClosing) {
    FoldRig rig;
    // Goes through the real button, so it also covers the subscription made in Start.
    rig.ui.TapAt(engine::Vector2(50.0f, 50.0f));
    EXPECT_TRUE(rig.settings->IsOpen());
    // Leaves the opening well inside the panel's 0.15 s, with no entry begun.
    rig.ui.Frame(2);
    rig.settings->OnClick();
    EXPECT_FALSE(rig.settings->IsOpen());
    // The opening jumped to its end, the closing starts from there.
    EXPECT_FLOAT_EQ(rig.Width(), 1.0f);
    EXPECT_FLOAT_EQ(rig.Scale(0), 1.0f);
    EXPECT_FLOAT_EQ(rig.Scale(2), 1.0f);
    rig.ui.Frame(30);
    EXPECT_FALSE(rig.panel->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Menus::SettingsButton_test
