#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backends/publisher/IPublisherStore.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "game/online/purchase/types/ProductPriceText.h"
#include "game/online/purchase/types/PurchasePlacement.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"

namespace backends {
class IPublisherSdk;
}
namespace Game::Data {
class DataManager;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Online {

class ILiveOpsProductConverter;
class PurchaseResultHandler;

// The game's side of the store. Starts a purchase when purchases are
// enabled, the store has started and no purchase is pending (else the
// purchase fails at once as PurchasingUnavailable); the store's answer goes
// to the result handler, which grants the product's configured rewards.
//
// Only a completion whose receipt passed validation is granted; an
// unvalidated one, one whose transaction was granted before (a replayed
// answer), and one for a product the configuration lacks grant nothing and
// end as failures, logged.
//
// While the live-ops switch is on, a completed purchase is resolved through
// the live-ops shop's products (reported to the live-ops service), falling
// back to the shipped configuration. One that completes before the live-ops
// content has loaded, for a product the shipped configuration lacks, is kept
// with the player's purchases and granted once the content loads, also in a
// later run.
class PKPurchaseManager final : public kit::IInitializable,
                                public kit::IDisposable,
                                public Core::IInitializableAfterAll,
                                public backends::IPurchaseDelegate {
public:
    using ProductPtr = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;

    PKPurchaseManager();
    ~PKPurchaseManager() override;

    static void DeclareSignals(kit::DiContainer& container);

    void Inject(kit::DiContainer& container);
    void Initialize() override;
    void Dispose() override;
    // The player's data has loaded: purchases kept from before are granted
    // when they can be.
    void OnAllInitFinished() override;

    void Purchase(const ProductPtr& product, const PurchasePlacement& placement);
    // Completes with the next PurchaseResultSignal after the purchase starts.
    kit::Task<PurchaseResultSignal> PurchaseAsync(ProductPtr product, PurchasePlacement placement);
    // False for ids the purchase configuration lacks; true for consumables; a
    // non-consumable only when never bought and some non-consumable reward of
    // it is still missing.
    bool CanPurchase(const std::string& bundleId) const;
    bool IsPurchasePending() const { return _pending.has_value(); }
    // The store's price text of the product; the fallback is the caller's
    // (the localised "shop_buy").
    ProductPriceText GetProductPriceText(const std::string& bundleId, std::string fallback) const;
    // Asks the store to give back what the player bought before; the answer
    // comes once. Without the publisher SDK the store is not initialised.
    void RestorePurchases(std::function<void(backends::RestorePurchasesResult)> onDone);

    void OnInitializeSuccess() override;
    void OnInitializeFailure(backends::StoreInitializationFailureReason reason) override;
    void OnPurchaseComplete(const backends::ProductReceivedInfo& product,
                            const backends::PurchaseValidation& validation) override;
    void OnPurchaseFailure(backends::PellanPurchaseFailureReason reason, const backends::ProductReceivedInfo* product,
                           const std::string& description) override;
    void OnIAPProductsListChanged(const std::vector<std::string>& productIds) override;

private:
    ProductPtr FindProduct(const std::string& bundleId) const;
    bool UseLiveOps() const;
    void GrantPendingPurchases();
    void Fail(backends::PellanPurchaseFailureReason reason, const std::string& bundleId, ProductPtr product);

    kit::SignalBus* _bus = nullptr;
    backends::IPublisherSdk* _sdk = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    PurchaseResultHandler* _resultHandler = nullptr;
    ILiveOpsProductConverter* _liveOps = nullptr;
    kit::Disposable _contentLoaded;
    bool _playerDataReady = false;
    std::optional<std::string> _pending;
    bool _delegateSet = false;
};

} // namespace Game::Online
