/*
 * Buys a product through a RewardRig's purchase manager, steps the rig until the store has
 * answered, then closes the reward cards. At each stage the tests compare the names of the events
 * seen so far, and at the end the hammer balance, the purchase records and the error log. The
 * first test runs each outcome from its own rig; the second keeps one rig, because a busy store
 * and a repeated transaction need an earlier purchase to collide with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/IPublisherStore.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::PurchaseFlow_test {
namespace {

using Data::CurrencyType;
using Rig = testing::RewardRig;
using Names = std::vector<std::string>;
constexpr const char* SmallHammers = "com.navalgame.goldhammers.small";

Online::PKPurchaseManager::ProductPtr Product(Rig& rig, const std::string& bundleId) {
    return rig.bed.Config()
        .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
        .GetDeserialized()
        .GetByBundleId(bundleId);
}

// Store purchases on the local store, each from a fresh player: what the
// player sees on the bus, what is granted, what is recorded.
TEST(PurchaseFlow, OnlyAValidatedNewTransactionIsGranted) {
    struct Case {
        const char* what;
        std::optional<backends::PellanPurchaseFailureReason> failure;
        bool receiptValid;
        Names untilCardsClose;
        Names afterCardsClose;
        int64_t hammers;
        const char* logged;
    };
    const Case cases[] = {
        {"a success: granted, reported, cards, then the flow ends",
         std::nullopt,
         true,
         {"will send Currency GoldHammers", "currency Currency GoldHammers 1000", "result success"},
         {"send Currency GoldHammers", "flow ended"},
         1000,
         nullptr},
        {"the player cancels",
         backends::PellanPurchaseFailureReason::UserCancelled,
         true,
         {"result failure UserCancelled", "flow failed"},
         {},
         0,
         nullptr},
        {"the receipt fails validation",
         std::nullopt,
         false,
         {"result failure IAPValidationFailed", "flow failed"},
         {},
         0,
         "failed validation; nothing is granted"},
    };
    // A new rig for each case keeps the balance and the purchase records of one case out of the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        ASSERT_TRUE(rig.started);
        // The store's answer is set before the purchase starts, since the purchase runs against
        // these settings.
        rig.Sdk().Settings().purchaseFailure = c.failure;
        rig.Sdk().Settings().purchaseReceiptValid = c.receiptValid;
        kit::LogCapture log;
        kit::Task<Online::PurchaseResultSignal> bought =
            rig.purchases->PurchaseAsync(Product(rig, SmallHammers), {Online::PurchaseRequestSource::Shop, "test"});
        // This must come before the steps: the purchase is pending only until the store's answer
        // has been handled.
        EXPECT_TRUE(rig.purchases->IsPurchasePending());
        rig.Step(6);
        EXPECT_EQ(rig.Names(), c.untilCardsClose);
        ASSERT_TRUE(bought.IsCompleted());
        // Both conditions matter: the third case has no store failure, yet its invalid receipt
        // must still give an unsuccessful result.
        EXPECT_EQ(bought.Result().Result.Success, c.failure == std::nullopt && c.receiptValid);
        // Clearing here leaves only what closing the cards sends, so the two name lists of a case
        // do not overlap.
        rig.events.clear();
        rig.CloseCards();
        EXPECT_EQ(rig.Names(), c.afterCardsClose);
        EXPECT_EQ(rig.currency.GoldHammers(), c.hammers);
        // A purchase is recorded exactly in the cases that grant hammers; a cancelled or invalid
        // one leaves no record.
        EXPECT_EQ(rig.purchaseData.IsProductPurchased(SmallHammers), c.hammers > 0);
        EXPECT_FALSE(rig.purchases->IsPurchasePending());
        if (c.logged) {
            EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.logged));
        }
    }
}

TEST(PurchaseFlow, ARepeatedTransactionAndABusyStoreGrantNothing) {
    Rig rig;
    ASSERT_TRUE(rig.started);
    rig.purchases->Purchase(Product(rig, SmallHammers), {Online::PurchaseRequestSource::Shop, "test"});
    // A second purchase while the first is pending fails at once.
    rig.purchases->Purchase(Product(rig, SmallHammers), {Online::PurchaseRequestSource::Shop, "test"});
    // The rig has not been stepped yet, so the bus holds only the refusal of the second purchase
    // and nothing of the first.
    EXPECT_EQ(rig.Names(), (Names{"result failure PurchasingUnavailable", "flow failed"}));
    rig.Step(6);
    rig.CloseCards();
    // These two are assertions because the replay below reads the first record, which must exist.
    ASSERT_EQ(rig.currency.GoldHammers(), 1000);
    ASSERT_EQ(rig.purchaseData.Purchases().size(), 1u);

    // The store's answer arrives again (a replayed or forged callback).
    backends::ProductReceivedInfo replay;
    replay.ProductId = SmallHammers;
    replay.TransactionID = rig.purchaseData.Purchases().front().TransactionId;
    rig.events.clear();
    kit::LogCapture log;
    // The replay carries a passing validation, so its refusal can come only from the transaction
    // id already on record.
    rig.purchases->OnPurchaseComplete(replay, backends::PurchaseValidation{true});
    rig.Step(3);
    EXPECT_EQ(rig.Names(), (Names{"result failure DuplicateTransaction", "flow failed"}));
    EXPECT_EQ(rig.currency.GoldHammers(), 1000);
    EXPECT_EQ(rig.purchaseData.Purchases().size(), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "was granted before; nothing is granted"));

    // Consumables can always be bought again; unknown products never.
    EXPECT_TRUE(rig.purchases->CanPurchase(SmallHammers));
    EXPECT_FALSE(rig.purchases->CanPurchase("com.navalgame.nothing"));
}

} // namespace
} // namespace Game::Meta::Shop::PurchaseFlow_test
