/*
 * Carries a purchase from the game's request to the store and the store's answer back to the
 * result handler. Purchase notes the product id in _pending and calls the store, which answers
 * later through the delegate methods; these clear _pending, check the answer and end in
 * HandleSuccess or Fail. A paid purchase that has no product data yet is put in the player's
 * PurchaseData instead, and GrantPendingPurchases takes it up when both the player data and the
 * live-ops content are there. Initialize must run before the store can answer, and Dispose takes
 * the delegate back.
 */
#include "game/online/purchase/PKPurchaseManager.h"

#include <utility>

#include "backends/publisher/EnumText.h"
#include "backends/publisher/IPublisherSdk.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PurchaseData.h"
#include "game/online/purchase/PurchaseResultHandler.h"
#include "game/online/purchase/types/ILiveOpsProductConverter.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Online {
namespace {
using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;
} // namespace

PKPurchaseManager::PKPurchaseManager() = default;
PKPurchaseManager::~PKPurchaseManager() = default;

// This class fires neither signal itself: PurchaseResultHandler does, for successes and failures
// alike, and PurchaseAsync listens for the first.
void PKPurchaseManager::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<PurchaseResultSignal>(container);
    kit::DeclareSignal<PurchaseFlowEndedSignal>(container);
}

void PKPurchaseManager::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    // The SDK and the live-ops converter are optional and may be null, so each use checks them
    // first; the other pointers are used without a check.
    _sdk = container.TryResolve<backends::IPublisherSdk>();
    _dataManager = &container.Resolve<Data::DataManager>();
    _config = &container.Resolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    _resultHandler = &container.Resolve<PurchaseResultHandler>();
    _liveOps = container.TryResolve<ILiveOpsProductConverter>();
}

void PKPurchaseManager::Initialize() {
    if (_sdk) {
        _sdk->Store().SetPurchaseDelegate(this);
        _delegateSet = true;
    }
    if (_liveOps) {
        // The callback holds this object, so the subscription is kept in _contentLoaded and
        // dropped in Dispose.
        _contentLoaded = _liveOps->SubscribeContentLoaded([this] { GrantPendingPurchases(); });
    }
}

// Player data and live-ops content may become ready in either order. Both events call
// GrantPendingPurchases, which returns until both conditions hold, so the later event does the
// work.
void PKPurchaseManager::OnAllInitFinished() {
    _playerDataReady = true;
    GrantPendingPurchases();
}

void PKPurchaseManager::Dispose() {
    _contentLoaded.Dispose();
    // The flag limits this to a delegate set by Initialize: a Dispose without it, or a second one,
    // leaves the store's delegate alone.
    if (_sdk && _delegateSet) {
        _sdk->Store().SetPurchaseDelegate(nullptr);
        _delegateSet = false;
    }
}

// Null means either that the section has not been deserialized or that the id is unknown; callers
// cannot tell the two apart and must handle null.
PKPurchaseManager::ProductPtr PKPurchaseManager::FindProduct(const std::string& bundleId) const {
    PurchaseConfigurationV3& section = _config->Get<PurchaseConfigurationV3>();
    return section.HasDeserialized() ? section.GetDeserialized().GetByBundleId(bundleId) : nullptr;
}

bool PKPurchaseManager::UseLiveOps() const {
    // The configuration has finished its start long before a purchase can
    // complete, and does not change afterwards.
    return _liveOps && _config->Get<Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration>().Enabled;
}

void PKPurchaseManager::GrantPendingPurchases() {
    if (!_playerDataReady || !_liveOps || !_liveOps->IsContentLoaded()) {
        return;
    }
    Data::PurchaseData& purchases = _dataManager->Get<Data::PurchaseData>();
    // A copy, because the loop removes entries from the player's list while it walks.
    const std::vector<Data::PendingStorePurchase> pending = purchases.PendingPurchases();
    for (const Data::PendingStorePurchase& kept : pending) {
        // The transaction is already recorded as bought, so the kept entry is dropped without a
        // second grant.
        if (purchases.HasPurchaseWithTransactionId(kept.TransactionId)) {
            purchases.RemovePendingPurchase(kept.TransactionId);
            continue;
        }
        // Rebuilds the store's answer from the kept fields, so the converter and the result
        // handler take it just as they take a fresh purchase.
        backends::ProductReceivedInfo received;
        received.ProductId = kept.ProductId;
        received.TransactionID = kept.TransactionId;
        received.Receipt = kept.Receipt;
        received.IsoCurrencyCode = kept.IsoCurrencyCode;
        received.LocalizedPrice = kept.LocalizedPrice;
        ProductPtr product = _liveOps->ResolveStorePurchase(received);
        if (!product) {
            product = FindProduct(kept.ProductId);
        }
        if (!product) {
            kit::Log::Warning("PKPurchaseManager: a kept purchase of " + kept.ProductId +
                              " has no product yet; it stays kept");
            // The entry is left in the list and tried again the next time the content loads or the
            // game starts.
            continue;
        }
        purchases.RemovePendingPurchase(kept.TransactionId);
        kit::Log::Info("PKPurchaseManager: a kept purchase of " + kept.ProductId + " is granted now");
        _resultHandler->HandleSuccess(product, received);
    }
}

void PKPurchaseManager::Purchase(const ProductPtr& product, const PurchasePlacement& placement) {
    static_cast<void>(placement);
    const std::string bundleId = product ? product->BundleId : std::string();
    backends::IPublisherStore* store = _sdk ? &_sdk->Store() : nullptr;
    // A second request while one is pending fails here without touching _pending, so the first
    // still waits for its own answer. A null product fails with an empty bundle id.
    if (!product || !store || !store->IsIAPEnabled() || !store->IsInitialized() || _pending) {
        kit::Log::Warning("PKPurchaseManager: purchases are unavailable now; " + bundleId + " is not bought");
        Fail(backends::PellanPurchaseFailureReason::PurchasingUnavailable, bundleId, product);
        return;
    }
    // Set before the call, so that an answer arriving inside BuyProduct finds it and clears it.
    // Set afterwards, it would outlive that answer and block later purchases.
    _pending = bundleId;
    store->BuyProduct(bundleId);
}

// Without an SDK the callback runs inside this call, so it must hold a function and the caller
// must be ready for it at once.
void PKPurchaseManager::RestorePurchases(std::function<void(backends::RestorePurchasesResult)> onDone) {
    if (!_sdk) {
        onDone(backends::RestorePurchasesResult::FailStoreNotInitialized);
        return;
    }
    _sdk->Store().RestorePurchases(std::move(onDone));
}

ProductPriceText PKPurchaseManager::GetProductPriceText(const std::string& bundleId, std::string fallback) const {
    ProductPriceText text;
    text.Fallback = std::move(fallback);
    // Without an SDK the price stays empty, which ProductPriceText counts as blank, so the
    // fallback is shown.
    if (_sdk) {
        text.Price = _sdk->Store().GetLocalizedPriceString(bundleId);
    }
    return text;
}

// The arguments are taken by value because the coroutine outlives the call: references could
// dangle once it waits.
kit::Task<PurchaseResultSignal> PKPurchaseManager::PurchaseAsync(ProductPtr product, PurchasePlacement placement) {
    kit::TaskCompletionSource<PurchaseResultSignal> next;
    auto onResult = [next](const PurchaseResultSignal& signal) mutable { next.TrySetResult(signal); };
    // Subscribed before the purchase starts, since a refused purchase fires its result inside
    // Purchase and would otherwise be missed. The subscription lives in the coroutine until the
    // result has come.
    kit::Disposable subscription = _bus->Subscribe<PurchaseResultSignal>(onResult);
    Purchase(product, placement);
    kit::Task<PurchaseResultSignal> waiting = next.Task();
    PurchaseResultSignal result = co_await waiting;
    co_return result;
}

// Looks only at configuration and player data, not at the store or a pending purchase. With
// non-consumable rewards A and B, owning A alone still gives true, while owning both gives false,
// as does having bought the product itself. Null rewards are skipped.
bool PKPurchaseManager::CanPurchase(const std::string& bundleId) const {
    const ProductPtr product = FindProduct(bundleId);
    if (!product) {
        return false;
    }
    const auto nonConsumables = product->NonConsumableRewards();
    if (nonConsumables.empty()) {
        return true;
    }
    const Data::PurchaseData& purchases = _dataManager->Get<Data::PurchaseData>();
    if (purchases.IsProductPurchased(bundleId)) {
        return false;
    }
    for (const auto& reward : nonConsumables) {
        if (reward && !purchases.IsNonConsumablePurchased(reward->RewardIdentifier())) {
            return true;
        }
    }
    return false;
}

void PKPurchaseManager::OnInitializeSuccess() {
    kit::Log::Info("PKPurchaseManager: the store has started");
}

void PKPurchaseManager::OnInitializeFailure(backends::StoreInitializationFailureReason reason) {
    kit::Log::Warning("PKPurchaseManager: the store did not start: " + backends::EnumText(reason));
}

// The checks run in order: receipt, transaction, product. Each way out that grants nothing goes
// through Fail, so whoever waits for a result still gets one.
void PKPurchaseManager::OnPurchaseComplete(const backends::ProductReceivedInfo& product,
                                           const backends::PurchaseValidation& validation) {
    // An answer for another product leaves the pending one waiting: with "a" pending, a completion
    // of "b" is handled but "a" stays pending.
    if (_pending == product.ProductId) {
        _pending.reset();
    }
    ProductPtr configured = FindProduct(product.ProductId);
    // What the store says is only as good as its receipt: nothing is granted
    // on an answer that failed validation or that repeats a transaction
    // already granted.
    if (!validation.Validated) {
        kit::Log::Error("PKPurchaseManager: the receipt of a purchase of " + product.ProductId +
                        " failed validation; nothing is granted");
        Fail(backends::PellanPurchaseFailureReason::IAPValidationFailed, product.ProductId, configured);
        return;
    }
    Data::PurchaseData& purchases = _dataManager->Get<Data::PurchaseData>();
    // Three cases are refused: no transaction id, which could not be told apart from a repeat; one
    // already recorded as bought; and one still kept, which GrantPendingPurchases will grant.
    if (product.TransactionID.empty() || purchases.HasPurchaseWithTransactionId(product.TransactionID) ||
        purchases.HasPendingPurchase(product.TransactionID)) {
        kit::Log::Error("PKPurchaseManager: a purchase of " + product.ProductId +
                        " names a transaction that is missing or was granted before; nothing is granted");
        Fail(backends::PellanPurchaseFailureReason::DuplicateTransaction, product.ProductId, configured);
        return;
    }
    if (UseLiveOps()) {
        // Only a product missing from the shipped configuration has to wait; one found there goes
        // on even without live-ops content.
        if (!_liveOps->IsContentLoaded() && !configured) {
            // The store has charged: the purchase waits for the live-ops
            // content instead of being lost.
            Data::PendingStorePurchase kept;
            kept.ProductId = product.ProductId;
            kept.TransactionId = product.TransactionID;
            kept.Receipt = product.Receipt;
            kept.IsoCurrencyCode = product.IsoCurrencyCode;
            kept.LocalizedPrice = product.LocalizedPrice;
            purchases.AddPendingPurchase(kept);
            kit::Log::Warning("PKPurchaseManager: the live-ops content has not loaded; the purchase of " +
                              product.ProductId + " is kept and granted once it has");
            // This purchase flow ends as a failure although the payment is kept; the later grant
            // reports its own success.
            Fail(backends::PellanPurchaseFailureReason::ExistingPurchasePending, product.ProductId, nullptr);
            return;
        }
        // The live-ops product replaces the shipped one when both exist.
        if (ProductPtr liveOps = _liveOps->ResolveStorePurchase(product)) {
            configured = std::move(liveOps);
        } else {
            kit::Log::Warning("PKPurchaseManager: the live-ops product " + product.ProductId +
                              " was not found; the shipped product data is used");
        }
    }
    if (!configured) {
        kit::Log::Warning("PKPurchaseManager: no product configuration for " + product.ProductId +
                          "; nothing is bought");
        Fail(backends::PellanPurchaseFailureReason::ProductUnavailable, product.ProductId, nullptr);
        return;
    }
    _resultHandler->HandleSuccess(configured, product);
}

void PKPurchaseManager::OnPurchaseFailure(backends::PellanPurchaseFailureReason reason,
                                          const backends::ProductReceivedInfo* product,
                                          const std::string& description) {
    // Without product details the failure is put down to the pending purchase. The id is copied
    // before _pending is cleared below, as the log and the result still need it.
    const std::string bundleId = product ? product->ProductId : _pending.value_or(std::string());
    // A failure that names another product does not release the pending purchase.
    if (!product || _pending == product->ProductId) {
        _pending.reset();
    }
    kit::Log::Info("PKPurchaseManager: the purchase of " + bundleId + " failed (" + backends::EnumText(reason) +
                   "): " + description);
    Fail(reason, bundleId, FindProduct(bundleId));
}

void PKPurchaseManager::OnIAPProductsListChanged(const std::vector<std::string>&) {}

// HandleFailure fires both purchase signals before it returns, so listeners run inside this call.
// Callers therefore clear _pending first when the failure ends the pending purchase; a listener
// may then start a new one.
void PKPurchaseManager::Fail(backends::PellanPurchaseFailureReason reason, const std::string& bundleId,
                             ProductPtr product) {
    PurchaseResult result;
    result.BundleId = bundleId;
    result.Product = std::move(product);
    result.FailureReason = backends::EnumText(reason);
    _resultHandler->HandleFailure(std::move(result));
}

} // namespace Game::Online
