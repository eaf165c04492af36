/*
 * Runs reward grants from start to finish in a RewardRig, which supplies the balances, the screens
 * and the event names in the order they were recorded. A test builds its list from combined ids,
 * starts a grant and keeps the task, steps the rig until the presentation is up, and compares
 * balances and names. Closing the cards lets the task finish, and the remaining names follow.
 * Where errors are expected, a log capture is set up ahead of the call that logs them.
 */
#include "game/meta/shop/RewardManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/meta/shop/rewardcards/RewardCardsView.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"
#include "game/meta/shop/RandomRewardHandler.h"
#include "game/meta/shop/RewardUtil.h"
#include "game/meta/shop/rewardables/ShardRewardable.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::RewardManager_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Rig = testing::RewardRig;
using Names = std::vector<std::string>;

// Goes through RewardUtil, so an id of an unknown kind throws here, before the manager is called.
// Amounts are passed on as given, which lets a case hand over 0.
IRewardManager::RewardList Rewards(std::initializer_list<std::pair<const char*, int32_t>> ids) {
    IRewardManager::RewardList list;
    for (const auto& [id, amount] : ids) {
        list.push_back(RewardUtil::GetInstanceWith(id, amount));
    }
    return list;
}

// The cast is needed because Properties is read from the concrete view, not from IRewardCardsView.
// The result is null when there is no such view or it has no properties. It points into the
// properties of the view now open, so fetch it again once that presentation has closed.
const RewardCardList* ShownCards(Rig& rig) {
    auto* view = dynamic_cast<RewardCardsView*>(rig.ui->GetScreen<IRewardCardsView>());
    return view && view->Properties ? &view->Properties->Rewards : nullptr;
}

// Each list is granted at once, presented, and only when the presentation has
// closed is the vehicle announced and are the icons sent.
TEST(RewardManager, GrantsBeforeThePresentationAndSendsIconsAfterItCloses) {
    // One grant, with the recorded names split at the moment of closing: beforeClose holds what
    // happens up to the wait, afterClose what follows it. When nothing opens there is no wait, so
    // everything belongs in beforeClose.
    struct Case {
        const char* what;
        IRewardManager::RewardList rewards;
        Placement placement;
        // -1: no cards view.
        int cards;
        bool popup;
        Names beforeClose;
        Names afterClose;
    };
    // The vehicle announcement shows the split best: two vehicles have no card, so "vehicle Alpha"
    // comes before the close, while a single vehicle has one and is announced after it. With two
    // vehicles, the first in the list is the one named.
    const Case cases[] = {
        {"a currency pack bought in the store",
         Rewards({{"Currency-GoldHammers", 1000}}),
         Placement::iap,
         1,
         false,
         {"will send Currency GoldHammers", "currency Currency GoldHammers 1000"},
         {"send Currency GoldHammers"}},
        {"nothing worth a card, not from the store: nothing opens",
         Rewards({{"Other-AdditionalTorpedoes", 1}}),
         Placement::shop,
         -1,
         false,
         {},
         {}},
        {"the same from the store: the purchase-success popup",
         Rewards({{"Other-AdditionalTorpedoes", 1}}),
         Placement::iap,
         -1,
         true,
         {},
         {}},
        {"two vehicles: both unlocked, no card, one announcement",
         Rewards({{"Submarine-Alpha", 1}, {"Submarine-Bravo", 1}}),
         Placement::shop,
         -1,
         false,
         {"vehicle Alpha"},
         {}},
        {"one vehicle carries the other rewards on its card",
         Rewards({{"Currency-GoldHammers", 10}, {"Submarine-Alpha", 1}, {"Currency-Zeradov", 5}}),
         Placement::shop,
         1,
         false,
         {"will send Currency GoldHammers", "will send Currency Zeradov", "currency Currency GoldHammers 10",
          "currency Currency Zeradov 5"},
         {"vehicle Alpha", "send Currency GoldHammers", "send Currency Zeradov"}},
        {"equal rewards without a random one stay apart",
         Rewards({{"Currency-GoldHammers", 50}, {"Currency-GoldHammers", 30}}),
         Placement::shop,
         2,
         false,
         {"will send Currency GoldHammers", "will send Currency GoldHammers", "currency Currency GoldHammers 50",
          "currency Currency GoldHammers 30"},
         {"send Currency GoldHammers", "send Currency GoldHammers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        ASSERT_TRUE(rig.started);
        kit::Task<> grant = rig.rewards->SaveRewardsWithCardView(c.rewards, AnalyticsPlacement(c.placement), true,
                                                                 true, true);
        rig.Step(3);
        EXPECT_EQ(rig.Names(), c.beforeClose);
        EXPECT_EQ(rig.CardsOpen(), c.cards >= 0);
        EXPECT_EQ(rig.PopupOpen(), c.popup);
        if (c.cards >= 0) {
            const RewardCardList* shown = ShownCards(rig);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(static_cast<int>(shown->size()), c.cards);
        }
        // With neither cards nor popup there is nothing to wait for, so the grant has to be
        // finished already; otherwise it must still be waiting.
        EXPECT_EQ(grant.IsCompleted(), c.cards < 0 && !c.popup);
        rig.events.clear();
        // Called in every case, so it also has to end the popup's wait and do no harm when nothing
        // is open.
        rig.CloseCards();
        EXPECT_TRUE(grant.IsCompleted());
        EXPECT_EQ(rig.Names(), c.afterClose);
    }
}

// The vehicle stands second among four rewards, yet it must head the single card with the other
// three attached. A later list of two vehicles gets no card, but that must not cost either vehicle
// its unlocking.
TEST(RewardManager, AVehicleCardCarriesTheOthersAndBothVehiclesAreUnlocked) {
    Rig rig;
    ASSERT_TRUE(rig.started);
    kit::Task<> grant = rig.rewards->SaveRewardsWithCardView(
        Rewards({{"Currency-GoldHammers", 1}, {"Submarine-Alpha", 1}, {"Currency-Zeradov", 2}, {"Currency-Key", 3}}),
        AnalyticsPlacement(Placement::shop), true, false, true);
    rig.Step(2);
    const RewardCardList* shown = ShownCards(rig);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->front().first->RewardIdentifier(), RewardIdentifier(RewardType::Submarine, "Alpha"));
    ASSERT_TRUE(shown->front().second.has_value());
    ASSERT_EQ(shown->front().second->size(), 3u);
    // Taking the vehicle out of the list leaves GoldHammers, Zeradov and Key, so index 2 is the
    // last of them.
    EXPECT_EQ((*shown->front().second)[2]->RewardIdentifier(), RewardIdentifier(CurrencyType::Key));
    rig.CloseCards();

    // No card and, for the shop placement, no popup: the task is complete on return, without a
    // single step of the rig.
    kit::Task<> two = rig.rewards->SaveRewardsWithCardView(Rewards({{"Submarine-Bravo", 1}, {"Submarine-Charlie", 1}}),
                                                           AnalyticsPlacement(Placement::shop), true, false, true);
    EXPECT_TRUE(two.IsCompleted());
    for (const char* vehicle : {"Alpha", "Bravo", "Charlie"}) {
        EXPECT_TRUE(rig.vehicles.IsUnlocked(vehicle)) << vehicle;
    }
}

// The fault: presentations were not serialised, and a view that refused to
// open never closed, so the flow waited for ever.
TEST(RewardManager, PresentationsTakeTurnsAndARefusedOneEndsAtOnce) {
    Rig rig;
    ASSERT_TRUE(rig.started);
    const AnalyticsPlacement shop(Placement::shop);
    kit::Task<> first = rig.rewards->SaveRewardsWithCardView(Rewards({{"Currency-GoldHammers", 5}}), shop, true, true, true);
    kit::Task<> second = rig.rewards->SaveRewardsWithCardView(Rewards({{"Currency-Zeradov", 7}}), shop, true, true, true);
    rig.Step(3);
    // Both granted at once; only the first one's cards are up.
    EXPECT_EQ(rig.currency.GoldHammers(), 5);
    EXPECT_EQ(rig.currency.Zeradov(), 7);
    const RewardCardList* shown = ShownCards(rig);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->front().first->RewardIdentifier(), RewardIdentifier(CurrencyType::GoldHammers));
    // The presentation on screen counts as well as the one waiting: two tickets are given out and
    // neither is finished, so 2 - 0 = 2.
    EXPECT_EQ(rig.rewards->PendingPresentations(), 2);
    rig.CloseCards();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    // The second list is on screen straight after the close, with no step made here in between.
    // The earlier pointer belonged to the first one's properties, so it is fetched anew.
    shown = ShownCards(rig);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->front().first->RewardIdentifier(), RewardIdentifier(CurrencyType::Zeradov));
    rig.CloseCards();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(rig.rewards->PendingPresentations(), 0);

    // Somebody else's cards are up: ours cannot open, and the grant ends.
    rig.ui->Open<IRewardCardsView>(std::make_shared<RewardCardsViewProperties>());
    rig.Step();
    kit::LogCapture log;
    kit::Task<> refused = rig.rewards->SaveRewardsWithCardView(Rewards({{"Currency-Key", 1}}), shop, true, true, true);
    rig.Step(2);
    // The other view is still open at this point, so completion shows that the flow did not wait
    // for it to close.
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::Key), 1);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the reward presentation could not open"));
}

// The fault: a reward of a non-positive amount lowered the balance, and the
// silent grant stored random rewards it should have drawn.
TEST(RewardManager, RefusesWhatCannotBeGrantedAndGrantsTheRest) {
    struct Case {
        const char* what;
        IRewardManager::RewardList rewards;
        const char* logged;
    };
    // Added to the starting 100, this would leave 50, which the check for an unchanged 100 would
    // notice.
    auto negative = std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, -50);
    const Case cases[] = {
        {"a negative currency amount", {negative}, "is not valid and is not granted"},
        {"no ammunition at all", Rewards({{"Ammo-BasicTorpedo", 0}}), "is not valid and is not granted"},
        {"rank points have no balance", Rewards({{"Currency-RankPoints", 10}}), "could not be saved"},
        {"a loot box is opened, never stored", Rewards({{"LootBox-Small", 1}}), "Trying to save LootBoxReward"},
        {"a shard without an id", Rewards({{"Shard-", 3}}), "is not valid and is not granted"},
        {"no shards at all", Rewards({{"Shard-Yamato", 0}}), "is not valid and is not granted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        ASSERT_TRUE(rig.started);
        rig.currency.Add(CurrencyType::GoldHammers, 100, AnalyticsPlacement(Placement::shop));
        IRewardManager::RewardList list = c.rewards;
        // A good reward after the bad one: its 4 reach the balance only if the loop goes on past
        // the refusal.
        list.push_back(RewardUtil::GetInstanceWith("Currency-Zeradov", 4));
        kit::LogCapture log;
        // A refused reward does not make the call fail: the result is still true, unlike that of a
        // failed draw.
        EXPECT_TRUE(rig.rewards->SaveRewardsSilently(list, AnalyticsPlacement(Placement::shop)));
        EXPECT_EQ(rig.currency.GoldHammers(), 100);
        EXPECT_EQ(rig.currency.Zeradov(), 4);
        EXPECT_EQ(rig.ammo.GetInventoryFor("BasicTorpedo"), 0);
        EXPECT_TRUE(rig.purchaseData.NonConsumables().empty());
        EXPECT_EQ(rig.shards.Shards().Count(), 0u);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.logged));
    }
}

// Random rewards are drawn before anything is written: a draw that cannot be
// made (a table with nothing to draw, an amount beyond 32 bits) fails the
// whole grant, silent or with cards; one that can is merged with the rest.
TEST(RewardManager, DrawnRewardsMergeAndADrawThatCannotGiveFailsWhole) {
    Rig rig;
    ASSERT_TRUE(rig.started);
    Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData tables;
    tables.RewardIds = {"Currency-GoldHammers", "Currency-Key"};
    // The drawn amount is the reward's amount times the multiplier: 2 of "keys" ask for 2 * 2^30 =
    // 2147483648, one more than an int32_t holds.
    tables.Multipliers = {10, 1 << 30};
    // The numbers of a draw line up with RewardIds by position, so "hammers" can give only
    // GoldHammers and "keys" only Key, while "nothing" has no number above zero.
    tables.DrawConfigs = {{"hammers", {1, 0}}, {"nothing", {0, 0}}, {"keys", {0, 1}}};
    rig.randomRewards->UseConfigData(tables);
    const AnalyticsPlacement shop(Placement::shop);

    const char* failing[][2] = {{"Random-nothing", "has nothing to draw"}, {"Random-keys", "beyond a 32-bit amount"}};
    for (const auto& [draw, why] : failing) {
        SCOPED_TRACE(draw);
        // The draw stands last, behind two ordinary rewards, so a grant that wrote as it went
        // along would leave 9 GoldHammers and 2 shards behind.
        const IRewardManager::RewardList list = Rewards({{"Currency-GoldHammers", 9}, {"Shard-Yamato", 2}, {draw, 2}});
        kit::LogCapture log;
        EXPECT_FALSE(rig.rewards->SaveRewardsSilently(list, shop));
        kit::Task<> carded = rig.rewards->SaveRewardsWithCardView(list, shop, true, true, true);
        rig.Step(2);
        EXPECT_TRUE(carded.IsCompleted());
        EXPECT_FALSE(carded.IsCompletedSuccessfully());
        EXPECT_EQ(rig.currency.GoldHammers(), 0);
        EXPECT_EQ(rig.shards.GetShardBalance("Yamato"), 0);
        EXPECT_TRUE(rig.purchaseData.NonConsumables().empty());
        EXPECT_TRUE(rig.Names().empty());
        EXPECT_EQ(log.CountContaining(why), 2u) << "once for each grant";
    }

    EXPECT_TRUE(rig.rewards->SaveRewardsSilently(
        Rewards({{"Currency-GoldHammers", 9}, {"Random-hammers", 1}, {"Random-hammers", 2}}), shop));
    // 9 + 1 * 10 + 2 * 10 = 39: both draws give GoldHammers, which merge with the plain reward.
    EXPECT_EQ(rig.currency.GoldHammers(), 39);
    EXPECT_EQ(rig.Names(), (Names{"currency Currency GoldHammers 39"})) << "one merged reward";
}

// Shards go into their balance; their look gets a card of its own and no
// flying icons.
TEST(RewardManager, ShardsAreGrantedIntoTheirBalances) {
    // Whether a reward gets a card is up to its rewardable, so the rig needs one whose Identifier
    // matches the shard id in the list.
    auto look = std::make_shared<ShardRewardable>();
    look->Identifier = "Yamato";
    Rig rig({look});
    ASSERT_TRUE(rig.started);
    kit::Task<> grant = rig.rewards->SaveRewardsWithCardView(Rewards({{"Shard-Yamato", 3}, {"Currency-Key", 1}}),
                                                             AnalyticsPlacement(Placement::shop), true, true, true);
    rig.Step(2);
    EXPECT_EQ(rig.shards.GetShardBalance("Yamato"), 3);
    const RewardCardList* shown = ShownCards(rig);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->size(), 2u);
    EXPECT_EQ(shown->front().first->RewardIdentifier(), RewardIdentifier(RewardType::Shard, "Yamato"));
    rig.CloseCards();
    EXPECT_TRUE(grant.IsCompleted());
    // Icons are announced for the whole list first, then the rewards are written in list order,
    // and the sending waits for the close.
    EXPECT_EQ(rig.Names(), (Names{"will send Currency Key", "shard Yamato 3", "currency Currency Key 1",
                                  "send Currency Key"}));
}

// Ammunition gets a card only while its configuration enables it.
TEST(RewardManager, AmmunitionGetsACardOnlyWhenEnabled) {
    // Both kinds have a blueprint in the rig, so the difference in cards below cannot come from a
    // missing rewardable.
    Rig rig({std::make_shared<Weapons::AmmoBlueprint>("BasicTorpedo"),
             std::make_shared<Weapons::AmmoBlueprint>("UnlistedTorpedo")});
    ASSERT_TRUE(rig.started);
    // Neither configured nor held: no card.
    EXPECT_TRUE(rig.rewards->GetCardRewards(Rewards({{"Ammo-UnlistedTorpedo", 2}})).empty());
    EXPECT_EQ(rig.rewards->GetCardRewards(Rewards({{"Ammo-BasicTorpedo", 2}})).size(), 1u);
    kit::Task<> grant = rig.rewards->SaveRewardsWithCardView(
        Rewards({{"Ammo-UnlistedTorpedo", 2}, {"Ammo-BasicTorpedo", 3}}), AnalyticsPlacement(Placement::shop), true,
        true, true);
    rig.Step(2);
    const RewardCardList* shown = ShownCards(rig);
    ASSERT_NE(shown, nullptr);
    // Granted all the same; only the enabled one has a card.
    EXPECT_EQ(rig.ammo.GetInventoryFor("UnlistedTorpedo"), 2);
    EXPECT_EQ(rig.ammo.GetInventoryFor("BasicTorpedo"), 3);
    // UnlistedTorpedo is held by now, 2 of it, and still has no card in this presentation.
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->front().first->RewardIdentifier(), RewardIdentifier(RewardType::Ammo, "BasicTorpedo"));
    rig.CloseCards();
}

// The same two rewards are granted twice, and the record must hold 2 entries rather than 4. The
// second half shows a list that is not granted: its icons are announced and sent, but no currency
// name appears between them and the balance stays 0.
TEST(RewardManager, OwnedRewardsAreRecordedOnceAndShownRewardsAreNotGranted) {
    Rig rig;
    ASSERT_TRUE(rig.started);
    const AnalyticsPlacement shop(Placement::shop);
    rig.rewards->SaveRewardsSilently(Rewards({{"Other-AdditionalTorpedoes", 1}, {"CalendarPass-season", 1}}), shop);
    rig.rewards->SaveRewardsSilently(Rewards({{"Other-AdditionalTorpedoes", 1}, {"CalendarPass-season", 1}}), shop);
    EXPECT_EQ(rig.purchaseData.NonConsumables().size(), 2u);

    kit::Task<> shown = rig.rewards->ShowRewardsWithCardView(Rewards({{"Currency-GoldHammers", 10}}), true, true, true);
    rig.Step(2);
    EXPECT_TRUE(rig.CardsOpen());
    rig.CloseCards();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(rig.currency.GoldHammers(), 0);
    EXPECT_EQ(rig.Names(), (Names{"will send Currency GoldHammers", "send Currency GoldHammers"}));
}

} // namespace
} // namespace Game::Meta::Shop::RewardManager_test
