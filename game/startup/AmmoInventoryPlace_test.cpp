// Where the ammunition inventory lives in the game: the main menu's
// ammunition button opens it over the shipped ammunition, a reward's icons
// fly to its cards, and the league reward's opening lights a new card.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/ui/IAmmoInventoryScreen.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/armory/AmmoInventoryItemViewBase.h"
#include "game/menus/armory/AmmoInventoryScreen.h"
#include "game/menus/armory/AmmoInventoryView.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::AmmoInventoryPlace_test {
namespace {

using testing::MissionPlayRig;

// Finds the card showing the given ammunition, skipping empty references. It returns null when
// there is none, so callers check the result before they use it.
Menus::AmmoInventoryItemViewBase* CardOf(Menus::AmmoInventoryView& view, const std::string& id) {
    for (const engine::Ref<Menus::AmmoInventoryItemViewBase>& item : view._items) {
        if (item && item->AmmoId() == id) {
            return item.Get();
        }
    }
    return nullptr;
}

// The steps build on one another: the player data is prepared before the menu is reopened, the
// owned count is read before the reward is granted, and the later openings reuse the same view.
TEST(AmmoInventoryPlace, TheMenusAmmunitionButtonOpensTheInventoryAndARewardsIconsLandOnItsCard) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    Core::UIManager* ui = rig.Ui();
    ASSERT_NE(ui, nullptr);
    auto* data = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
    ASSERT_NE(data, nullptr);
    Data::PlayerAmmoInventoryData& ammo = data->Get<Data::PlayerAmmoInventoryData>();
    // Unlocking just this torpedo gives the test one enabled card and leaves the heavy torpedo
    // locked for comparison.
    ammo.SetUnlocked("HomingTorpedo");
    // The menu of a player past the first level shows its section buttons.
    data->Get<Data::ProgressData>().SetLevel(3);
    // The menu is closed and opened again after the level change, and the close is waited for, so
    // that the next opening starts from the new level.
    ui->Close<Core::IMenuScreen>();
    ASSERT_TRUE(rig.StepUntil([ui] { return !ui->IsOpen<Core::IMenuScreen>(); }, 120));
    ui->Open<Core::IMenuScreen>();
    // The button belongs to the left panel and not to the menu screen, so the panel is what has to
    // be open before the tap.
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Menus::IMenuLeftPanel>(); }, 120));
    rig.Step(30);

    // Capturing starts here, so messages from startup and from reopening the menu do not count in
    // the checks at the end.
    kit::LogCapture log;
    const engine::UiTapResult tap = engine::UiAutomation::Tap("MenuLeftPanel/_ammoButton");
    ASSERT_TRUE(tap) << tap.reason;
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Core::IAmmoInventoryScreen>(); }, 120));
    // The manager returns the screen by its interface; the inventory view is reached through the
    // concrete class, and a different implementation would give null here.
    auto* screen = dynamic_cast<Menus::AmmoInventoryScreen*>(ui->GetScreen<Core::IAmmoInventoryScreen>());
    ASSERT_NE(screen, nullptr);
    Menus::AmmoInventoryView* view = screen->Inventory();
    ASSERT_NE(view, nullptr);

    // The shipped premium torpedoes by their ranks; the scattered torpedo is
    // not enabled yet, and a filler takes its place.
    EXPECT_EQ(view->ShownAmmo(), (std::vector<std::string>{"HomingTorpedo", "HeavyTorpedo", "DoubleTorpedo",
                                                            "TripleTorpedo", "GuidedTorpedo"}));
    // Five real cards are shown and fillers make up the rest, so cards and fillers together come
    // to FillToAmount.
    EXPECT_EQ(view->FillerCount(), static_cast<size_t>(Menus::AmmoInventoryScreen::FillToAmount) - 5);
    Menus::AmmoInventoryItemViewBase* homing = CardOf(*view, "HomingTorpedo");
    Menus::AmmoInventoryItemViewBase* heavy = CardOf(*view, "HeavyTorpedo");
    ASSERT_NE(homing, nullptr);
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(homing->State(), Menus::AmmoInventoryViewState::Enabled);
    EXPECT_EQ(heavy->State(), Menus::AmmoInventoryViewState::UnlockRequired);
    EXPECT_EQ(heavy->_lockedText->text(), "Rank 3 required");
    // The starting count is read and not assumed, so the checks below hold whatever amount the
    // player begins with.
    const int32_t owned = ammo.GetInventoryFor("HomingTorpedo");
    EXPECT_EQ(homing->_numText->text(), std::to_string(owned));

    // A reward granted with its icons: the count waits for them, then counts up.
    auto* rewards = MissionPlayRig::Find<Meta::Shop::IRewardManager>(Core::SceneContextType::Project);
    ASSERT_NE(rewards, nullptr);
    // The group holds the granting task while the test goes on stepping frames; the grant is
    // observed through its effects on the data and the card.
    kit::TaskGroup granting;
    granting.Run(rewards->SaveRewardsWithCardView({std::make_shared<Meta::Shop::AmmoReward>("HomingTorpedo", 5)},
                                                  Pellan::PellanKeltaIntegration::AnalyticsPlacement(
                                                      Pellan::PellanKeltaIntegration::Placement::leagues),
                                                  false, true, false));
    // The stored count rises first and the card's text follows later. With 10 owned, the data
    // would read 15 while the card still shows 10 until the icons land.
    ASSERT_TRUE(rig.StepUntil([&] { return ammo.GetInventoryFor("HomingTorpedo") == owned + 5; }, 60));
    EXPECT_TRUE(homing->_rewardReceiver->WillReceive());
    EXPECT_EQ(homing->_numText->text(), std::to_string(owned)) << "the icons are on their way";
    const std::string total = std::to_string(owned + 5);
    // Waiting for the exact final text allows for the steps in between, as the number counts up
    // and does not jump.
    ASSERT_TRUE(rig.StepUntil([&] { return homing->_numText->text() == total; }, 600));

    // Left and opened again as the league reward opens it: the new card lights.
    ui->Close<Core::IAmmoInventoryScreen>();
    ASSERT_TRUE(rig.StepUntil([ui] { return !ui->IsOpen<Core::IAmmoInventoryScreen>(); }, 120));
    // The properties name the heavy torpedo, which selects the card to light; the homing torpedo's
    // card, checked below, must stay dark.
    ui->Open<Core::IAmmoInventoryScreen>(std::make_shared<Core::AmmoInventoryScreenProperties>("HeavyTorpedo"));
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Core::IAmmoInventoryScreen>(); }, 120));
    // The card is looked up again after the reopening instead of relying on the pointer found
    // during the first one.
    heavy = CardOf(*view, "HeavyTorpedo");
    ASSERT_NE(heavy, nullptr);
    EXPECT_TRUE(heavy->highlightUnlock->activeSelf());
    EXPECT_FALSE(CardOf(*view, "HomingTorpedo")->highlightUnlock->activeSelf());

    // An opening without properties leaves the light on; one subscription each.
    ui->Close<Core::IAmmoInventoryScreen>();
    ASSERT_TRUE(rig.StepUntil([ui] { return !ui->IsOpen<Core::IAmmoInventoryScreen>(); }, 120));
    // This is the third opening and the first to follow a lit card. It names no ammunition, so it
    // must neither light another card nor clear the earlier one.
    ui->Open<Core::IAmmoInventoryScreen>();
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Core::IAmmoInventoryScreen>(); }, 120));
    EXPECT_TRUE(CardOf(*view, "HeavyTorpedo")->highlightUnlock->activeSelf());
    // Read after three openings and two closings, so subscriptions that pile up with each opening
    // would raise the total.
    EXPECT_EQ(view->SubscriptionCount(), 3u);
    EXPECT_EQ(log.CountContaining("is a stand-in"), 0u);
    // Each entry is checked on its own, so a failure prints the text of the offending message.
    for (const kit::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

} // namespace
} // namespace Game::AmmoInventoryPlace_test
