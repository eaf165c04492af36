/*
 * Checks the resupply popup on two levels. The static functions for choice, layout and shortfall
 * run against tables of plain numbers, while the fixture plays whole requests through a rig with a
 * local store, stepping it forward and reading balances, cards and answers. Those flow tests start
 * from a balance of 0 gold hammers, which the expected amounts rely on. The last test owns its
 * rig, so that it can destroy it in the middle of the wait for icons.
 */
#include "game/meta/shop/CurrencyResupplyScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIFrame.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/menus/currency/CurrencyUIPanel.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "game/meta/shop/ICurrencyResupplyScreen.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop::CurrencyResupplyScreen_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;

// Product and candidate share one reward object. The id comes from the amount, so two packs of 600
// carry the same id and can be told apart only by their product pointer.
std::vector<CurrencyResupplyScreen::Candidate> Packs(const std::vector<int32_t>& amounts) {
    std::vector<CurrencyResupplyScreen::Candidate> packs;
    for (int32_t amount : amounts) {
        auto reward = std::make_shared<CurrencyReward>(CurrencyType::UpgradePoints, amount);
        auto product =
            std::make_shared<IAPProductConfig>("pack." + std::to_string(amount), IAPProductConfig::RewardList{reward});
        packs.push_back({product, reward});
    }
    return packs;
}

// Reduces the candidates to their amounts, in order, so that a whole choice compares with one
// expected list.
std::vector<int32_t> Amounts(const std::vector<CurrencyResupplyScreen::Candidate>& chosen) {
    std::vector<int32_t> amounts;
    for (const auto& candidate : chosen) {
        amounts.push_back(candidate.Reward->Amount);
    }
    return amounts;
}

// Each row gives the store's packs, the required amount and the amounts expected back in display
// order. The row with three sufficient packs and the one with four sit on either side of the point
// where the middle packs start to be left out.
TEST(ResupplyChoice, ThePacksShownForARequiredAmount) {
    struct Case {
        const char* name;
        std::vector<int32_t> packs;
        int64_t required;
        std::vector<int32_t> chosen;
    };
    const Case cases[] = {
        {"four sufficient: the two smallest and the largest", {100, 250, 600, 1500, 4000}, 120, {250, 600, 4000}},
        {"none sufficient: the largest", {100, 250, 600, 1500, 4000}, 5000, {4000}},
        {"strictly greater is required", {250, 600}, 250, {600}},
        {"three sufficient: all three", {100, 250, 600, 1500}, 120, {250, 600, 1500}},
        {"unsorted packs are sorted", {1500, 100, 600, 250}, 0, {100, 250, 1500}},
        {"equal amounts keep their order", {600, 600, 100}, 200, {600, 600}},
        {"no pack at all", {}, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chosen = CurrencyResupplyScreen::ChooseProducts(Packs(c.packs), c.required);
        EXPECT_EQ(Amounts(chosen), c.chosen);
    }
    // Among equal amounts the configuration's order holds.
    const auto packs = Packs({600, 600, 100});
    const auto equal = CurrencyResupplyScreen::ChooseProducts(packs, 200);
    ASSERT_EQ(equal.size(), 2u);
    // Compares pointers, because amounts and ids are the same for both packs and would not reveal
    // a swap.
    EXPECT_EQ(equal[0].Product, packs[0].Product);
    EXPECT_EQ(equal[1].Product, packs[1].Product);
}

// Covers each count that ChooseProducts can return, 0 to 3.
TEST(ResupplyChoice, TheCardsForTheNumberOfPacks) {
    using Layout = CurrencyResupplyScreen::Layout;
    struct Case {
        size_t chosen;
        Layout layout;
    };
    // small 1, small 2, large 1, large 2; -1 hidden. The last pack is always
    // on large card 2.
    const Case cases[] = {
        {3, {0, 1, -1, 2}},
        {2, {-1, -1, 0, 1}},
        {1, {-1, -1, -1, 0}},
        {0, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(CurrencyResupplyScreen::LayoutFor(c.chosen), c.layout);
    }
}

// The rows step across the point where the balance meets the price, 499, 500 and 501 against 500,
// and then go to the limits of the types. With a balance of 2^32, the difference cut to 32 bits
// would come out as 500, as if the player owned nothing.
TEST(ResupplyChoice, TheRequiredAmountIsTakenWideAndNeverBelowZero) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int32_t maxPrice = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t price;
        int64_t balance;
        int64_t required;
    };
    const Case cases[] = {
        {500, 499, 1},
        {500, 500, 0},
        {500, 501, 0},
        // A balance past 32 bits: a narrowed difference would be a large
        // positive amount here.
        {500, int64_t{1} << 32, 0},
        {500, max, 0},
        {maxPrice, 0, maxPrice},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " against " + std::to_string(c.balance));
        EXPECT_EQ(CurrencyResupplyScreen::RequiredAmount(c.price, c.balance), c.required);
    }
}

// The resupply flow on the local store, with the shipped gold hammer packs
// (1000 and 6000).
class Resupply : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the rig without
    // checking it again.
    void SetUp() override { ASSERT_TRUE(rig.started); }
    // Fires a spend request as a game menu would and steps twice so that the popup can open. The
    // callback captures the fixture, so an answer that comes much later still lands in the list.
    void Request(int32_t amount) {
        CurrencySpendRequestSignal request(CurrencyType::GoldHammers, amount,
                                           AnalyticsPlacement(Placement::shop, std::nullopt, "resupply"),
                                           [this](bool success) { answered.push_back(success); });
        rig.bus->Fire(request);
        rig.Step(2);
    }
    // Null when the popup is not open. The rig knows the screen by its interface; the cast gives
    // access to the cards and the choice.
    CurrencyResupplyScreen* Screen() {
        ICurrencyResupplyScreen* screen = nullptr;
        return rig.ui->TryGetScreen(screen) ? dynamic_cast<CurrencyResupplyScreen*>(screen) : nullptr;
    }
    // Taps the card, lets the store answer and the reward cards close.
    void Tap(ShopCard& card) {
        card._button->onClick.Invoke();
        rig.Step(6);
        rig.CloseCards();
    }
    bool InputOpen() { return rig.Project().Resolve<Lumarth::UIFramework::UIFrame>().IsInteractable(); }

    testing::RewardRig rig;
    // One entry per answered request; an empty list means that the request is still waiting.
    std::vector<bool> answered;
};

// With 0 hammers and 500 needed, both packs are sufficient and take the two large cards. Buying
// 1000 and paying the request leaves 500.
TEST_F(Resupply, ABoughtPackPaysTheWaitingRequest) {
    Request(500);
    CurrencyResupplyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Amounts(screen->Chosen()), (std::vector<int32_t>{1000, 6000}));
    EXPECT_FALSE(screen->_smallCards[0]->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_smallCards[1]->gameObject()->activeSelf());
    ASSERT_TRUE(screen->_largeCards[0]->gameObject()->activeSelf());
    EXPECT_EQ(screen->_largeCards[0]->_priceText->text(), "$1.99");
    EXPECT_EQ(screen->_largeCards[1]->_countText->text(), "x6,000");
    EXPECT_EQ(screen->_currencyPanels[0]->CurrencyType(), CurrencyType::GoldHammers);

    Tap(*screen->_largeCards[0]);
    // The full 1000 is there because the request is paid only once the screen has closed.
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 1000);
    EXPECT_FALSE(InputOpen()) << "input waits for the icons";
    EXPECT_TRUE(answered.empty());
    // The first icon lands 1.5 s after the cards close, the screen 0.8 s later.
    rig.Step(testing::RewardRig::ResupplyCloseFrames);
    EXPECT_FALSE(rig.ui->IsOpen<ICurrencyResupplyScreen>());
    EXPECT_TRUE(InputOpen());
    EXPECT_EQ(answered, std::vector<bool>{true});
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 500);
}

TEST_F(Resupply, ACancelledPurchaseKeepsTheScreenOpen) {
    Request(500);
    CurrencyResupplyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    rig.Sdk().Settings().purchaseFailure = backends::PellanPurchaseFailureReason::UserCancelled;
    Tap(*screen->_largeCards[1]);
    // Removes the forced failure, so that the second tap goes through the same store successfully.
    rig.Sdk().Settings().purchaseFailure.reset();
    rig.Step(120);
    EXPECT_TRUE(rig.ui->IsOpen<ICurrencyResupplyScreen>());
    EXPECT_TRUE(InputOpen());
    EXPECT_FALSE(screen->IsBuying());
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 0);
    // A second try buys.
    Tap(*screen->_largeCards[1]);
    rig.Step(testing::RewardRig::ResupplyCloseFrames);
    EXPECT_EQ(answered, std::vector<bool>{true});
    // The request from the start of the test is still the one being paid: 6000 bought less 500.
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 5500);
}

// No pack exceeds 7000, so only the largest is offered, on large card 2. Even after buying it the
// player has 6000, so the request answers false and takes nothing.
TEST_F(Resupply, APackStillShortClosesTheScreenAndTheRequestAnswersFalse) {
    Request(7000);
    CurrencyResupplyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Amounts(screen->Chosen()), std::vector<int32_t>{6000});
    EXPECT_FALSE(screen->_largeCards[0]->gameObject()->activeSelf());
    Tap(*screen->_largeCards[1]);
    rig.Step(testing::RewardRig::ResupplyCloseFrames);
    EXPECT_FALSE(rig.ui->IsOpen<ICurrencyResupplyScreen>());
    EXPECT_EQ(answered, std::vector<bool>{false});
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 6000);
}

TEST_F(Resupply, WithoutAReceiverTheScreenDoesNotWaitForIconsThatNeverCome) {
    Request(500);
    CurrencyResupplyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The counter, the only place the hammers' icons land, is gone.
    screen->_currencyPanels[0]->gameObject()->SetActive(false);
    Tap(*screen->_largeCards[0]);
    // Input is blocked here too: skipping the icon wait does not skip the short delay before the
    // close.
    EXPECT_FALSE(InputOpen());
    // 0.8 s after the purchase, not the icon wait's bound.
    rig.Step(55);
    EXPECT_FALSE(rig.ui->IsOpen<ICurrencyResupplyScreen>());
    EXPECT_TRUE(InputOpen());
    EXPECT_EQ(answered, std::vector<bool>{true});
}

// Both rounds run on the same rig, so the balance is read anew in each and only the change is
// checked: 0 when closed, 6000 when bought.
TEST_F(Resupply, APlannedResupplyTellsWhetherAnythingWasBought) {
    for (bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "bought" : "closed");
        kit::Task<bool> flow = rig.spending->OpenResupplyFlow(
            CurrencyResupplyRequestData(CurrencyType::GoldHammers, 300, AnalyticsPlacement(Placement::shop)));
        rig.Step(2);
        CurrencyResupplyScreen* screen = Screen();
        ASSERT_NE(screen, nullptr);
        const int64_t before = rig.currency.GetAmount(CurrencyType::GoldHammers);
        if (buy) {
            Tap(*screen->_largeCards[1]);
            rig.Step(testing::RewardRig::ResupplyCloseFrames);
        } else {
            screen->_closeButtons[0]->onClick.Invoke();
            rig.Step(2);
        }
        // Asserted rather than expected, because the result is read right after and exists only
        // once the flow has completed.
        ASSERT_TRUE(flow.IsCompleted());
        EXPECT_EQ(flow.Result(), buy);
        // It spends nothing of its own.
        EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), before + (buy ? 6000 : 0));
    }
}

// A rig (the game, in the runner) that ends while the screen still waits for
// its icons takes the project container, and its UI manager, with it before
// the screen is destroyed.
TEST(ResupplyTeardown, AScreenStillWaitingForItsIconsEndsWithItsRig) {
    // Held by pointer so that the test decides when the rig ends.
    auto rig = std::make_unique<testing::RewardRig>();
    ASSERT_TRUE(rig->started);
    CurrencySpendRequestSignal request(CurrencyType::GoldHammers, 500, AnalyticsPlacement(Placement::shop),
                                       [](bool) {});
    rig->bus->Fire(request);
    rig->Step(2);
    ICurrencyResupplyScreen* screen = nullptr;
    ASSERT_TRUE(rig->ui->TryGetScreen(screen));
    auto* resupply = dynamic_cast<CurrencyResupplyScreen*>(screen);
    ASSERT_NE(resupply, nullptr);
    resupply->_largeCards[0]->_button->onClick.Invoke();
    rig->Step(6);
    rig->CloseCards();
    // Makes sure that the sequence is still in its wait; if the screen had already closed, the
    // teardown below would prove nothing.
    ASSERT_TRUE(rig->ui->IsOpen<ICurrencyResupplyScreen>()) << "the screen waits for the icons";
    // This is the step under test, and no expectation follows it: the test passes if the teardown
    // completes. The screen still holds its input block here, so LiftBlock has to cope with a UI
    // manager that is already gone.
    rig.reset();
}

} // namespace
} // namespace Game::Meta::Shop::CurrencyResupplyScreen_test
