/*
 * Runs the shop button against a real UI manager from MenuRig. MakeButton builds a lone button on
 * its own canvas, and the tests then open and close screens, stepping frames in between so the
 * screen events can arrive before visibility is checked.
 */
#include "game/menus/main/TopHudShopButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/main/testing/MenuRig.h"
#include "game/menus/types/IRaceForGloryScreen.h"
#include "game/meta/shop/types/IShopScreen.h"

namespace Game::Menus::TopHudShopButton_test {
namespace {

using Meta::Shop::IShopScreen;
using Meta::Shop::ShopScreenProperties;
using Meta::Shop::ShopSectionType;
using Testing::MenuRig;

TopHudShopButton* MakeButton(MenuRig& rig, bool showInShop) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Hud");
    engine::Button* button = engine::UiFactory::CreateButton("ShopButton", canvas->transform());
    // Inactive while the fields are filled, so that Awake, which reads _button, runs on the
    // activation below with everything set.
    button->gameObject()->SetActive(false);
    auto* shop = button->gameObject()->AddComponent<TopHudShopButton>();
    shop->_button = button;
    shop->_shopSectionType = ShopSectionType::Ammo;
    shop->_showInShop = showInShop;
    button->gameObject()->SetActive(true);
    rig.Step();
    return shop;
}

TEST(TopHudShopButton, OpensTheShopAtItsSectionAndHidesWhileItIsOpenUnlessToldOtherwise) {
    // The same run with both values of the flag; visibility while the shop is open must equal the
    // flag, and after closing it must be true for both.
    for (const bool showInShop : {false, true}) {
        MenuRig rig;
        TopHudShopButton* button = MakeButton(rig, showInShop);
        ASSERT_TRUE(button->gameObject()->activeSelf());
        button->OnTap();
        rig.Step(5);
        ASSERT_TRUE(rig.ui->IsOpen<IShopScreen>());
        // The section travels in the screen's properties, so the cast to UIScreen is needed to
        // reach them.
        auto* shop = dynamic_cast<Lumarth::UIFramework::UIScreen<>*>(rig.ui->GetScreen<IShopScreen>());
        ASSERT_NE(shop, nullptr);
        auto* props = dynamic_cast<ShopScreenProperties*>(shop->Properties.get());
        ASSERT_NE(props, nullptr);
        EXPECT_EQ(props->SectionType, ShopSectionType::Ammo);
        EXPECT_EQ(button->gameObject()->activeSelf(), showInShop);
        if (showInShop) {
            // A second tap scrolls the open shop; it stays the one open.
            button->OnTap();
            EXPECT_TRUE(rig.ui->IsOpen<IShopScreen>());
        }
        rig.ui->Close<IShopScreen>();
        rig.Step(5);
        EXPECT_TRUE(button->gameObject()->activeSelf()) << "back once the shop has closed";
    }
}

TEST(TopHudShopButton, StepsAsideWhileTheRaceScreenShows) {
    MenuRig rig;
    // Made with showInShop true to show that the flag covers the shop alone and does not keep the
    // button up over the race screen.
    TopHudShopButton* button = MakeButton(rig, true);
    rig.ui->Open<IRaceForGloryScreen>();
    rig.Step(5);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    rig.ui->Close<IRaceForGloryScreen>();
    rig.Step(5);
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

TEST(TopHudShopButton, IsAbsentBeforeTheFirstLevel) {
    MenuRig rig;
    // Set before the button is made, because Awake checks the level once; MakeButton activates the
    // object and Awake switches it off again.
    rig.progress.SetLevel(0);
    TopHudShopButton* button = MakeButton(rig, false);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Menus::TopHudShopButton_test
