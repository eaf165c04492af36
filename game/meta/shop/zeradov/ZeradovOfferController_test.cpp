/*
 * Drives the controller through a reward rig with the popup screens, a key-value store and a clock
 * the tests set. Tests write the configuration and stored values they need, call Start, and then
 * feed videos with OnRvResult or open popups. A Show method that opens a popup returns a task that
 * is still waiting, so a test steps the rig, clicks a button on the open screen and steps again
 * before reading the result. Stored values live in the fixture and not in the controller, which is
 * how a second Start stands for a restart.
 */
#include "game/meta/shop/zeradov/ZeradovOfferController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/config/sections/offers/ZeradovConfiguration.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/zeradov/FreeZeradovScreen.h"
#include "game/meta/shop/zeradov/ZeradovDiscountScreen.h"
#include "game/meta/shop/zeradov/ZeradovOfferScreen.h"
#include "kit/core/Log.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::ZeradovOfferController_test {
namespace {

using Pellan::PellanKeltaIntegration::EAdResult;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration;
using Pellan::PellanKeltaIntegration::Load::ZeradovOfferConfig;
using Pellan::PellanKeltaIntegration::Load::ZeradovOfferType;

const char* const Pack = "com.navalgame.zeradov.pack";

ZeradovOfferConfig Offer(ZeradovOfferType type, int32_t priority, std::vector<int32_t> sequence, bool repeats) {
    ZeradovOfferConfig offer;
    offer.OfferType = type;
    offer.Priority = priority;
    offer.Sequence = std::move(sequence);
    offer.Repeats = repeats;
    offer.ProductIds = {Pack};
    return offer;
}

// The reward rig with the device's key-value store, the player's progress
// and a device clock the test sets. The controller starts (as a game start
// does) when the test says so, with the section as the test left it.
class ZeradovTest : public ::testing::Test {
protected:
    // local and progress are declared above rig, so they exist when it is given their addresses,
    // and they are destroyed after it.
    ZeradovTest() : rig({}, {&local, &progress}) {
        // The source reads the member on each call, so a test moves the clock by assigning to now.
        kit::DateTime::SetNowSource([this] { return now; });
        db.Init({});
        local.UseDatabase(&db);
        section().FreeAmount = 0;
        economy().InitialFreeZeradov = 0;
        section().GetDeserialized().Offers = {};
    }
    ~ZeradovTest() override {
        // The controller holds pointers to what the rig provides, so it goes first. The time
        // source captures this fixture and, like the offset, is global, so both are reset or they
        // would reach into the next test.
        controller.reset();
        kit::DateTime::SetNowSource(nullptr);
        kit::DateTime::SetLocalUtcOffset(kit::TimeSpan::Zero());
    }

    ZeradovConfiguration& section() { return rig.bed.Config().Get<ZeradovConfiguration>(); }
    Pellan::PellanKeltaIntegration::Load::EconomyConfiguration& economy() {
        return rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::EconomyConfiguration>();
    }
    // A start of the game: a new controller over the same device.
    ZeradovOfferController& Start() {
        controller = std::make_unique<ZeradovOfferController>();
        controller->Inject(rig.Project());
        controller->OnAllInitFinished();
        return *controller;
    }
    void Videos(int count, EAdsPlacementType placement = EAdsPlacementType::TorpedoSpeed) {
        for (int i = 0; i < count; ++i) {
            controller->OnRvResult(placement, EAdResult::Completed);
        }
    }
    // The popup of that class while it is open, else null.
    template <class T, class Interface> T* Open() {
        Interface* open = nullptr;
        return rig.ui->IsOpen<Interface>() && rig.ui->TryGetScreen(open) ? dynamic_cast<T*>(open) : nullptr;
    }
    ZeradovOfferScreen* PlainPopup() { return Open<ZeradovOfferScreen, IZeradovOfferScreen>(); }
    ZeradovDiscountScreen* DiscountPopup() { return Open<ZeradovDiscountScreen, IZeradovDiscountScreen>(); }
    FreeZeradovScreen* FreePopup() { return Open<FreeZeradovScreen, IFreeZeradovScreen>(); }

    Data::LocalData local;
    Data::ProgressData progress;
    testing::RewardRig rig;
    Pellan::Morsk::DB::DataBaseService db;
    kit::DateTime now{2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc};
    std::unique_ptr<ZeradovOfferController> controller;
};

TEST_F(ZeradovTest, CountsVideosOfEveryOutcomeButBonusTorpedoesOnlyWhileTheFreePopupIsPending) {
    ASSERT_TRUE(rig.started);
    Start();
    for (EAdResult result : {EAdResult::Completed, EAdResult::Skipped, EAdResult::Failed}) {
        controller->OnRvResult(EAdsPlacementType::ShopAmmoCrate, result);
    }
    EXPECT_EQ(controller->RvCounter(), 3);
    Videos(1, EAdsPlacementType::BonusTorpedos);
    EXPECT_EQ(controller->RvCounter(), 3) << "the bonus torpedoes' video does not count";
    // The controller holds a pointer to this section, so changes made after Start take effect at
    // once. Setting an amount makes the free popup pending.
    section().FreeAmount = 2;
    section().FreeAfterRv = 9;
    ASSERT_TRUE(controller->WillShowFreeZeradovScreen());
    Videos(1, EAdsPlacementType::BonusTorpedos);
    EXPECT_EQ(controller->RvCounter(), 4) << "while the free popup is pending it does";
    // The fixture's clock has not moved, so StartDay finds the same date and keeps the stored 4.
    Start();
    EXPECT_EQ(controller->RvCounter(), 4) << "a second start on the same day keeps the count";
}

TEST_F(ZeradovTest, ANewLocalDayStartsTheCountAgainUnlessTheFreePopupIsPending) {
    struct Case {
        const char* name;
        kit::DateTime second; // UTC
        int offsetHours;
        bool freePending;
        int32_t counter;
    };
    const kit::DateTime first = now; // 12:00 UTC on the 10th
    // With no offset, 11 hours later is 23:00 on the 10th and 13 hours later is 01:00 on the 11th.
    // At -3 the two starts are 09:00 and 22:00 on the 10th; at +3, with 10 hours between, they are
    // 15:00 on the 10th and 01:00 on the 11th.
    const std::vector<Case> cases = {
        {"later the same day", first.AddHours(11), 0, false, 5},
        {"the next day", first.AddHours(13), 0, false, 0},
        {"a new UTC day, the same local day", first.AddHours(13), -3, false, 5},
        {"a new local day, the same UTC day", first.AddHours(10), 3, false, 0},
        {"the next day with the free popup pending", first.AddHours(24), 0, true, 5},
        {"a clock set back", first.AddHours(-48), 0, false, 5},
    };
    ASSERT_TRUE(rig.started);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::DateTime::SetLocalUtcOffset(kit::TimeSpan::FromHours(c.offsetHours));
        section().FreeAmount = c.freePending ? 3 : 0;
        section().FreeAfterRv = 100;
        now = first;
        local.SetIntDirect(ZeradovOfferController::RvCounterKey, 5);
        local.SetIntDirect(ZeradovOfferController::LastSessionUtcSecs, 0);
        local.SetIntDirect(ZeradovOfferController::LastSessionUtcSecs,
                           static_cast<int32_t>(first.ToUnixTimeSeconds()));
        now = c.second;
        Start();
        EXPECT_EQ(controller->RvCounter(), c.counter);
        EXPECT_EQ(local.GetIntDirect(ZeradovOfferController::RvCounterKey, -1), c.counter);
        EXPECT_EQ(local.GetIntDirect(ZeradovOfferController::LastSessionUtcSecs, 0), c.second.ToUnixTimeSeconds())
            << "every start is stored";
    }
}

TEST_F(ZeradovTest, TheInitialGiftAndTheFreePopupShareOneGift) {
    ASSERT_TRUE(rig.started);
    section().FreeAmount = 3;
    section().FreeAfterRv = 2;

    // A player past level 0 gets no initial gift; the popup stays pending.
    progress.SetLevel(4);
    // The initial gift is switched on, so only the level of 4 holds it back.
    economy().InitialFreeZeradov = 1;
    Start();
    EXPECT_EQ(rig.currency.Zeradov(), 0);
    EXPECT_TRUE(controller->WillShowFreeZeradovScreen());

    // The popup after the second counted video: its amount, the gift at its close.
    economy().InitialFreeZeradov = 0;
    Videos(1);
    // One video is below the threshold of 2; the next one reaches it.
    EXPECT_FALSE(controller->ShouldShowFreeZeradovScreen());
    Videos(1);
    ASSERT_TRUE(controller->ShouldShowFreeZeradovScreen());
    EXPECT_FALSE(controller->ShouldShowSkipitOfferScreen(EAdsPlacementType::TorpedoSpeed))
        << "no sales while the gift is pending";
    // The task waits for the popup's close, so the balance is still 0 while it is open. The claim
    // click lets it go on: it adds 3, sets the flag and resets the count.
    kit::Task<> shown = controller->ShowFreeZeradovScreen();
    rig.Step(2);
    FreeZeradovScreen* popup = FreePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_amountText->text(), "+3");
    EXPECT_EQ(rig.currency.Zeradov(), 0) << "given when it closes";
    popup->_claimButton->onClick.Invoke();
    rig.Step(30);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(rig.currency.Zeradov(), 3);
    EXPECT_EQ(controller->RvCounter(), 0);
    EXPECT_TRUE(rig.purchaseData.DidGetFreeSkipit());
    EXPECT_FALSE(controller->WillShowFreeZeradovScreen());

    // Once in a life.
    kit::LogCapture log;
    // The flag set by the popup's gift makes this call log one error and leave the balance at 3.
    controller->AddFreeZeradov(3);
    EXPECT_EQ(rig.currency.Zeradov(), 3);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST_F(ZeradovTest, ANewPlayersInitialGiftMeansTheFreePopupNeverShows) {
    ASSERT_TRUE(rig.started);
    section().FreeAmount = 3;
    section().FreeAfterRv = 1;
    economy().InitialFreeZeradov = 1;
    Start();
    EXPECT_EQ(rig.currency.Zeradov(), 1);
    // Three videos pass the threshold of 1, yet the initial gift has already set the shared flag.
    Videos(3);
    EXPECT_FALSE(controller->ShouldShowFreeZeradovScreen());
    // The level is still 0 and the initial amount still 1, so the flag alone stops a second gift.
    Start();
    EXPECT_EQ(rig.currency.Zeradov(), 1) << "given once, not at every start";
}

TEST_F(ZeradovTest, ABoughtSkipitEndsThePendingFreePopup) {
    ASSERT_TRUE(rig.started);
    section().FreeAmount = 3;
    Start();
    ASSERT_TRUE(controller->WillShowFreeZeradovScreen());
    // No gift flag is set here; the purchase total alone ends the pending state.
    rig.purchaseData.TotalZeradovPurchased = 5;
    EXPECT_FALSE(controller->WillShowFreeZeradovScreen());
}

TEST_F(ZeradovTest, OffersOpenTheirPopupBeforeTheVideoTheirSequenceNames) {
    ASSERT_TRUE(rig.started);
    // The discount offer is due before video 3, the plain one before videos 2 and 5. The lower
    // priority number wins the forced request further down.
    section().GetDeserialized().Offers = {Offer(ZeradovOfferType::Discount, 2, {3}, true),
                                          Offer(ZeradovOfferType::Basic, 1, {2, 5}, false)};
    Start();
    // The first Start stored today as the last session, so the second keeps the count of 1 written
    // between them. Writing it before a single start would lose it: with no session stored,
    // StartDay sees a new day and sets 0.
    local.SetIntDirect(ZeradovOfferController::RvCounterKey, 1);
    Start();
    EXPECT_TRUE(controller->ShouldShowSkipitOfferScreen(EAdsPlacementType::TorpedoSpeed)) << "count 2";
    EXPECT_FALSE(controller->ShouldShowSkipitOfferScreen(EAdsPlacementType::BonusTorpedos));

    // Count 2: the plain popup, closed with continue; no skipits, so false.
    kit::Task<bool> first = controller->ShowPurchaseOfferScreen(false);
    rig.Step(2);
    ZeradovOfferScreen* plain = PlainPopup();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(DiscountPopup(), nullptr);
    EXPECT_EQ(plain->ShownCardCount(), 1u);
    plain->_continueButton->onClick.Invoke();
    rig.Step(20);
    EXPECT_FALSE(first.IsCompleted()) << "input stays blocked half a second after the close";
    rig.Step(30);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(rig.ui->HasUIInteractionUnblockRequest(controller.get()));

    // Count 3: the discount popup. A pack bought from its card closes it and the answer is true.
    controller->OnRvResult(EAdsPlacementType::TorpedoSpeed, EAdResult::Completed);
    // The count is now 2, so the next video is number 3, the discount offer's.
    ASSERT_TRUE(controller->ShouldShowSkipitOfferScreen(EAdsPlacementType::TorpedoSpeed));
    kit::Task<bool> second = controller->ShowPurchaseOfferScreen(false);
    rig.Step(2);
    ZeradovDiscountScreen* discount = DiscountPopup();
    ASSERT_NE(discount, nullptr);
    // The click raises OnCardClicked, which starts the purchase; on success the controller itself
    // closes the popup, with no continue button pressed.
    discount->_skipitCards[0]->_button->onClick.Invoke();
    rig.Step(40);
    rig.CloseCards();
    EXPECT_GT(rig.currency.Zeradov(), 0);
    rig.Step(120);
    EXPECT_EQ(DiscountPopup(), nullptr) << "closed after the purchase effect";
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(second.Result());

    // Count 4 matches nothing; forced, the first by priority shows.
    controller->OnRvResult(EAdsPlacementType::TorpedoSpeed, EAdResult::Completed);
    EXPECT_FALSE(controller->ShouldShowSkipitOfferScreen(EAdsPlacementType::TorpedoSpeed));
    kit::Task<bool> none = controller->ShowPurchaseOfferScreen(false);
    // No offer matches, so the task ends without a wait and needs no step of the rig.
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_FALSE(none.Result());
    // Force passes over the sequences; priority 1 puts the plain offer ahead of the discount at 2.
    kit::Task<bool> forced = controller->ShowPurchaseOfferScreen(true);
    rig.Step(2);
    EXPECT_NE(PlainPopup(), nullptr);

    // A popup already open: the second request answers at once with the balance test.
    kit::LogCapture log;
    kit::Task<bool> again = controller->ShowPurchaseOfferScreen(true);
    // OpenAndWaitForClose gives false without waiting and the half second block is skipped, so the
    // task is done with no step. The answer is true because the pack bought above left a balance.
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << "the framework's message about the open popup";
    PlainPopup()->_continueButton->onClick.Invoke();
    rig.Step(60);
    EXPECT_TRUE(forced.IsCompletedSuccessfully());
}

TEST_F(ZeradovTest, APopupShowsOnlyThePacksTheStoreKnows) {
    ASSERT_TRUE(rig.started);
    // The count starts at 0, so a sequence of 1 matches the very first video.
    ZeradovOfferConfig offer = Offer(ZeradovOfferType::Basic, 0, {1}, true);
    // The controller passes all three ids on unchanged; the store knows only the middle one, so
    // one card is shown.
    offer.ProductIds = {"unknown.pack", Pack, "another.unknown"};
    section().GetDeserialized().Offers = {offer};
    Start();
    kit::Task<bool> shown = controller->ShowPurchaseOfferScreen(false);
    rig.Step(2);
    ZeradovOfferScreen* popup = PlainPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownCardCount(), 1u);
    EXPECT_EQ(popup->_skipitCards[0]->Product->BundleId, Pack);
    popup->_continueButton->onClick.Invoke();
    rig.Step(60);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

} // namespace
} // namespace Game::Meta::Shop::ZeradovOfferController_test
