/*
 * Checks the shop button and its badge from two sides. The Menu fixture supplies a player, a
 * stopped clock and the shipped configuration, and drives the game's own shop by changing saved
 * data and firing signals. The LiveOpsBadge tests use the live-ops rig instead, where free items
 * are taken and game time is stepped until the badge's timer ends. In both, the order matters:
 * switches and data are set before the badge becomes active, since it makes its first decision at
 * that moment.
 */
#include "game/meta/shop/badge/BadgeShop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsPage.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "backends/liveops/LiveOpsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/IAPSaveData.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/menus/main/ShopButtonController.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/testing/ShopViewRig.h"
#include "game/meta/shop/lootbox/LootBoxUtil.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/dotnet/DateTime.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::Shop::BadgeShop_test {
namespace {

using Lumarth::UIFramework::ScreenType;
using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;

// Time stands still at noon, so a box stamped as opened stays on cooldown for the rest of a test,
// and only removing the stamp makes it available again.
class TestClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return {2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc}; }
};

// An empty screen that stands in for the main menu, so that IMenuScreen can be opened without
// building the real one.
class MenuDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::NavChild; }
};
// Fills the place of the top panel in the same way; the back button state it is given is ignored.
class TopPanelDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    ScreenType GetScreenType() const override { return ScreenType::Panel; }
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

// Registers a template with nothing but a rect and the screen component T, and returns the entry
// that lets the UI make it on demand. The name is the key in the prefab registry, so each double
// needs its own.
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

// Only the panel layer receives screens: the two doubles and the real ShopScreen, which the button
// test opens. Other layers are left as they are.
void AddScreens(Lumarth::UIFramework::UISettings& settings, engine::Engine& engine) {
    for (Lumarth::UIFramework::LayerInfo& layer : settings.layers) {
        if (layer.Name == Core::GameUISettings::PanelLayer) {
            layer.Screens.push_back(Plain<MenuDouble>(engine, "MenuDouble"));
            layer.Screens.push_back(Plain<TopPanelDouble>(engine, "TopPanelDouble"));
            layer.Screens.push_back(ShopScreen::RegisterTemplate(engine));
        }
    }
}

// The menu's side of the shop: the player's level and device store, the
// shipped configuration and the game's own shop.
class Menu : public ::testing::Test {
protected:
    // The rig is given the addresses of local and progress and a binding to clock, so these
    // members are declared before it: they are constructed earlier and destroyed later. The
    // database is declared after the rig and is therefore attached to local in the body, before a
    // test reads or writes a date.
    Menu()
        : rig({}, {&local, &progress},
              [this](kit::DiContainer& c) { c.Bind<Online::ITimeProvider>().FromInstance(clock); }, AddScreens) {
        db.Init({});
        local.UseDatabase(&db);
        // Level 1 is the lowest at which the first-purchase reason can hold; tests that need level
        // 0 set it themselves.
        progress.SetLevel(1);
        rig.ui->Open<Core::IMenuScreen>();
        rig.Step(2);
        canvas = engine::UiFactory::CreateCanvas("Menu");
    }
    // The menu's shop button with its controller, made as the menu makes it.
    engine::Button* MakeShopButton() {
        engine::Button* button = engine::UiFactory::CreateButton("_shopButton", canvas->transform());
        // Inactive while it is put together, so the controller already has its _shopButton when it
        // wakes and decides whether to show it.
        button->gameObject()->SetActive(false);
        button->gameObject()->AddComponent<Menus::ShopButtonController>()->_shopButton = button;
        button->gameObject()->SetActive(true);
        return button;
    }
    BadgeShop* MakeBadge(bool anyPurchase, bool lootboxFree, bool lootboxRv) {
        engine::RectTransform* holder = engine::UiFactory::CreateRect("ShopButton", canvas->transform());
        // Build switches the badge's own object on, but the inactive holder keeps it asleep. The
        // three switches are thus in place when the holder is activated and the badge makes its
        // first check.
        holder->gameObject()->SetActive(false);
        BadgeShop* badge = BadgeShop::Build(*holder);
        badge->_showAnyPurchase = anyPurchase;
        badge->_showLootboxFree = lootboxFree;
        badge->_showLootboxRV = lootboxRv;
        holder->gameObject()->SetActive(true);
        return badge;
    }
    // Removes both the free and the video stamp of the three boxes, because local is shared by the
    // rows of a table and an opening would otherwise carry over to the next one.
    void ClearOpenings() {
        for (const char* box : {"ammo-small", "ammo-medium", "ammo-big"}) {
            local.DeleteKeyDirect(LootBoxUtil::LastFreeKey(box));
            local.DeleteKeyDirect(LootBoxUtil::LastRvKey(box));
        }
    }
    // Writes the stamp that an opening leaves, at the clock's present time, without firing a
    // signal. The free and the video opening have separate keys, so one does not put the other on
    // cooldown.
    void Opened(const char* box, bool free) {
        local.SetDateDirect(free ? LootBoxUtil::LastFreeKey(box) : LootBoxUtil::LastRvKey(box), clock.Now());
    }

    TestClock clock;
    Data::LocalData local;
    Data::ProgressData progress;
    testing::RewardRig rig;
    Pellan::Morsk::DB::DataBaseService db;
    engine::Canvas* canvas = nullptr;
};

TEST_F(Menu, TheShopButtonShowsFromTheFirstLevelWhileSwitchedOnAndOpensTheShopAtTheStart) {
    struct Case {
        bool switchedOn;
        int level;
        bool shown;
    };
    // Only the row with both conditions met shows the button; level 0 and the switch each suffice
    // to hide it.
    const Case cases[] = {{true, 0, false}, {true, 1, true}, {false, 1, false}, {false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.switchedOn ? " switched on" : " switched off"));
        rig.bed.Config().Get<PurchaseConfigurationV3>().ShopPopupActive = c.switchedOn;
        // The level has to be set before the button is made, since the controller reads it on
        // waking.
        progress.SetLevel(c.level);
        engine::Button* button = MakeShopButton();
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
        // Decided once: a level gained while the menu exists changes nothing.
        progress.SetLevel(c.level + 1);
        rig.Step(1);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
    }

    // The last row left the player at level 1, from 0 plus 1, so switching the shop on again is
    // enough for a new button to show.
    rig.bed.Config().Get<PurchaseConfigurationV3>().ShopPopupActive = true;
    engine::Button* button = MakeShopButton();
    auto* shop = dynamic_cast<ShopScreen*>(rig.ui->GetScreen<IShopScreen>());
    EXPECT_EQ(shop, nullptr) << "not yet made";
    button->onClick.Invoke();
    // Opening takes some steps: the screen is made on demand and its layout must settle before the
    // scroll position means anything.
    rig.Step(10);
    ASSERT_TRUE(rig.ui->IsOpen<IShopScreen>());
    shop = dynamic_cast<ShopScreen*>(rig.ui->GetScreen<IShopScreen>());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->LayoutSettled());
    EXPECT_EQ(shop->Properties->SectionType, ShopSectionType::None);
    // A horizontal position of 0 is the start of the list, which goes with no section having been
    // asked for.
    EXPECT_FLOAT_EQ(shop->_scrollRect->normalizedPosition().x, 0.0f);
}

TEST_F(Menu, TheOwnShopsBadgeShowsForTheFirstReasonThatHolds) {
    // The shipped boxes: the small one free every 4 h and by video every
    // hour, the medium one by video every 6 h, the big one neither.
    struct Case {
        const char* what;
        bool anyPurchase, lootboxFree, lootboxRv;
        int level;
        bool bought;
        std::vector<std::pair<const char*, bool>> opened;  // box, free (else video)
        bool shown;
    };
    // The rows share one player, and a purchase cannot be taken back, so those without a purchase
    // have to come first. In the last row the first-purchase reason is gone and the small box's
    // free opening is used up, yet its video opening is unstamped, so the badge still shows.
    const Case cases[] = {
        {"nothing bought yet", true, false, false, 1, false, {}, true},
        {"nothing bought before the first level", true, false, false, 0, false, {}, false},
        {"no reason switched on", false, false, false, 1, false, {}, false},
        // From here on the player has bought something; a purchase stays.
        {"bought, no box reasons", true, false, false, 1, true, {}, false},
        {"a free box", false, true, false, 1, true, {}, true},
        {"the free box taken", false, true, false, 1, true, {{"ammo-small", true}}, false},
        {"a video box left", false, false, true, 1, true, {{"ammo-small", false}}, true},
        {"both video boxes taken", false, false, true, 1, true, {{"ammo-small", false}, {"ammo-medium", false}}, false},
        {"the free one taken, a video one left", true, true, true, 1, true, {{"ammo-small", true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearOpenings();
        progress.SetLevel(c.level);
        // One purchase is enough for the remaining rows, so it is made at the first row that asks
        // for it.
        if (c.bought && !rig.purchaseData.AnyProductPurchased()) {
            rig.purchaseData.ProductPurchased(Data::IAPSaveData(nullptr, "t-1"));
        }
        // Guards the order of the table: a row expecting no purchase placed after one that made it
        // stops here, before it can mislead.
        ASSERT_EQ(rig.purchaseData.AnyProductPurchased(), c.bought);
        for (const auto& [box, free] : c.opened) {
            Opened(box, free);
        }
        // A new badge for each row, so its first check on activation sees this row's data. The
        // direct call and the view must then agree.
        BadgeShop* badge = MakeBadge(c.anyPurchase, c.lootboxFree, c.lootboxRv);
        EXPECT_EQ(badge->ShouldShowBadge(), c.shown);
        EXPECT_EQ(badge->_view->activeSelf(), c.shown) << "set when it became active";
    }
}

TEST_F(Menu, TheOwnShopsBadgeFollowsPurchasesAndBoxOpenings) {
    // Two reasons are on, first purchase and free box, and the steps below remove them one after
    // the other.
    BadgeShop* badge = MakeBadge(true, true, false);
    EXPECT_TRUE(badge->_view->activeSelf()) << "nothing bought yet";
    // Bought: the free small box still lights it.
    rig.purchaseData.ProductPurchased(Data::IAPSaveData(nullptr, "t-1"));
    rig.bus->Fire(Online::PurchaseResultSignal{});
    EXPECT_TRUE(badge->_view->activeSelf());
    // The free box opened from the shop.
    Opened("ammo-small", true);
    EXPECT_TRUE(badge->_view->activeSelf()) << "only a signal re-checks it";
    // The stamp alone changed nothing; the signal makes UpdateState look again, and with both
    // reasons gone the view goes dark.
    rig.bus->Fire(Core::OpenLootboxSignal{});
    EXPECT_FALSE(badge->_view->activeSelf());
    // Shown again as it becomes active, once the box is free again.
    badge->gameObject()->SetActive(false);
    // Removing the stamp stands in for the cooldown running out, as the clock does not move. It is
    // done while the badge is inactive, so activation is what notices it.
    ClearOpenings();
    badge->gameObject()->SetActive(true);
    EXPECT_TRUE(badge->_view->activeSelf());
}

// The answer of 1 is a wait like any other, so the badge polls each second until a store exists.
TEST(LiveOpsBadge, WithoutAStoreItLooksAgainInASecond) { EXPECT_EQ(BadgeShop::MinTimeTillFreeItem(nullptr), 1); }

// Replaces the first match only. A text that is not found fails the test by name, so a change in
// the shipped content shows up here and not as a puzzling wait later on.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same path is opened for writing with truncation.
    in.close();
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Both free items of the shipped store, the daily slot and the small crate's
// alternative, wait 90 s between takings.
void NinetySecondCooldown(const std::filesystem::path& content) {
    // Four hours, 14400 seconds, become 90, short enough to step through frame by frame.
    Replace(content / "Logics.json", "\"Seconds\": 14400", "\"Seconds\": 90");
}

// Takes every free item of the store now.
void TakeTheFreeItems(backends::LiveOpsClient& client, const backends::LiveOpsStore& store) {
    // Walks pages, slots and alternatives as MinTimeTillFreeItem does, so that the items that made
    // it return 0 are the ones taken. Reporting the purchase with its slot is what starts the
    // cooldown.
    for (const backends::LiveOpsPage* page : store.ActivePages()) {
        for (const backends::LiveOpsSlot* slot : page->ActiveSlots()) {
            const backends::LiveOpsStoreItem* item = slot->StoreItem.Get();
            if (item && item->IsFree()) {
                client.ReportPurchase(*item, slot);
            }
            if (const auto* alternatives = dynamic_cast<const MyCustomSlotWithAlternative*>(slot)) {
                for (const AlternativePurchase& entry : alternatives->Alternative) {
                    if (entry.StoreItem.Get() && entry.StoreItem.Get()->IsFree()) {
                        client.ReportPurchase(*entry.StoreItem.Get(), slot);
                    }
                }
            }
        }
    }
}

TEST(LiveOpsBadge, AFreeSlotAvailableInNinetySecondsLightsTheBadgeAfterThemOfGameTimeWhileItStaysActive) {
    // The second run deactivates the badge during the wait, to show that the timer ends with it
    // and that activation makes up for the missed moment.
    for (const bool putAway : {false, true}) {
        SCOPED_TRACE(putAway ? "put away while it waits" : "active throughout");
        testing::ShopViewRig rig(NinetySecondCooldown);
        ASSERT_TRUE(rig.started);
        // Switched on before the badge is built; otherwise its first check would ask the game's
        // own shop.
        rig.live.Section().Enabled = true;
        backends::LiveOpsClient& client = rig.Client();
        const backends::LiveOpsStore* store = client.DefaultStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(BadgeShop::MinTimeTillFreeItem(store), 0);

        engine::RectTransform* holder = engine::UiFactory::CreateRect("ShopButton", rig.canvas->transform());
        BadgeShop* badge = BadgeShop::Build(*holder);
        rig.Step(1);
        EXPECT_TRUE(badge->_view->activeSelf());
        // With a free item at hand there is nothing to wait for, so no timer was started.
        EXPECT_FALSE(badge->TimerRunning());

        TakeTheFreeItems(client, *store);
        ASSERT_TRUE(rig.live.Settle());
        const int32_t wait = BadgeShop::MinTimeTillFreeItem(store);
        // Up to two seconds may have gone by between taking the items and asking, hence a range in
        // place of exactly 90.
        EXPECT_GE(wait, 88);
        EXPECT_LE(wait, 90);
        // The signal makes the badge look again: it finds no item available, hides its view and
        // starts the timer.
        rig.live.rig->bus->Fire(Online::PurchaseResultSignal{});
        EXPECT_FALSE(badge->_view->activeSelf());
        EXPECT_TRUE(badge->TimerRunning());
        if (putAway) {
            badge->gameObject()->SetActive(false);
            EXPECT_FALSE(badge->TimerRunning());
        }

        // Turns the wait into steps of Dt. The first stretch stops 60 steps short, where the view
        // must still be dark; the second goes 180 steps past the end, which leaves room for
        // rounding.
        const int frames = static_cast<int>(wait / testing::RewardRig::Dt);
        rig.Step(frames - 60);
        EXPECT_FALSE(badge->_view->activeSelf());
        rig.Step(60 + 3 * 60);
        // Away, nothing looked again; back, it looks at once.
        EXPECT_EQ(badge->_view->activeSelf(), !putAway);
        // False in both runs for different reasons: the finished timer lowered the flag and found
        // a free item, while the other was stopped on deactivation.
        EXPECT_FALSE(badge->TimerRunning());
        if (putAway) {
            badge->gameObject()->SetActive(true);
            EXPECT_TRUE(badge->_view->activeSelf());
        }
    }
}

} // namespace
} // namespace Game::Meta::Shop::BadgeShop_test
