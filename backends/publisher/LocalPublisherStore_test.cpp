#include "backends/publisher/LocalPublisherStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/EnumText.h"
#include "backends/publisher/testing/SdkTestbed.h"
#include "kit/core/Log.h"

namespace backends::LocalPublisherStore_test {
namespace {

using testing::SdkTestbed;

constexpr const char* Products = R"({"products": [
  {"id": "gold_small", "type": "Consumable", "price": 1.99, "currency": "USD", "priceText": "$1.99"},
  {"id": "no_ads", "type": "NonConsumable", "price": 4.99, "currency": "EUR", "priceText": "4,99 €"},
  {"id": "vip", "type": "Subscription", "price": 199, "currency": "RUB", "priceText": "199 ₽"}
]})";

// Writes down every callback the store makes, in order, as one line each.
class RecordingDelegate : public IPurchaseDelegate {
public:
    std::vector<std::string> calls;
    std::vector<ProductReceivedInfo> completed;

    void OnInitializeSuccess() override { calls.push_back("init ok"); }
    void OnInitializeFailure(StoreInitializationFailureReason reason) override {
        calls.push_back("init failed " + EnumText(reason));
    }
    void OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation&) override {
        calls.push_back("complete " + product.ProductId);
        completed.push_back(product);
    }
    void OnPurchaseFailure(PellanPurchaseFailureReason reason, const ProductReceivedInfo* product,
                           const std::string&) override {
        calls.push_back("failed " + EnumText(reason) + " " + (product ? product->ProductId : std::string("-")));
    }
    void OnIAPProductsListChanged(const std::vector<std::string>&) override { calls.push_back("list changed"); }
};

class LocalPublisherStoreTest : public ::testing::Test {
protected:
    void SetUp() override { bed.WriteAsset("Publisher/Products.json", Products); }

    // A started SDK whose store has answered its start.
    std::unique_ptr<LocalPublisherSdk> Ready(PublisherSdkSettings settings = SdkTestbed::Quick()) {
        auto sdk = bed.StartedSdk(settings);
        sdk->Store().SetPurchaseDelegate(&store);
        bed.Frames(settings.storeInitFrames);
        return sdk;
    }
    std::vector<std::string> Buy(LocalPublisherSdk& sdk, const std::string& product) {
        store.calls.clear();
        sdk.Store().BuyProduct(product);
        bed.Frames(sdk.Settings().purchaseFrames);
        return store.calls;
    }

    SdkTestbed bed;
    RecordingDelegate store;
};

TEST_F(LocalPublisherStoreTest, TheStoreStartsOnceADelegateIsSet) {
    struct Case {
        const char* name;
        bool sdkStarts;
        std::optional<StoreInitializationFailureReason> failure;
        const char* products;
        const char* answer;
    };
    const Case cases[] = {
        {"ready", true, std::nullopt, Products, "init ok"},
        {"set to fail", true, StoreInitializationFailureReason::AppNotKnown, Products, "init failed AppNotKnown"},
        {"sdk failed", false, std::nullopt, Products, "init failed PurchasingUnavailable"},
        {"no products", true, std::nullopt, R"({"products": []})", "init failed NoProductsAvailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdkTestbed local; // shipped resources are read once per loop
        local.WriteAsset("Publisher/Products.json", c.products);
        RecordingDelegate spy;
        auto settings = SdkTestbed::Quick();
        settings.startupSucceeds = c.sdkStarts;
        settings.storeInitFailure = c.failure;
        auto sdk = local.StartedSdk(settings);
        local.Frames(5);
        EXPECT_TRUE(spy.calls.empty()) << "nothing before the delegate";
        sdk->Store().SetPurchaseDelegate(&spy);
        local.Tick();
        EXPECT_EQ(spy.calls, std::vector<std::string>{c.answer});
        EXPECT_EQ(sdk->Store().IsInitialized(), std::string(c.answer) == "init ok");
    }
}

TEST_F(LocalPublisherStoreTest, PurchasesEndAsTheSettingsSay) {
    using R = PellanPurchaseFailureReason;
    for (std::optional<R> failure : {std::optional<R>(), std::optional(R::UserCancelled),
                                     std::optional(R::PaymentDeclined), std::optional(R::SignatureInvalid)}) {
        SCOPED_TRACE(failure ? EnumText(*failure) : "success");
        auto settings = SdkTestbed::Quick();
        settings.purchaseFailure = failure;
        auto sdk = Ready(settings);
        store.calls.clear();
        sdk->Store().BuyProduct("gold_small");
        bed.Frames(settings.purchaseFrames - 1);
        EXPECT_TRUE(store.calls.empty());
        bed.Tick();
        const std::string expected = failure ? "failed " + EnumText(*failure) + " gold_small" : "complete gold_small";
        EXPECT_EQ(store.calls, std::vector<std::string>{expected});
        sdk->Store().SetPurchaseDelegate(nullptr);
    }
}

TEST_F(LocalPublisherStoreTest, ACompletedPurchaseCarriesItsPriceAndAFreshTransaction) {
    auto sdk = Ready();
    Buy(*sdk, "gold_small");
    Buy(*sdk, "gold_small");
    ASSERT_EQ(store.completed.size(), 2u);
    const auto& first = store.completed[0];
    EXPECT_EQ(first.ProductType, PurchaseProductType::Consumable);
    EXPECT_DOUBLE_EQ(first.LocalizedPrice, 1.99);
    EXPECT_EQ(first.IsoCurrencyCode, "USD");
    EXPECT_FALSE(first.Receipt.empty());
    EXPECT_NE(first.TransactionID, store.completed[1].TransactionID);
    EXPECT_EQ(sdk->Store().GetLocalizedPriceString("vip"), "199 ₽");
    EXPECT_EQ(sdk->Store().GetLocalizedPriceString("unknown"), "");
}

TEST_F(LocalPublisherStoreTest, PurchasesThatCannotStartFailOnTheNextFrame) {
    auto sdk = Ready();
    EXPECT_EQ(Buy(*sdk, "diamonds"), std::vector<std::string>{"failed ProductUnavailable -"});

    store.calls.clear();
    sdk->Store().BuyProduct("gold_small");
    sdk->Store().BuyProduct("gold_small");
    bed.Frames(sdk->Settings().purchaseFrames);
    EXPECT_EQ(store.calls,
              (std::vector<std::string>{"failed ExistingPurchasePending gold_small", "complete gold_small"}));

    EXPECT_EQ(Buy(*sdk, "no_ads"), std::vector<std::string>{"complete no_ads"});
    EXPECT_EQ(Buy(*sdk, "no_ads"), std::vector<std::string>{"failed DuplicateTransaction no_ads"})
        << "a non-consumable is bought once";

    sdk->Settings().iapEnabled = false;
    EXPECT_EQ(Buy(*sdk, "gold_small"), std::vector<std::string>{"failed PurchasingUnavailable gold_small"});
}

TEST_F(LocalPublisherStoreTest, BuyingBeforeTheStoreStartedFails) {
    auto sdk = bed.StartedSdk();
    sdk->Store().SetPurchaseDelegate(&store);
    sdk->Store().BuyProduct("gold_small");
    bed.Tick();
    EXPECT_EQ(store.calls, (std::vector<std::string>{"init ok", "failed NotInitialized gold_small"}));
}

TEST_F(LocalPublisherStoreTest, ARestoreHandsBackWhatTheDeviceOwnsAlsoInALaterRun) {
    {
        auto sdk = Ready();
        Buy(*sdk, "gold_small");
        Buy(*sdk, "no_ads");
        Buy(*sdk, "vip");
        sdk->Store().SetPurchaseDelegate(nullptr);
    }
    const std::string noAdsTransaction = store.completed[1].TransactionID;
    store.completed.clear();
    auto sdk = Ready();
    store.calls.clear();
    std::optional<RestorePurchasesResult> result;
    sdk->Store().RestorePurchases([&](RestorePurchasesResult r) {
        result = r;
        store.calls.push_back("done");
    });
    bed.Frames(sdk->Settings().restoreFrames);
    EXPECT_EQ(result, RestorePurchasesResult::SuccessRestorationProcess);
    EXPECT_EQ(store.calls, (std::vector<std::string>{"complete no_ads", "complete vip", "done"}))
        << "consumables are not restored";
    EXPECT_EQ(store.completed[0].TransactionID, noAdsTransaction);
    EXPECT_EQ(store.completed[0].IsoCurrencyCode, "EUR");

    // The transaction numbers go on where the last run stopped.
    Buy(*sdk, "gold_small");
    EXPECT_NE(store.completed.back().TransactionID, noAdsTransaction);
}

TEST_F(LocalPublisherStoreTest, AFailedRestoreHandsBackNothing) {
    auto settings = SdkTestbed::Quick();
    settings.restoreResult = RestorePurchasesResult::FailNotIphone;
    auto sdk = Ready(settings);
    Buy(*sdk, "no_ads");
    store.calls.clear();
    std::optional<RestorePurchasesResult> result;
    sdk->Store().RestorePurchases([&](RestorePurchasesResult r) { result = r; });
    bed.Frames(settings.restoreFrames);
    EXPECT_EQ(result, RestorePurchasesResult::FailNotIphone);
    EXPECT_TRUE(store.calls.empty());
}

TEST_F(LocalPublisherStoreTest, BadCatalogueEntriesAndADamagedAccountAreLogged) {
    bed.WriteAsset("Publisher/Products.json", R"({"products": [
        {"id": "ok", "type": "Consumable"}, {"type": "Consumable"}, {"id": "odd", "type": "Gift"},
        {"id": "ok", "type": "NonConsumable"}]})");
    bed.WriteData("Publisher/StoreAccount.json", "{\"owned\": [");
    kit::LogCapture log;
    auto sdk = bed.MakeSdk();
    EXPECT_EQ(sdk->Store().ProductIds(), std::vector<std::string>{"ok"});
    EXPECT_TRUE(sdk->LocalStore().Owned().empty());
    EXPECT_EQ(log.CountContaining("has no id or an unknown type"), 2u);
    EXPECT_EQ(log.CountContaining("is listed twice"), 1u);
    EXPECT_EQ(log.CountContaining("is damaged; nothing can be restored from it"), 1u);
}

} // namespace
} // namespace backends::LocalPublisherStore_test
