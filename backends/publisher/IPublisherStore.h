#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace backends {

enum class PurchaseProductType { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };

enum class PellanPurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    IAPValidationFailed = 7,
    IAPValidationAbortedEmptyReceipt = 8,
    NotInitialized = 9,
    Unknown = 10
};

enum class StoreInitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
    IAPModuleNotInstalled = 3,
    IAPModuleDisabled = 4
};

enum class RestorePurchasesResult {
    FailNotIphone = 0,
    FailStoreNotInitialized = 1,
    FailAppleStoreExtNotFound = 2,
    FailRestorationProcess = 3,
    SuccessRestorationProcess = 4,
    IAPModuleNotInstalled = 5
};

// A product as the store reports it for a purchase or a restore.
struct ProductReceivedInfo {
    std::string ProductId;
    PurchaseProductType ProductType = PurchaseProductType::Unknown;
    std::string TransactionID;
    std::string Receipt;
    double LocalizedPrice = 0.0;
    std::string IsoCurrencyCode;
    std::string LocalizedPriceString;
};

struct PurchaseValidation {
    bool Validated = true;
};

// The game's side of the store: the SDK calls it back, on the main loop, once
// the delegate is set.
class IPurchaseDelegate {
public:
    virtual ~IPurchaseDelegate() = default;
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(StoreInitializationFailureReason reason) = 0;
    virtual void OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) = 0;
    // product is null when the failure names none.
    virtual void OnPurchaseFailure(PellanPurchaseFailureReason reason, const ProductReceivedInfo* product,
                                   const std::string& description) = 0;
    virtual void OnIAPProductsListChanged(const std::vector<std::string>& productIds) = 0;
};

// The SDK's in-app purchases.
class IPublisherStore {
public:
    virtual ~IPublisherStore() = default;

    virtual bool IsIAPEnabled() const = 0;
    // The store starts once a delegate is set and answers with one of the
    // initialize callbacks. The delegate must outlive the store or be cleared
    // (null) first.
    virtual void SetPurchaseDelegate(IPurchaseDelegate* purchaseDelegate) = 0;
    virtual bool IsInitialized() const = 0;

    // The answer arrives through the delegate.
    virtual void BuyProduct(const std::string& productId) = 0;
    // Every owned non-consumable and subscription arrives through
    // OnPurchaseComplete, then onDone runs with the outcome.
    virtual void RestorePurchases(std::function<void(RestorePurchasesResult)> onDone) = 0;

    // The store's price text ("$1.99", "199 ₽"); empty when the product is
    // unknown or the store has not started.
    virtual std::string GetLocalizedPriceString(const std::string& productId) const = 0;
    virtual std::vector<std::string> ProductIds() const = 0;
};

void Describe(kit::EnumBuilder<PurchaseProductType>& e);
void Describe(kit::EnumBuilder<PellanPurchaseFailureReason>& e);
void Describe(kit::EnumBuilder<StoreInitializationFailureReason>& e);
void Describe(kit::EnumBuilder<RestorePurchasesResult>& e);

} // namespace backends
