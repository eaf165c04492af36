/*
 * Drives the vehicle purchase panel, its three sections and their buttons against a
 * ShardedArmoryRig that each test builds afresh and checks for a successful start. A test opens
 * the panel on a vehicle id, sets balances through the rig, presses buttons by their onClick or
 * their handler, and reads back label texts, object states and the grants and upgrades the rig
 * recorded. Work that does not finish within the press gets rig.Step before the result is checked.
 * Prices, products and level lists come from the rig, so the numbers expected here must move with
 * its configuration.
 */
#include "game/menus/armory/ArmoryShardedPurchasePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/publisher/IPublisherStore.h"
#include "game/menus/armory/testing/ShardedArmoryRig.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"

namespace Game::Menus::ArmoryShardedPurchasePanel_test {
namespace {

using Testing::ShardedArmoryRig;
using Grant = Testing::RecordingRewardManager::Grant;

const Pellan::PellanKeltaIntegration::AnalyticsPlacement Where(Pellan::PellanKeltaIntegration::Placement::none);

// Asks for activeInHierarchy, so a component under a hidden parent counts as hidden even when its
// own flag is on; the activeSelf checks below read an object's own flag alone. Null counts as not
// shown.
bool Shown(const engine::Component* component) {
    return component && component->gameObject()->activeInHierarchy();
}

// Counts the stars that are lit, where StarCount gives all of them: after one quality level the
// VII has 1 lit of 2.
int LitStars(const QualityStarsView& stars) {
    int lit = 0;
    for (const auto& star : stars.Stars()) {
        lit += star->IsLit() ? 1 : 0;
    }
    return lit;
}

// An entry reads as kind, id and amount, such as "Shard GatoSubmarine 30", in the order the
// rewards were granted.
std::vector<std::string> Rewards(const Grant& grant) {
    return grant.rewards;
}

// One open panel goes through three balances: 7 of the 30 shards asked, then 7 + 25 = 32, then 2
// once the 30 are paid.
TEST(ArmoryShardedPurchasePanel, TheShardSectionShowsProgressRecruitsAndLeadsToTheShopWhenShort) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    rig.shards.Add("GatoSubmarine", 7, Where);
    ArmoryShardedPurchasePanel* panel = rig.OpenPurchase("GatoSubmarine");
    ASSERT_NE(panel, nullptr);
    ShardedPurchaseSection& section = *panel->_shardedPurchaseSection;
    EXPECT_EQ(panel->_unitName->text(), "Gato");
    EXPECT_TRUE(Shown(&section));
    EXPECT_FALSE(Shown(panel->_upgradeSection.Get()));
    EXPECT_EQ(section.progressView->progressTMP->text(), "7/30");
    EXPECT_TRUE(section._getMorePanelObject->activeSelf());
    EXPECT_FALSE(section._recruitPanelObject->activeSelf());

    // Too few: the shop's loot boxes, vehicle shards put forward, and nothing paid.
    section._recruitButton->OnPurchase();
    EXPECT_EQ(rig.Shop(), "8/20");
    // Closed between the two presses, so that the second shop reading has to come from the
    // get-more button opening it again and not from a shop left open by the recruit button.
    rig.ui->TryClose<Meta::Shop::IShopScreen>();
    rig.Step(10);
    section._getMoreButton->onClick.Invoke();
    EXPECT_EQ(rig.Shop(), "8/20");
    rig.ui->TryClose<Meta::Shop::IShopScreen>();
    rig.Step(10);
    EXPECT_EQ(rig.shards.GetShardBalance("GatoSubmarine"), 7);
    EXPECT_TRUE(rig.rewards.grants.empty());

    // Enough now: the bar stops at the price and the recruit area shows.
    rig.shards.Add("GatoSubmarine", 25, Where);
    EXPECT_EQ(section.progressView->progressTMP->text(), "30/30");
    EXPECT_FALSE(section._getMorePanelObject->activeSelf());
    EXPECT_TRUE(section._recruitPanelObject->activeSelf());

    section._recruitButton->button->onClick.Invoke();
    rig.Step(2);
    // The balance was 32 although the label stopped at 30/30, so paying 30 leaves 2: the cap
    // belongs to the display only.
    EXPECT_EQ(rig.shards.GetShardBalance("GatoSubmarine"), 2);
    // An assertion, because the next lines index the first grant. Exactly one also means the
    // presses made with too few shards left nothing behind.
    ASSERT_EQ(rig.rewards.grants.size(), 1u);
    // With the store product: its vehicle (and other) rewards, not its currency.
    EXPECT_EQ(Rewards(rig.rewards.grants[0]), (std::vector<std::string>{"Submarine GatoSubmarine 1"}));
    EXPECT_FALSE(rig.rewards.grants[0].silent);
    // The unlock switches the panel to the upgrade section.
    EXPECT_TRUE(Shown(panel->_upgradeSection.Get()));
    EXPECT_FALSE(Shown(&section));
    EXPECT_FALSE(Shown(panel->_iapPurchaseSection.Get()));
}

TEST(ArmoryShardedPurchasePanel, TheStoreSectionBuysTheVehicleWithTheShardsOfItsFirstShardedLevels) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedPurchasePanel* panel = rig.OpenPurchase("GatoSubmarine");
    ASSERT_NE(panel, nullptr);
    IapPurchaseButton& button = *panel->_iapPurchaseSection->_purchaseButton;
    EXPECT_TRUE(Shown(panel->_iapPurchaseSection.Get()));
    // The product with two vehicles is passed over.
    ASSERT_TRUE(button.productConfig);
    EXPECT_EQ(button.productConfig->BundleId, ShardedArmoryRig::GatoProduct);
    EXPECT_EQ(button.priceTmp->text(), "$4.99");
    // Gato 10 + 20 and VII 5; the fourth sharded level is not counted.
    std::vector<std::string> extra;
    for (const auto& reward : panel->GetExtraShardReward()) {
        extra.push_back(reward->RewardIdentifier().ToString() + " " + std::to_string(reward->Amount));
    }
    // The comparison includes the order: Gato's shards are met first, and its two amounts are
    // merged into one entry of 30.
    EXPECT_EQ(extra, (std::vector<std::string>{"Shard GatoSubmarine 30", "Shard VIISubmarine 5"}));

    // A failed attempt grants nothing and gives the button back.
    rig.Sdk().Settings().purchaseFailure = backends::PellanPurchaseFailureReason::UserCancelled;
    button.button->onClick.Invoke();
    // Must be read before the steps: the click only starts the purchase, and the store's answer
    // arrives during the 20 steps that follow.
    EXPECT_FALSE(button.Interactable()) << "off while the store answers";
    rig.Step(20);
    EXPECT_TRUE(button.Interactable()) << "a failed purchase can be tried again";
    EXPECT_TRUE(rig.rewards.grants.empty());
    EXPECT_FALSE(rig.vehicles.IsUnlocked("GatoSubmarine"));

    // The retry goes through: the pipeline grants the vehicle, the extra shards come silently.
    rig.Sdk().Settings().purchaseFailure.reset();
    button.button->onClick.Invoke();
    rig.Step(20);
    EXPECT_TRUE(rig.vehicles.IsUnlocked("GatoSubmarine"));
    // The purchase yields more than one grant and their order is not fixed here, so the loop looks
    // for the silent one. The flag makes the test fail when there is none, since the comparison
    // inside the loop would then never run.
    bool silentShards = false;
    for (const Grant& grant : rig.rewards.grants) {
        if (grant.silent) {
            silentShards = true;
            EXPECT_EQ(Rewards(grant),
                      (std::vector<std::string>{"Shard GatoSubmarine 30", "Shard VIISubmarine 5"}));
        }
    }
    EXPECT_TRUE(silentShards);
    EXPECT_FALSE(button.Interactable()) << "bought: it stays off";
    EXPECT_TRUE(Shown(panel->_upgradeSection.Get()));
    EXPECT_FALSE(Shown(panel->_iapPurchaseSection.Get()));
}

// The store section lists the bundle's currencies, and only for a vehicle
// with display-only rewards.
TEST(ArmoryShardedPurchasePanel, TheStoreSectionListsTheBundlesCurrenciesOnlyForAVehicleWithDisplayOnlyRewards) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryShardedPurchasePanel* panel = rig.OpenPurchase("GatoSubmarine");
    ASSERT_NE(panel, nullptr);
    IapPurchaseSection& store = *panel->_iapPurchaseSection;
    const IapPurchaseButton::ProductPtr product = store._purchaseButton->productConfig;
    ASSERT_TRUE(product);
    // Same product both times, only the flag differs. True comes first, so the second pass also
    // proves that a list already on show is hidden again.
    for (bool displayOnly : {true, false}) {
        SCOPED_TRACE(displayOnly);
        // The recorder keeps adding, so without this the filling of the first pass would still be
        // there when the second expects none.
        rig.bundleList.fillings.clear();
        store.Initialize(product, Online::PurchasePlacement(Online::PurchaseRequestSource::Armory, ""), displayOnly, {});
        EXPECT_EQ(store._bundleList->activeSelf(), displayOnly);
        if (displayOnly) {
            // The outer list has one element per filling: this asks for exactly one filling,
            // holding exactly one reward.
            EXPECT_EQ(rig.bundleList.fillings,
                      (std::vector<std::vector<std::string>>{{"Currency GoldHammers 100"}}))
                << "the vehicle is left out";
        } else {
            EXPECT_TRUE(rig.bundleList.fillings.empty());
        }
    }
}

TEST(ArmoryShardedPurchasePanel, AVehicleWithoutOffersShowsNeitherPurchaseSection) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // The cruiser has no store product and no purchase configuration.
    ArmoryShardedPurchasePanel* panel = rig.OpenPurchase("HipperCruiser");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel->_iapPurchaseSection.Get()));
    EXPECT_FALSE(Shown(panel->_shardedPurchaseSection.Get()));
    // The vehicle is still locked, so the upgrade section does not step in for the missing offers.
    EXPECT_FALSE(Shown(panel->_upgradeSection.Get()));
    // An id without blueprint leaves the panel as it was.
    panel->Initialize("Dinghy");
    EXPECT_EQ(panel->CurrentVehicleId(), "HipperCruiser");
}

// Buys four levels in a row: points, shards, points made free, shards. The bar shows the stored
// level plus one, capped at the last: nothing stored reads 1/4, stored 1 reads 2/4, stored 4 still
// reads 4/4.
TEST(VehicleUpgradeSection, BuysLevelByLevelInPointsOrShardsUpToTheLast) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // Never raised: the vehicle has no stored level yet.
    ArmoryShardedPurchasePanel* panel = rig.OpenPurchase("VIISubmarine");
    ASSERT_NE(panel, nullptr);
    VehicleUpgradeSection& section = *panel->_upgradeSection;
    ShardedPurchaseButton& shardButton = *section._shardedPurchaseButton;
    Core::UI::PurchaseButtonCurrency& pointsButton = *section._purchaseButtonCurrency;
    // Reads the label anew at each call, so one lambda serves every stage of the test.
    auto bar = [&section] { return section._progressView->progressTMP->text(); };
    ASSERT_TRUE(Shown(&section));
    EXPECT_EQ(bar(), "1/4");
    EXPECT_EQ(panel->_vesselLevelView->_levelLabel->text(), "1");
    // One star for each of the two sharded levels bought below; none of them is lit yet.
    EXPECT_EQ(panel->_vesselQualityView->StarCount(), 2u);
    // UpgradeButton follows the button in use: the points button here, the shard button once the
    // next level is a sharded one.
    EXPECT_EQ(panel->UpgradeButton(), pointsButton.GetComponent<engine::RectTransform>());

    // Too few points: nothing changes.
    rig.Points(100);
    pointsButton.OnClick();
    EXPECT_EQ(bar(), "1/4");
    EXPECT_TRUE(rig.upgrades.added.empty());

    // Level 1 in points: the counts go to each upgrade type that has one.
    rig.Points(600);
    pointsButton.OnClick();
    // Upgrade type 1, raised by a later level below, is absent because this level has no count for
    // it.
    EXPECT_EQ(rig.upgrades.added, (std::vector<std::string>{"VIISubmarine 2 +1 at 500", "VIISubmarine 3 +2 at 500"}));
    EXPECT_EQ(rig.progress.GetVehicleLevel("VIISubmarine"), 1u);
    // A level paid in points leaves the quality level alone; only the sharded ones raise it.
    EXPECT_EQ(rig.progress.GetVehicleQualityLevel("VIISubmarine"), 0u);
    EXPECT_EQ(bar(), "2/4");
    EXPECT_EQ(panel->_vesselLevelView->_levelLabel->text(), "2");

    // Level 2 is sharded: the shard button, which also adds a star.
    EXPECT_TRUE(Shown(&shardButton));
    EXPECT_FALSE(Shown(&pointsButton));
    EXPECT_EQ(panel->UpgradeButton(), shardButton.GetComponent<engine::RectTransform>());
    // The bare cost, without the balance that showExistingAmount puts before it in the last test.
    EXPECT_EQ(shardButton.costTMP->text(), "10");
    rig.shards.Add("VIISubmarine", 10, Where);
    // Drops the two entries of the first level, which would otherwise count towards the three
    // expected here.
    rig.upgrades.added.clear();
    shardButton.button->onClick.Invoke();
    // Exactly the cost was added, so a balance equal to the price is enough to buy.
    EXPECT_EQ(rig.shards.GetShardBalance("VIISubmarine"), 0);
    EXPECT_EQ(rig.upgrades.added.size(), 3u);
    EXPECT_EQ(rig.progress.GetVehicleLevel("VIISubmarine"), 2u);
    EXPECT_EQ(rig.progress.GetVehicleQualityLevel("VIISubmarine"), 1u);
    EXPECT_EQ(LitStars(*panel->_vesselQualityView), 1);
    EXPECT_EQ(bar(), "3/4");

    // A free level: nothing is paid, the configured levels are still added.
    panel->MakeUpgradeFree();
    EXPECT_EQ(pointsButton.Price(), 0);
    rig.Points(0);
    rig.upgrades.added.clear();
    pointsButton.OnClick();
    // The record still carries 800 although the button asked for 0.
    EXPECT_EQ(rig.upgrades.added, (std::vector<std::string>{"VIISubmarine 1 +1 at 800"}));
    EXPECT_EQ(rig.progress.GetVehicleLevel("VIISubmarine"), 3u);

    // The last level: both buttons go and the bar is full.
    rig.shards.Add("VIISubmarine", 20, Where);
    shardButton.button->onClick.Invoke();
    EXPECT_EQ(rig.progress.GetVehicleLevel("VIISubmarine"), 4u);
    EXPECT_EQ(rig.progress.GetVehicleQualityLevel("VIISubmarine"), 2u);
    EXPECT_EQ(bar(), "4/4");
    EXPECT_FALSE(Shown(&shardButton));
    EXPECT_FALSE(Shown(&pointsButton));
    // One play for each of the four levels bought; the press with too few points played none.
    EXPECT_EQ(section.UpgradeVfxPlays(), 4);
}

// Sets up the recruit button by hand, first with a cost and then with a cost of 0, without going
// through the panel's own configuration.
TEST(ShardedPurchaseButton, ShowsTheBalanceBeforeTheCostAndAFreeLookThatPaysNothing) {
    ShardedArmoryRig rig;
    ASSERT_TRUE(rig.started);
    rig.shards.Add("GatoSubmarine", 3, Where);
    ArmoryShardedPurchasePanel* panel = rig.OpenPurchase("GatoSubmarine");
    ASSERT_NE(panel, nullptr);
    ShardedPurchaseButton& button = *panel->_shardedPurchaseSection->_recruitButton;
    // Set ahead of Initialize, so the label it leads to includes the balance: 3 held against 1500
    // gives "3/1.5K".
    button.showExistingAmount = true;
    button.Initialize("GatoSubmarine", 1500, {});
    EXPECT_EQ(button.costTMP->text(), "3/1.5K");
    EXPECT_TRUE(button.normalStateObject->activeSelf());

    int completed = 0;
    // A marker text: if the free setup left the label alone, "untouched" would still stand there.
    button.costTMP->SetText("untouched");
    button.Initialize("GatoSubmarine", 0, {std::make_shared<Meta::Shop::VehicleReward>("GatoSubmarine", 1)});
    // Assigning replaces any handler set earlier, so the count reflects this button alone.
    button.OnPurchaseComplete = [&completed] { ++completed; };
    EXPECT_TRUE(button.freeStateObject->activeSelf());
    EXPECT_FALSE(button.normalStateObject->activeSelf());
    EXPECT_EQ(button.costTMP->text(), "3/0") << "the balance line still follows the balance";
    button.button->onClick.Invoke();
    // Free means that no shards are taken, while the reward is still granted and completion still
    // reported once.
    EXPECT_EQ(rig.shards.GetShardBalance("GatoSubmarine"), 3);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(rig.rewards.grants.size(), 1u);
}

} // namespace
} // namespace Game::Menus::ArmoryShardedPurchasePanel_test
