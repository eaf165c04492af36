// Where the menu's offers live in the game: the infinite offer's services in
// the menu scene's container, its screens and the special event's popup on
// the shipped layers, and the video crate in the right panel's column of
// event widgets.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/menus/main/MenuRightPanelRegular.h"
#include "game/menus/types/IMenuRightPanelRegular.h"
#include "game/meta/shop/infiniteoffer/EventWidgetMappingContainer.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferWidgetController.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOffersScreen.h"
#include "game/meta/shop/infiniteoffer/IVeteransDayPopup.h"
#include "game/meta/shop/infiniteoffer/IVeteransDayPopupController.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferManager.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenFactory.h"
#include "game/meta/shop/lootbox/AdsLootboxButton.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::MenuOffersPlace_test {
namespace {

using testing::MissionPlayRig;

// Looks a type up in the menu scene's scope. The tests call it after the title is reached, when
// that scene's container exists.
template <class T> T* FromMeta() { return MissionPlayRig::Find<T>(Core::SceneContextType::Meta); }

TEST(MenuOffersPlace, TheMenuSceneHoldsTheInfiniteOfferWhoseScreensAndPopupOpen) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    EXPECT_NE(FromMeta<Shop::InfiniteOfferManager>(), nullptr);
    EXPECT_NE(FromMeta<Shop::IInfiniteOfferScreenController>(), nullptr);
    EXPECT_NE(FromMeta<Shop::IInfiniteOfferWidgetController>(), nullptr);
    EXPECT_NE(FromMeta<Shop::IVeteransDayPopupController>(), nullptr);
    EXPECT_NE(FromMeta<Shop::EventWidgetMappingContainer>(), nullptr);
    auto* factory = FromMeta<Shop::InfiniteOfferScreenFactory>();
    auto* configs = FromMeta<Shop::IInfiniteOfferConfigProvider>();
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(configs, nullptr);
    Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig* config = configs->GetCurrentEventConfig();
    ASSERT_NE(config, nullptr);
    // Both chains below are built from these products, so an empty list is stopped here, where the
    // cause is plain, and not at the missing cards.
    ASSERT_FALSE(config->Products().empty());

    Core::UIManager* ui = rig.Ui();
    ASSERT_NE(ui, nullptr);
    // Starts capturing once the menu is up, so the error check at the end covers the opening and
    // closing of these screens and not the startup.
    kit::LogCapture log;
    // Each event type's chain, from the shipped configuration's products.
    for (auto type : {Shop::InfiniteOffersEventType::regular, Shop::InfiniteOffersEventType::veterans_day}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Fresh properties for each round. Both rounds share the same configuration and products,
        // so the event type alone decides which screen the factory opens.
        auto properties = std::make_shared<Shop::InfiniteOffersProperties>();
        properties->Config = config;
        properties->Products = config->Products();
        properties->CurrentCardPlace = 1;
        properties->EventType = type;
        Shop::IInfiniteOffersScreen* screen = factory->CreateScreen(properties);
        ASSERT_NE(screen, nullptr);
        rig.Step(30);
        // Comparing the two truth values checks both directions. In the regular round the default
        // screen must be open and the veterans one closed; in the other round it is the reverse.
        EXPECT_EQ(type == Shop::InfiniteOffersEventType::regular, ui->IsOpen<Shop::IInfiniteScreenDefault>());
        EXPECT_EQ(type == Shop::InfiniteOffersEventType::veterans_day, ui->IsOpen<Shop::IInfiniteScreenVeterans>());
        EXPECT_FALSE(screen->Cards().empty()) << "the chain's cards are built from the shipped templates";
        // A section of the navigation goes back as the top pane's back button takes it.
        rig.ProjectBus()->Fire(Core::TopHudBackButtonPressedSignal{});
        // Lets the section finish closing before the next round opens its own, or before the final
        // checks that neither screen is left open.
        rig.Step(30);
    }
    EXPECT_FALSE(ui->IsOpen<Shop::IInfiniteScreenDefault>());
    EXPECT_FALSE(ui->IsOpen<Shop::IInfiniteScreenVeterans>());

    // Set by the popup's callback. It tells a close that went through the button's callback from a
    // popup that merely disappeared.
    bool closed = false;
    auto popup = std::make_shared<Shop::VeteransDayPopupProperties>();
    popup->CloseButtonPressed = [&closed] { closed = true; };
    ASSERT_NE(ui->Open<Shop::IVeteransDayPopup>(popup), nullptr);
    rig.Step(30);
    ASSERT_TRUE(ui->IsOpen<Shop::IVeteransDayPopup>());
    // The screen comes back as its interface, so it is cast across to a component to reach the
    // transform and, from there, the button by name.
    auto* screen = dynamic_cast<engine::Component*>(ui->GetScreen<Shop::IVeteransDayPopup>());
    ASSERT_NE(screen, nullptr);
    engine::Transform* close = screen->transform()->Find("closeButton");
    ASSERT_NE(close, nullptr);
    // The click event is invoked directly, so the popup's wiring is tested without depending on
    // what is drawn above the button.
    close->GetComponent<engine::Button>()->onClick.Invoke();
    rig.Step(30);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(ui->IsOpen<Shop::IVeteransDayPopup>());
    // Gathers the error messages into one string, so a failing comparison prints what went wrong
    // and not just that something did. Entries of other levels are ignored.
    std::string errors;
    for (const kit::LogEntry& entry : log.Entries()) {
        if (entry.level == kit::LogLevel::Error) {
            errors += entry.message + "\n";
        }
    }
    EXPECT_EQ(errors, "");
}

TEST(MenuOffersPlace, TheRightPanelsColumnCarriesTheVideoCrateHiddenForANewPlayer) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    Menus::IMenuRightPanelRegular* open = nullptr;
    ASSERT_TRUE(rig.Ui()->TryGetScreen(open));
    auto* panel = dynamic_cast<Menus::MenuRightPanelRegular*>(open);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->_widgetsContainer.Get(), nullptr);
    // The crate is expected to be switched off, so the search has to include inactive objects.
    auto* crate = panel->_widgetsContainer->GetComponentInChildren<Meta::Shop::AdsLootboxButton>(true);
    ASSERT_NE(crate, nullptr) << "the menu panel's column holds the crate";
    // The reward must already be assigned while the crate is hidden. Its identifier tells which
    // box the crate would give.
    ASSERT_NE(crate->_lootBoxRewardable, nullptr);
    EXPECT_EQ(crate->_lootBoxRewardable->Identifier, "ammo-medium");
    // Reads the crate's own switch, so a hidden parent could not make this pass. The test leaves
    // the new player's level untouched, which is what keeps the box from being offered.
    EXPECT_FALSE(crate->gameObject()->activeSelf()) << "no box is offered below level 1";
}

} // namespace
} // namespace Game::MenuOffersPlace_test
