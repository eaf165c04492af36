/*
 * Checks the category bar of the game's own shop, first its choice of section as a plain function
 * over made-up places, then the whole bar inside a shop screen opened through the UI. The Bar
 * fixture sets up the data, the config switch and extra products before it opens the menu, and its
 * Open and Close helpers step frames until the shop has arrived in the wanted state. The tests
 * move the scroll or tap a button, step, and compare the selection with the sections' places.
 * SwitchedOff runs the same setup with the config switch off.
 */
#include "game/meta/shop/categories/ShopCategoryBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/LocalData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/meta/shop/categories/ShopCategoryButton.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop::ShopCategoryBar_test {
namespace {

using Lumarth::UIFramework::ScreenType;
using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;
using Pellan::PellanKeltaIntegration::Load::ProductSectionInfo;
using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;

// SectionAt works on any key type, so letters stand in for sections here. It takes places in
// ascending order and picks the last one that the position has reached, or nearly reached.
TEST(ShopCategoryBar, TheSectionInViewIsTheLastOneThatTheScrollHasAlmostReached) {
    using Pairs = std::vector<std::pair<float, char>>;
    // The lead shows at the edges: 0.395 is 0.005 short of b and selects it, 0.79 is 0.01 short of
    // c and selects it, while 0.38 is 0.02 short of b and stays with a.
    const Pairs three = {{0.0f, 'a'}, {0.4f, 'b'}, {0.8f, 'c'}};
    struct Case {
        Pairs pairs;
        float position;
        char expected;
    };
    const Case cases[] = {
        {three, 0.395f, 'b'},  // within the lead of the second section
        {three, 0.38f, 'a'},
        {three, 0.0f, 'a'},
        {three, -0.2f, 'a'},   // pulled past the start
        {three, 0.79f, 'c'},
        {three, 0.6f, 'b'},
        {three, 1.3f, 'c'},    // past the end
        {{{0.2f, 'a'}, {0.5f, 'b'}}, 0.0f, 'a'},  // before the first section: still the first
        {{{0.0f, 'a'}, {0.5f, 'b'}, {0.5f, 'c'}}, 0.5f, 'c'},  // equal places: the later button
        {{{0.0f, 'a'}, {0.5f, 'b'}, {0.5f, 'c'}}, 0.3f, 'a'},
        {{{0.4f, 'a'}}, 0.9f, 'z'},  // one section: the selection stays
        {{}, 0.5f, 'z'},
    };
    for (const Case& c : cases) {
        // The 'z' is the selection before the call. It comes back unchanged when there are fewer
        // than two sections, and it is none of the keys, so that result cannot be mistaken for a
        // pick.
        EXPECT_EQ(ShopCategoryBar::SectionAt(c.pairs, c.position, 'z'), c.expected)
            << "at " << c.position << " over " << c.pairs.size() << " sections";
    }
}

// The navigation's two ends, so that the shop opens as a section of it.
class MenuDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::NavChild; }
};
// Takes the top panel's place as a panel screen; the back button's state is accepted and dropped,
// as no test here looks at it.
class TopPanelDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    ScreenType GetScreenType() const override { return ScreenType::Panel; }
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

// Registers a template with nothing on it but a rect and the screen component T, and returns the
// info that lets the UI open it by its type.
template <class T> Lumarth::UIFramework::ScreenInfo Plain(engine::Engine& engine, const std::string& name) {
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<T>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

// Handed to the rig, which supplies the UI settings. The three screens go on the panel layer and
// other layers are left alone.
void AddScreens(Lumarth::UIFramework::UISettings& settings, engine::Engine& engine) {
    for (Lumarth::UIFramework::LayerInfo& layer : settings.layers) {
        if (layer.Name == Core::GameUISettings::PanelLayer) {
            layer.Screens.push_back(Plain<MenuDouble>(engine, "MenuDouble"));
            layer.Screens.push_back(Plain<TopPanelDouble>(engine, "TopPanelDouble"));
            layer.Screens.push_back(ShopScreen::RegisterTemplate(engine));
        }
    }
}

// The shop over the reward rig with the shipped store products and fuel
// packs enough for the row to reach well past the view.
class Bar : public ::testing::Test {
protected:
    // The switch is a parameter so that a derived fixture can turn the bar off before any shop is
    // opened.
    explicit Bar(bool switchedOn = true) : rig({}, {&local}, {}, AddScreens) {
        // The database is set up before the local data is pointed at it, and both before the first
        // screen opens.
        db.Init({});
        local.UseDatabase(&db);
        rig.bed.Config().Get<PurchaseConfigurationV3>().ShopCategoryBar = switchedOn;
        // A reference into the live config: the products pushed below become part of what the shop
        // reads when it opens.
        auto& products = rig.bed.Config().Get<PurchaseConfigurationV3>().GetDeserialized().ActiveProducts;
        for (int i = 0; i < 4; ++i) {
            auto product = std::make_shared<IAPProductConfig>(
                "test.fuel." + std::to_string(i),
                IAPProductConfig::RewardList{std::make_shared<CurrencyReward>(Data::CurrencyType::MapFuel, 10)});
            // All four go to the fuel section, each with its own index from 0 to 3.
            product->Sections.push_back(ProductSectionInfo{ShopSectionType::Fuel, i});
            products.push_back(product);
        }
        // The menu is opened first, so that the shop opens over it as a section of the navigation.
        rig.ui->Open<Core::IMenuScreen>();
        rig.Step(2);
    }
    // The shop's sections grow in as it opens and shrink away as it closes:
    // the helpers step until it is open, or closed.
    static bool InState(ShopScreen* shop, Lumarth::UIFramework::ScreenState state) {
        // No shop counts as having arrived, so the loops below end at once on null.
        return !shop || shop->GetState() == state;
    }
    ShopScreen* Open() {
        // Null if the opened screen is not a ShopScreen; the loop and the block below both allow
        // for that, and the tests assert on the result.
        auto* shop = dynamic_cast<ShopScreen*>(rig.ui->Open<IShopScreen>());
        // Waits for the layout and for the opened state, as places read while the sections still
        // grow would be wrong. It gives up after 60 frames without failing.
        for (int frame = 0;
             shop && !(shop->LayoutSettled() && InState(shop, Lumarth::UIFramework::ScreenState::Opened)) && frame < 60;
             ++frame) {
            rig.Step(1);
        }
        if (shop) {
            // Held where it is put: the row's elastic edge would pull a
            // position past the end back.
            shop->_scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
        }
        return shop;
    }
    void Close() {
        // Fetched before the closing starts, so that the same screen can be watched until it
        // reports itself closed.
        auto* shop = dynamic_cast<ShopScreen*>(rig.ui->GetScreen<IShopScreen>());
        rig.ui->Close<IShopScreen>();
        for (int frame = 0; !InState(shop, Lumarth::UIFramework::ScreenState::Closed) && frame < 60; ++frame) {
            rig.Step(1);
        }
    }
    // The places of the bar's sections, as the walk orders them.
    static std::vector<std::pair<float, ShopSectionType>> Places(ShopScreen& shop, const ShopCategoryBar& bar) {
        std::vector<std::pair<float, ShopSectionType>> places;
        for (const auto& button : bar._buttons) {
            places.emplace_back(shop.GetNormalizedPositionOfSection(button->SectionType()).x, button->SectionType());
        }
        // A stable sort keeps sections at equal places in button order. That matters because
        // SectionAt gives a tie to the later one.
        std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return places;
    }
    // Returns a list and not a single section, so that two selected buttons, or none, show up as a
    // mismatch. Each selected button is also checked for its look and for refusing taps.
    static std::vector<ShopSectionType> Selected(const ShopCategoryBar& bar) {
        std::vector<ShopSectionType> selected;
        for (const auto& button : bar._buttons) {
            if (button->IsSelected()) {
                selected.push_back(button->SectionType());
                EXPECT_FALSE(button->_button->interactable()) << "the selected button takes no taps";
                EXPECT_TRUE(button->_selected->activeSelf());
                EXPECT_FALSE(button->_idle->activeSelf());
            }
        }
        return selected;
    }
    // The first button for the section, or null if the bar has none.
    static ShopCategoryButton* ButtonOf(const ShopCategoryBar& bar, ShopSectionType section) {
        for (const auto& button : bar._buttons) {
            if (button->SectionType() == section) {
                return button.Get();
            }
        }
        return nullptr;
    }

    // Declared before the rig, which gets its address on construction: members are built in this
    // order and destroyed in reverse, so it outlives the rig.
    Data::LocalData local;
    testing::RewardRig rig;
    Pellan::Morsk::DB::DataBaseService db;
};

// Follows one opening from the row's start through scrolling by hand, a tap, a tap on the current
// section and a reopening.
TEST_F(Bar, FollowsTheScrollAndATapOnlyStartsTheScroll) {
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopCategoryBar* bar = shop->_categoryBar.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->gameObject()->activeSelf());
    ASSERT_TRUE(bar->Initialized());
    EXPECT_FLOAT_EQ(bar->_container->localScale().x, ShopCategoryBar::OpenedScale);
    EXPECT_FLOAT_EQ(bar->_container->anchoredPosition().x, ShopCategoryBar::OpenedX);
    EXPECT_FLOAT_EQ(bar->_container->anchoredPosition().y, ShopCategoryBar::OpenedY);
    const auto places = Places(*shop, *bar);
    ASSERT_EQ(places.size(), 7u);
    // Places are sorted, so the front is the section nearest the row's start.
    EXPECT_EQ(bar->CurrentSection(), places.front().second) << "opened at the start of the row";
    EXPECT_EQ(Selected(*bar), std::vector<ShopSectionType>{places.front().second});

    // The scroll moved by hand: each section's place, just short of it, and
    // a little before the lead.
    engine::ScrollRect* scroll = shop->_scrollRect.Get();
    int checked = 0;
    for (size_t i = 1; i < places.size(); ++i) {
        // A hidden section keeps its place in the row's formula; only those
        // well apart from their neighbours are checked here.
        const bool crowded = places[i].first - places[i - 1].first < 0.025f ||
                             (i + 1 < places.size() && places[i + 1].first - places[i].first < 0.025f);
        // At a section's own place, a neighbour that follows within the lead would already be
        // selected: with places 0.400 and 0.405, position 0.400 picks the second. The margin of
        // 0.025 is wider than the largest offset tried, 0.02.
        if (crowded) {
            continue;
        }
        ++checked;
        // At the place and 0.005 before it the section itself is expected. For 0.02 before it the
        // answer is taken from SectionAt, which the table test covers, so this loop checks that
        // the bar follows the same rule.
        for (const auto& [offset, expected] :
             {std::pair{0.0f, places[i].second}, std::pair{-0.005f, places[i].second},
              std::pair{-0.02f, ShopCategoryBar::SectionAt(places, places[i].first - 0.02f, ShopSectionType::None)}}) {
            scroll->SetHorizontalNormalizedPosition(places[i].first + offset);
            // One frame is enough for the bar to read the new position.
            rig.Step(1);
            EXPECT_EQ(bar->CurrentSection(), expected) << "at " << places[i].first + offset;
            EXPECT_EQ(Selected(*bar), std::vector<ShopSectionType>{expected});
        }
    }

    // Keeps the loop from passing with nearly all sections skipped as crowded.
    EXPECT_GE(checked, 3);

    // Back to the start; a tap on a section further on starts a 0.5 s scroll
    // and the selection follows only as the row gets there.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    rig.Step(1);
    const ShopSectionType start = bar->CurrentSection();
    // Searches from the far end for the last section placed at 0.9 or less: far enough for a real
    // scroll, yet clear of the row's end. Of places 0, 0.5 and 0.95 it would take 0.5.
    const auto target = std::find_if(places.rbegin(), places.rend(), [](const auto& p) { return p.first <= 0.9f; });
    ASSERT_NE(target, places.rend());
    ASSERT_NE(target->second, start);
    ShopCategoryButton* button = ButtonOf(*bar, target->second);
    button->_button->onClick.Invoke();
    EXPECT_EQ(bar->CurrentSection(), start) << "the tap does not select";
    // The tap has set up the scroll, but no frame has passed, so the row has not moved yet.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-5f);
    // The tween's length in frames of the rig's time step, with three to spare for rounding and
    // for the bar to follow.
    rig.Step(static_cast<int>(ShopScreenBase::ScrollTweenSeconds / testing::RewardRig::Dt) + 3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), shop->GetNormalizedPositionOfSection(target->second).x, 1e-4f);
    EXPECT_EQ(bar->CurrentSection(), target->second);

    // A tap on the section already selected scrolls nowhere.
    scroll->SetHorizontalNormalizedPosition(target->first + 0.005f);
    // The row now stands 0.005 past the section's place, so a scroll back to that place would be
    // noticed.
    rig.Step(1);
    const float before = scroll->horizontalNormalizedPosition();
    // Calls the handler directly, as the selected button is not interactable.
    button->OnButtonClicked();
    rig.Step(10);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), before);
    EXPECT_EQ(bar->CurrentSection(), target->second);

    // The next opening starts over at the row's start.
    Close();
    // The bar and the places read below are those of the first opening, so this relies on the
    // screen being kept while closed.
    shop = Open();
    EXPECT_EQ(bar->CurrentSection(), places.front().second);
}

TEST_F(Bar, WithoutButtonsItHidesItselfAndSaysSoOnce) {
    kit::LogCapture log;
    // Opened without the Open helper, because the buttons must be gone before the layout settles
    // and the bar is set up.
    auto* shop = dynamic_cast<ShopScreen*>(rig.ui->Open<IShopScreen>());
    ASSERT_NE(shop, nullptr);
    ShopCategoryBar* bar = shop->_categoryBar.Get();
    ASSERT_NE(bar, nullptr);
    bar->_buttons.clear();
    // Two rounds on the same bar: each must hide it, and together they may log the message once.
    for (int round = 0; round < 2; ++round) {
        for (int frame = 0; !shop->LayoutSettled() && frame < 10; ++frame) {
            rig.Step(1);
        }
        ASSERT_TRUE(shop->LayoutSettled());
        EXPECT_FALSE(bar->gameObject()->activeSelf());
        EXPECT_FALSE(bar->Initialized());
        Close();
        // Switched on again by hand: the next opening hides it again.
        bar->gameObject()->SetActive(true);
        shop = dynamic_cast<ShopScreen*>(rig.ui->Open<IShopScreen>());
    }
    EXPECT_EQ(log.CountContaining(ShopCategoryBar::EmptyBarLog), 1u);
}

// The same shop with the bar turned off in the config; the base does the rest of the setup.
class SwitchedOff : public Bar {
protected:
    SwitchedOff() : Bar(false) {}
};

TEST_F(SwitchedOff, TheBarStaysHiddenAndNeverFollowsTheScroll) {
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    ShopCategoryBar* bar = shop->_categoryBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // Telling the bar by hand that the shop has opened must change nothing: it stays uninitialized
    // and has no section.
    bar->OnOpened(*shop);
    EXPECT_FALSE(bar->Initialized());
    EXPECT_EQ(bar->CurrentSection(), ShopSectionType::None);
}

} // namespace
} // namespace Game::Meta::Shop::ShopCategoryBar_test
