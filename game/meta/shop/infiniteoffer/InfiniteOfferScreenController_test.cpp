/*
 * Drives the real controller through a rig that supplies the screen, the store, the scheduler and
 * the player's balances. The fixture tests follow fixed stories over four cards: a full chain, a
 * failed purchase, and the intro with the preview. OfferWalk then mixes such actions at random
 * from fixed seeds. Both compare the balances with an EconomyLedger, which is created before the
 * claims and told of each expected grant, so a missing or doubled reward shows up as a mismatch.
 * Steps and seconds are advanced by hand, which is why the waits between a press and its check
 * matter.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOffersScreen.h"
#include "game/meta/shop/infiniteoffer/testing/OfferScreenRig.h"
#include "game/meta/shop/testing/EconomyLedger.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/tasks/Task.h"

namespace Game::Shop::InfiniteOfferScreenController_test {
namespace {

using Data::CurrencyType;
using Meta::Shop::CardState;

using Steps = std::vector<std::string>;

constexpr const char* StoreBundle = "com.navalgame.goldhammers.small";

void FourCards(testing::OfferConfig& config) { testing::OfferScreenRig::FourCards(config); }

class OfferScreen : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests need not check again
    // that the rig has started. The screen is left closed, so each test can change the saved state
    // before opening it.
    void SetUp() override {
        ASSERT_TRUE(o.rig.started);
        FourCards(o.config);
        o.StartRun();
        o.controller->SetConfig(o.config);
    }
    std::vector<CardState> States() {
        std::vector<CardState> states;
        for (int32_t place = 1; place <= 4; ++place) {
            Meta::Shop::InfiniteOfferCardBase* card = o.Card(place);
            EXPECT_NE(card, nullptr) << "card " << place;
            // A missing card is reported but still fills its slot, so the result keeps four
            // entries and the comparison that follows stays readable.
            states.push_back(card ? card->State() : CardState::Locked);
        }
        return states;
    }
    // How far the card stands from the row's origin: 0 once the view is on it.
    float RowOffsetFrom(int32_t place) {
        InfiniteOffersScreenBase* screen = o.Screen();
        Meta::Shop::InfiniteOfferCardBase* card = o.Card(place);
        if (!screen || !card) {
            // Far outside any tolerance used here, so a missing screen or card fails the check
            // instead of passing as zero.
            return 1e9f;
        }
        return screen->cardsParent->anchoredPosition().x + card->transform()->localPosition().x;
    }
    // Each test has to take its ledger before the first claim, because the checks compare with the
    // starting balances plus the grants entered since.
    Meta::Shop::testing::EconomyLedger Ledger() {
        return Meta::Shop::testing::EconomyLedger(o.rig.currency, o.rig.ammo, o.rig.vehicles, o.rig.purchaseData,
                                                  {"BasicTorpedo"}, o.rig.shards, {});
    }
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> Store() {
        return o.rig.bed.Config()
            .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
            .GetDeserialized()
            .GetByBundleId(StoreBundle);
    }

    testing::OfferScreenRig o;
};

// Cards 1, 2 and 4 are free and card 3 is a store card, so one pass covers a currency grant, a
// grant shown on cards, a purchase and the end of the chain.
TEST_F(OfferScreen, WalksTheChainThroughClaimsAndAPurchaseToItsEndGrantingEachPlaceOnce) {
    Meta::Shop::testing::EconomyLedger ledger = Ledger();
    o.controller->Open(false);
    o.Step(2);
    ASSERT_NE(o.Screen(), nullptr);
    EXPECT_TRUE(o.rig.ui->IsOpen<IInfiniteScreenDefault>());
    EXPECT_EQ(States(), (std::vector<CardState>{CardState::Current, CardState::Locked, CardState::Locked,
                                                CardState::Locked}));
    EXPECT_FALSE(o.offer.PlayIntroAnimation()) << "the intro is spent at the first opening";

    // Two quick taps, and the card's call coming a second time: one grant.
    o.Card(1)->_button->onClick.Invoke();
    o.Card(1)->_button->onClick.Invoke();
    o.Seconds(0.3);
    // By now the saved card can be 2, and a claim may also still be running; either one is enough
    // to refuse card 1.
    o.controller->OnPurchaseButtonClicked(1);
    o.Seconds(3);
    // Entered once for the three calls above; a second grant would leave the balance 3 above the
    // ledger.
    ledger.Currency(CurrencyType::Zeradov, 3);
    EXPECT_TRUE(ledger.Check());
    EXPECT_FALSE(o.rig.CardsOpen()) << "a currency flies to its counter";
    EXPECT_EQ(o.offer.CurrentCard(), 2);
    EXPECT_EQ(States(), (std::vector<CardState>{CardState::Purchased, CardState::Current, CardState::Locked,
                                                CardState::Locked}));

    // A card that is not the current one cannot be claimed.
    o.controller->OnPurchaseButtonClicked(4);
    o.Seconds(1);
    EXPECT_TRUE(ledger.Check());

    o.Press(2);
    o.Step(2);
    EXPECT_TRUE(o.rig.CardsOpen()) << "torpedoes are shown on cards";
    o.rig.CloseCards();
    o.Seconds(3);
    ledger.Ammo("BasicTorpedo", 4);
    EXPECT_TRUE(ledger.Check());
    EXPECT_EQ(o.offer.CurrentCard(), 3);

    // The store card moves on only when its purchase's flow has ended.
    o.Press(3);
    o.Step(6);
    EXPECT_EQ(o.Card(3)->State(), CardState::Purchased);
    EXPECT_EQ(o.Card(4)->State(), CardState::Locked) << "the purchase's cards are still open";
    // The claim is still waiting for the flow's end, so _claiming refuses this press. Closing the
    // cards afterwards is what lets the chain reach card 4.
    o.controller->OnPurchaseButtonClicked(3);
    o.rig.CloseCards();
    o.Seconds(3);
    ledger.Granted(Store()->AllRewards());
    EXPECT_TRUE(ledger.Check()) << "bought once";
    EXPECT_EQ(o.Card(4)->State(), CardState::Current);
    EXPECT_EQ(o.offer.CurrentCard(), 4);

    // The free last card is granted, then the chain ends and the run with it.
    o.Press(4);
    o.Seconds(3);
    ledger.Currency(CurrencyType::UpgradePoints, 1000);
    EXPECT_TRUE(ledger.Check()) << "the last card's rewards";
    EXPECT_EQ(o.chainsCompleted, 1);
    EXPECT_FALSE(o.rig.ui->IsOpen<IInfiniteScreenDefault>());
    EXPECT_FALSE(o.scheduler->IsEventOnGoing(testing::OfferScreenRig::EventId));
    EXPECT_EQ(o.funnel, (Steps{"Offer_open", "Offer_reward_claim", "Offer_reward_claim", "Offer_reward_claim",
                               "Offer_reward_claim", "Offer_chain_completion"}));
    ASSERT_EQ(o.contexts.size(), 6u);
    bool named = false;
    // Entry 0 belongs to the opening and entries 1 to 4 to the claims of cards 1 to 4, so entry 3
    // is the store card's claim.
    for (const auto& [key, value] : o.contexts[3]) {
        named = named || key == "iap_product_id";
    }
    EXPECT_TRUE(named) << "the store card names its product";

    // Nothing claims the ended run's last card again, not even a preview.
    o.controller->Open(true);
    o.Step(2);
    o.Press(4);
    // Even if the saved card still is 4, the scheduler no longer reports the event as ongoing, and
    // the press is dropped before a claim starts.
    o.controller->OnPurchaseButtonClicked(4);
    o.Seconds(3);
    EXPECT_TRUE(ledger.Check());
    EXPECT_EQ(o.chainsCompleted, 1);
}

TEST_F(OfferScreen, AFailedPurchaseLeavesTheCardCurrentToBeTriedAgain) {
    // Set before Open, which reads the saved card while building the screen; the first two cards
    // then show as purchased without having been claimed here.
    o.offer.SetCurrentCard(3);
    Meta::Shop::testing::EconomyLedger ledger = Ledger();
    o.controller->Open(false);
    o.Step(2);
    EXPECT_EQ(States(), (std::vector<CardState>{CardState::Purchased, CardState::Purchased, CardState::Current,
                                                CardState::Locked}))
        << "the states follow the saved card";
    o.rig.Sdk().Settings().purchaseFailure = backends::PellanPurchaseFailureReason::UserCancelled;
    // Has to exist before the press, or the error logged during the claim would be missed.
    kit::LogCapture log;
    o.Press(3);
    o.Step(6);
    o.rig.CloseCards();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Purchase failed"));
    EXPECT_TRUE(ledger.Check());
    EXPECT_EQ(o.Card(3)->State(), CardState::Current);
    EXPECT_TRUE(o.Card(3)->_button->IsInteractable());
    EXPECT_EQ(o.offer.CurrentCard(), 3);

    // Without this the second attempt would be cancelled as well. That attempt also shows that the
    // failed claim released _claiming.
    o.rig.Sdk().Settings().purchaseFailure.reset();
    o.Press(3);
    o.Step(6);
    o.rig.CloseCards();
    o.Seconds(1);
    ledger.Granted(Store()->AllRewards());
    EXPECT_TRUE(ledger.Check());
    EXPECT_EQ(o.offer.CurrentCard(), 4);
}

// Position 1 of the scroll is the far end of the row and 0 its start. The waits sit on either side
// of each expected change, so altering the delays in the screen means altering them here too.
TEST_F(OfferScreen, TheIntroPlaysOnceAndThePreviewRestsOnTheFarEndBeforeReturning) {
    o.controller->Open(false);
    o.Step(2);
    engine::ScrollRect* scroll = o.Screen()->scrollView.Get();
    ASSERT_NE(scroll, nullptr);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 0.01f) << "a new run opens on the far end";
    o.Seconds(0.8);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 0.01f) << "the peek waits a second";
    o.Seconds(2.5);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 0.01f) << "then glides back to card 1";

    o.rig.ui->Close<IInfiniteScreenDefault>();
    o.Step(5);
    o.controller->Open(false);
    o.Step(2);
    // Fetched anew after each opening, because the pointer taken before belongs to the closed
    // screen.
    scroll = o.Screen()->scrollView.Get();
    EXPECT_NEAR(RowOffsetFrom(1), 0.0f, 1.0f) << "no second intro: the row stands on the current card";

    o.rig.ui->Close<IInfiniteScreenDefault>();
    o.Step(5);
    o.offer.SetPlayIntroAnimation(true);
    o.controller->Open(true);
    // Checked without a step in between: Open clears the flag itself, not in a later frame.
    EXPECT_FALSE(o.offer.PlayIntroAnimation()) << "a preview spends the intro too";
    kit::Task<> finale = o.controller->PlayFinalRewardSequence();
    scroll = o.Screen()->scrollView.Get();
    o.Seconds(1.2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 0.01f) << "the far end after a second";
    o.Seconds(4.5);
    // 1.2 and 4.5 seconds make 5.7, just short of the one-second move plus the five-second rest.
    // Two more give 7.7, enough for the rest to end at about 6 and for the one-second return to
    // finish.
    EXPECT_FALSE(finale.IsCompleted()) << "it rests there five seconds";
    o.Seconds(2);
    EXPECT_TRUE(finale.IsCompletedSuccessfully());
    EXPECT_NEAR(RowOffsetFrom(1), 0.0f, 1.0f) << "back on the current card";
}

// Seeded walks through runs of the chain, kept on the economy's books: the
// current card claimed with one to three quick taps, a locked card asked
// for, a store purchase that fails, the screen reopened normally or as a
// preview, and a new run starting midway. After every step each balance is
// its start plus the grants of the places claimed, each place once per run.
class OfferWalk {
public:
    // The members are built before this body runs, so the ledger has its starting balances before
    // the run starts and the screen opens.
    explicit OfferWalk(int32_t seed) : _random(seed) {
        FourCards(o.config);
        o.StartRun();
        o.controller->SetConfig(o.config);
        o.controller->Open(false);
        o.Step(2);
    }

    void Run(int steps) {
        for (int step = 0; step < steps; ++step) {
            std::string what;
            // The draw is 0 to 5, and two of the six values claim the current card, so the walk
            // moves forward often enough to reach the chain's end.
            switch (_random.Next(0, 6)) {
            case 0:
            case 1:
                what = ClaimCurrent();
                break;
            case 2:
                what = AskForALockedCard();
                break;
            case 3:
                what = FailAPurchase();
                break;
            case 4:
                what = Reopen(_random.Next(0, 2) == 0);
                break;
            default:
                what = NewRun();
                break;
            }
            // ASSERT leaves Run at the first mismatch, so the message names the step that caused
            // it and not a later one. The action helpers return a text for this message, and
            // ASSERT could not be used in them, as it needs a void function.
            ASSERT_TRUE(_ledger.Check()) << "step " << step << ": " << what;
            ASSERT_FALSE(o.rig.CardsOpen() || o.rig.PopupOpen()) << "step " << step << ": " << what;
            ASSERT_EQ(o.chainsCompleted, _chains) << "step " << step << ": " << what;
        }
    }

    int Chains() const { return _chains; }

    // Declared ahead of _ledger, whose initializer reads the rig; members are built in declaration
    // order.
    testing::OfferScreenRig o;

private:
    // Places count from 1 and the vector from 0, so saved card 3 is products[2].
    const testing::OfferConfig::Product& Current() { return o.config.products[o.offer.CurrentCard() - 1]; }
    void EnsureOpen() {
        if (!o.Screen()) {
            o.controller->Open(false);
            o.Step(2);
        }
    }
    // Six steps let a purchase answer and its cards open, closing them ends the flow, and three
    // seconds let the grant and the move to the next card finish.
    void Settle() {
        o.Step(6);
        o.rig.CloseCards();
        o.Seconds(3);
    }

    std::string ClaimCurrent() {
        EnsureOpen();
        // Refers into the configuration, so it still names the claimed card after Settle, when the
        // saved card has moved on. Calling Current again there would give the next card.
        const testing::OfferConfig::Product& product = Current();
        const int taps = _random.Next(1, 4);
        Meta::Shop::InfiniteOfferCardBase* card = o.Card(product.Place);
        if (!card) {
            return "no card to claim";
        }
        for (int tap = 0; tap < taps; ++tap) {
            card->_button->onClick.Invoke();
        }
        o.Seconds(0.3);
        // Booked once whatever the number of taps. A free card's rewards come from its product, a
        // store card's from the store configuration, the same sources that Claim reads.
        if (product.PriceType == Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType::Free) {
            _ledger.Granted(product.GetRewards());
        } else {
            _ledger.Granted(o.rig.bed.Config()
                                .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
                                .GetDeserialized()
                                .GetByBundleId(product.BundleId)
                                ->AllRewards());
        }
        Settle();
        const bool last = product.Place == o.config.products.back().Place;
        if (last) {
            ++_chains;
            // The next run, once the chain is done.
            o.StartRun();
        }
        return "card " + std::to_string(product.Place) + " claimed with " + std::to_string(taps) + " taps" +
               (last ? ", the chain's end" : "");
    }

    std::string AskForALockedCard() {
        EnsureOpen();
        // One or two places ahead. From card 4 this gives 5 or 6, which do not exist; they are
        // refused in the same way, since neither is the saved card.
        const int32_t locked = o.offer.CurrentCard() + _random.Next(1, 3);
        o.controller->OnPurchaseButtonClicked(locked);
        Settle();
        return "locked card " + std::to_string(locked) + " asked for";
    }

    std::string FailAPurchase() {
        EnsureOpen();
        // On a free card the failure setting would have nothing to act on and the press would be a
        // real claim that the ledger does not know of.
        if (Current().PriceType != Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType::Iap) {
            return "no store card to fail";
        }
        o.rig.Sdk().Settings().purchaseFailure = backends::PellanPurchaseFailureReason::UserCancelled;
        o.Press(Current().Place);
        Settle();
        // Cleared after Settle, once the purchase has answered, so that purchases in later steps
        // succeed.
        o.rig.Sdk().Settings().purchaseFailure.reset();
        return "a cancelled purchase";
    }

    std::string Reopen(bool preview) {
        if (o.Screen()) {
            o.rig.ui->Close<IInfiniteScreenDefault>();
            // Gives the closing screen a few frames to go before a new one opens.
            o.Step(5);
        }
        o.controller->Open(preview);
        o.Step(2);
        return preview ? "reopened as a preview" : "reopened";
    }

    // Drops the run wherever it stands. _chains is left alone, so a completion signal caused by a
    // restart would fail the check in Run.
    std::string NewRun() {
        o.StartRun();
        Reopen(false);
        return "a new run midway";
    }

    kit::SeededRandom _random;
    Meta::Shop::testing::EconomyLedger _ledger{o.rig.currency, o.rig.ammo,   o.rig.vehicles, o.rig.purchaseData,
                                               {"BasicTorpedo"}, o.rig.shards, {}};
    int _chains = 0;
};

// Three seeds of 40 steps make 120 actions that repeat exactly, so a failure can be replayed from
// its traced seed. Chains are summed over the seeds because a single walk may keep restarting
// before its last card.
TEST(OfferWalk, EveryClaimAndPurchaseOfTheChainIsOnTheBooksOnce) {
    int chains = 0;
    for (int32_t seed : {1, 7, 42}) {
        SCOPED_TRACE(seed);
        OfferWalk walk(seed);
        ASSERT_TRUE(walk.o.rig.started);
        walk.Run(40);
        chains += walk.Chains();
    }
    EXPECT_GT(chains, 0) << "the walks reach the chain's end";
}

} // namespace
} // namespace Game::Shop::InfiniteOfferScreenController_test
