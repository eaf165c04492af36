/*
 * Describes the store's enums to the enum builder: the product types and the outcomes of buying,
 * starting the store and restoring. Each overload stands alone and pairs every enumerator with a
 * text of the same spelling. The lists are written by hand, so an enumerator added in the header
 * needs a pair here too.
 */
#include "backends/publisher/IPublisherStore.h"

#include "kit/reflect/EnumBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<PurchaseProductType>& e) {
    e.Name("Backends.Publisher.PurchaseProductType")
        .Values({{PurchaseProductType::Consumable, "Consumable"},
                 {PurchaseProductType::NonConsumable, "NonConsumable"},
                 {PurchaseProductType::Subscription, "Subscription"},
                 {PurchaseProductType::Unknown, "Unknown"}});
}

// R is an alias local to this function, which lets the functions below reuse the letter for other
// enums. Unknown is 10 here but 3 among the product types, so a bare number means nothing without
// its enum.
void Describe(kit::EnumBuilder<PellanPurchaseFailureReason>& e) {
    using R = PellanPurchaseFailureReason;
    e.Name("Backends.Publisher.PellanPurchaseFailureReason")
        .Values({{R::PurchasingUnavailable, "PurchasingUnavailable"},
                 {R::ExistingPurchasePending, "ExistingPurchasePending"},
                 {R::ProductUnavailable, "ProductUnavailable"},
                 {R::SignatureInvalid, "SignatureInvalid"},
                 {R::UserCancelled, "UserCancelled"},
                 {R::PaymentDeclined, "PaymentDeclined"},
                 {R::DuplicateTransaction, "DuplicateTransaction"},
                 {R::IAPValidationFailed, "IAPValidationFailed"},
                 {R::IAPValidationAbortedEmptyReceipt, "IAPValidationAbortedEmptyReceipt"},
                 {R::NotInitialized, "NotInitialized"},
                 {R::Unknown, "Unknown"}});
}

// PurchasingUnavailable is 0 here and also among the purchase failures, yet the two are separate
// types; keep the qualified names distinct.
void Describe(kit::EnumBuilder<StoreInitializationFailureReason>& e) {
    using R = StoreInitializationFailureReason;
    e.Name("Backends.Publisher.StoreInitializationFailureReason")
        .Values({{R::PurchasingUnavailable, "PurchasingUnavailable"},
                 {R::NoProductsAvailable, "NoProductsAvailable"},
                 {R::AppNotKnown, "AppNotKnown"},
                 {R::IAPModuleNotInstalled, "IAPModuleNotInstalled"},
                 {R::IAPModuleDisabled, "IAPModuleDisabled"}});
}

// IAPModuleNotInstalled is 5 here but 3 among the start-up failures, so neither its text nor its
// number can be carried from one enum to the other.
void Describe(kit::EnumBuilder<RestorePurchasesResult>& e) {
    using R = RestorePurchasesResult;
    e.Name("Backends.Publisher.RestorePurchasesResult")
        .Values({{R::FailNotIphone, "FailNotIphone"},
                 {R::FailStoreNotInitialized, "FailStoreNotInitialized"},
                 {R::FailAppleStoreExtNotFound, "FailAppleStoreExtNotFound"},
                 {R::FailRestorationProcess, "FailRestorationProcess"},
                 {R::SuccessRestorationProcess, "SuccessRestorationProcess"},
                 {R::IAPModuleNotInstalled, "IAPModuleNotInstalled"}});
}

} // namespace backends
