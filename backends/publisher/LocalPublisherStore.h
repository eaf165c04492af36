#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/IPublisherStore.h"
#include "backends/publisher/PublisherSdkSettings.h"
#include "backends/signin/DelayedCalls.h"

namespace backends {

// One product of the local catalogue.
struct StoreProduct {
    std::string Id;
    PurchaseProductType Type = PurchaseProductType::Consumable;
    double Price = 0.0;
    std::string Currency = "USD";
    std::string PriceText; // as the store formats it
    std::string Title;
};

// The local SDK's store: products from a JSON catalogue, purchases that
// succeed or fail as the settings say, and an account on the device that
// remembers bought non-consumables and subscriptions, so that a restore (also
// in a later run) hands them back.
//
// Catalogue: {"products": [{"id": "...", "type": "Consumable" | "NonConsumable" |
// "Subscription", "price": 1.99, "currency": "USD", "priceText": "$1.99",
// "title": "..."}]}; entries without an id or with an unknown type are logged
// and left out.
class LocalPublisherStore final : public IPublisherStore {
public:
    // accountFile empty: nothing is kept across runs.
    LocalPublisherStore(kit::MainLoop& loop, const PublisherSdkSettings& settings, std::string accountFile);

    // Replaces the catalogue; source names the text in logged errors.
    void LoadCatalogue(const std::string& text, const std::string& source);
    // The SDK's start-up has ended; the store can start once a delegate is set.
    void Start(bool sdkStarted);

    bool IsIAPEnabled() const override { return _settings.iapEnabled; }
    void SetPurchaseDelegate(IPurchaseDelegate* purchaseDelegate) override;
    bool IsInitialized() const override { return _initialized; }
    void BuyProduct(const std::string& productId) override;
    void RestorePurchases(std::function<void(RestorePurchasesResult)> onDone) override;
    std::string GetLocalizedPriceString(const std::string& productId) const override;
    std::vector<std::string> ProductIds() const override;

    const std::vector<StoreProduct>& Products() const { return _products; }
    // The non-consumables and subscriptions the device's account owns.
    const std::vector<ProductReceivedInfo>& Owned() const { return _owned; }
    bool IsPurchasePending() const { return _pending; }

private:
    void TryInitialize();
    const StoreProduct* Find(const std::string& productId) const;
    ProductReceivedInfo ReceivedInfo(const StoreProduct& product) const;
    void Fail(PellanPurchaseFailureReason reason, std::optional<ProductReceivedInfo> product, std::string description);
    void ReadAccount();
    bool WriteAccount() const;

    const PublisherSdkSettings& _settings;
    std::string _accountFile;
    std::vector<StoreProduct> _products;
    std::vector<ProductReceivedInfo> _owned;
    uint64_t _nextTransaction = 1;
    IPurchaseDelegate* _delegate = nullptr;
    bool _started = false;
    bool _sdkStarted = false;
    bool _initializing = false;
    bool _initialized = false;
    bool _pending = false;
    DelayedCalls _calls;
};

} // namespace backends
