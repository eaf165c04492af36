#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "game/data/config/sections/offers/BundleOfferConfig.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/DateTime.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"

namespace kit {
class TaskGroup;
}
namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Core {
class INotificationHandler;
class UIManager;
struct SceneChangedSignal;
} // namespace Game::Core
namespace Game::Data {
class BundleOfferData;
class DataManager;
} // namespace Game::Data
namespace Game::Online {
class PKPurchaseManager;
struct PurchaseResultSignal;
} // namespace Game::Online

namespace Game::Meta::Shop {

// Runs the timed bundle offers: one configured offer is current at a time;
// it becomes active after its delay (or, shown before, its repeat time) once
// the player's level and rank allow, stays for its duration, and is replaced
// by the next one when it expires or is bought. It holds no timer: the state
// moves on when someone asks for the active offer, when the menu or the 4X
// map opens, and on purchases. Its times are the device's clock, so testers
// move offers by moving the clock, and nothing else moves with it.
class BundleOfferController final : public Core::IInitializableAfterData, public kit::IDisposable {
public:
    using Offer = Pellan::PellanKeltaIntegration::Load::BundleOfferConfig;
    using ProductPtr = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;

    static constexpr int32_t PopupPriority = 50;
    static constexpr double PopupAfterPurchaseSeconds = 2.25;

    BundleOfferController();
    ~BundleOfferController() override;
    BundleOfferController(const BundleOfferController&) = delete;
    BundleOfferController& operator=(const BundleOfferController&) = delete;

    void Inject(kit::DiContainer& container);
    // The clock to read instead of the device's.
    void UseClock(const Online::ITimeProvider& clock) { _clock = &clock; }
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void Dispose() override;

    // Refreshes the state first. False without a current active offer.
    bool TryGetActiveOffer(const Offer*& offer, std::optional<kit::DateTime>& expiresAt);
    // None for an offer without time limit.
    std::optional<kit::DateTime> GetOfferExpireTime(const Offer& offer) const;
    // The popup of the current offer when it has this type; completes when
    // the popup was closed, or when a purchase from it has ended its flow.
    kit::Task<> ShowPopup(BundleOfferType offerType);
    // ShowPopup without waiting for it (a badge's click).
    void RunPopup(BundleOfferType offerType);
    // A current offer is active and its popup cooldown has passed.
    bool CanShowPopup() const;
    // The product of an offer, from the store configuration; none when missing.
    ProductPtr FindProduct(const Offer& offer) const;

    const Offer* CurrentOffer() const { return _currentOffer; }
    // The offers that took part at start-up, in their order.
    const std::vector<Offer>& Offers() const { return _offers; }
    // When an offer becomes active and after every reselection.
    kit::CallbackList<> OfferStateChanged;

private:
    kit::DateTime Now() const { return _clock->UtcNow(); }
    bool CanSelect(const Offer& offer) const;
    bool CanSell(const Offer& offer) const;
    bool CanActivate(const Offer& offer) const;
    bool IsExpired(const Offer& offer) const;
    void UpdateOfferState();
    void SetNewOffer(const Offer& offer);
    void SelectNewOffer();
    void ScheduleNotification(const Offer& offer);
    void CancelNotification(const Offer& offer);
    void OnSceneChanged(const Core::SceneChangedSignal& signal);
    void OnPurchaseResult(const Online::PurchaseResultSignal& signal);
    kit::Task<> PopupAfterPurchase();
    kit::Task<> QueuedPopup();

    kit::SignalBus* _bus = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Online::PKPurchaseManager* _purchaseManager = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Core::INotificationHandler* _notificationHandler = nullptr;
    Data::BundleOfferData* _data = nullptr;
    std::vector<Offer> _offers;
    const Offer* _currentOffer = nullptr;
    Online::DeviceTimeProvider _deviceClock;
    const Online::ITimeProvider* _clock = &_deviceClock;
    std::vector<std::string> _loggedMissingProducts;
    kit::CompositeDisposable _subscriptions;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Meta::Shop
