/*
 * Checks the tab row's sizes and sprites after a selection. TabRig lays out three tabs and gives
 * the layout its two button sprites, leaving the footer sprites to each test. One test selects by
 * a real tap, the other by calling the handler directly.
 */
#include "game/menus/common/TabBarButtonLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus::TabBarButtonLayout_test {
namespace {

using engine::testing::UiRig;

// Three tabs of 200 pixels side by side, each with a footer.
struct TabRig {
    UiRig ui;
    TabBarButtonLayout* layout = nullptr;
    std::vector<engine::Button*> tabs;
    std::vector<engine::Image*> footers;

    TabRig() {
        engine::GameObject* bar = engine::UiFactory::CreateRect("TabBar", ui.root())->gameObject();
        layout = bar->AddComponent<TabBarButtonLayout>();
        for (int i = 0; i < 3; ++i) {
            engine::Button* tab = ui.ButtonAt("Tab" + std::to_string(i),
                                              engine::Rect(200.0f * static_cast<float>(i), 0.0f, 200.0f, 180.0f));
            engine::Image* footer = engine::UiFactory::CreateImage("Footer", tab->transform());
            // The footer is a child of the tab and must not catch the tap meant for the button.
            footer->raycastTarget = false;
            // The rect and image stay null here, as the layout's Start fills them in.
            layout->_buttons.push_back({tab, footer, nullptr, nullptr});
            tabs.push_back(tab);
            footers.push_back(footer);
        }
        layout->_activeButtonSprite = engine::Object::Create<engine::Sprite>("TabActive");
        layout->_idleButtonSprite = engine::Object::Create<engine::Sprite>("TabIdle");
        // One frame lets Start run. Without it the tabs would have no click handlers, and their
        // cached rects and images would be missing.
        ui.Frame();
    }
    engine::Vector2 Size(int tab) const { return tabs[static_cast<size_t>(tab)]->rectTransform()->sizeDelta(); }
    std::string Sprite(int tab) const {
        return tabs[static_cast<size_t>(tab)]->gameObject()->GetComponent<engine::Image>()->spriteName();
    }
};

TEST(TabBarButtonLayout, TheTappedTabStandsTallWithTheActiveSprites) {
    TabRig rig;
    rig.layout->_activeButtonFooterSprite = engine::Object::Create<engine::Sprite>("FooterActive");
    rig.layout->_idleButtonFooterSprite = engine::Object::Create<engine::Sprite>("FooterIdle");
    // The tabs span 0 to 200, 200 to 400 and 400 to 600, so x = 300 is the middle of tab 1, and y
    // = 90 is half of its height of 180.
    rig.ui.TapAt(engine::Vector2(300.0f, 90.0f));
    for (int i = 0; i < 3; ++i) {
        const bool active = i == 1;
        EXPECT_EQ(rig.Size(i), active ? engine::Vector2(220.0f, 220.0f) : engine::Vector2(220.0f, 180.0f)) << i;
        EXPECT_EQ(rig.Sprite(i), active ? "TabActive" : "TabIdle") << i;
        EXPECT_EQ(rig.footers[static_cast<size_t>(i)]->spriteName(), active ? "FooterActive" : "FooterIdle") << i;
    }
}

TEST(TabBarButtonLayout, FootersGetNoSpriteUnlessBothLooksHaveOne) {
    TabRig rig;
    // Only the active sprite is set, so even the selected tab 0 must end with an empty footer.
    rig.layout->_activeButtonFooterSprite = engine::Object::Create<engine::Sprite>("FooterActive");
    rig.layout->OnButtonClick(rig.layout->_buttons[0]);
    for (engine::Image* footer : rig.footers) {
        EXPECT_EQ(footer->spriteName(), "");
    }
}

} // namespace
} // namespace Game::Menus::TabBarButtonLayout_test
