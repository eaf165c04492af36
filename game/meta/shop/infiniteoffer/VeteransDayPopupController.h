#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/meta/shop/infiniteoffer/IVeteransDayPopupController.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IInfiniteOfferConfig;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Game::Core {
class UIManager;
} // namespace Game::Core
namespace Game::Data {
class DataManager;
class InfiniteOffersDataContainer;
} // namespace Game::Data
namespace Game::Online {
class ITimeProvider;
class PKPurchaseManager;
} // namespace Game::Online
namespace kit {
class CancellationToken;
class TaskGroup;
} // namespace kit

namespace Game::Shop {

class IInfiniteOfferConfigProvider;
class IInfiniteOfferScreenController;
class InfiniteOfferEventCoordinator;

// Announces the special event's bundle: while the special event is in force
// and its bundle can still be bought, a check that finds the run live queues
// the popup on the action queue (priority 49) once its delay since the last
// showing has passed. Its get button opens the offer screen on the chain's
// far end.
//
// One popup at most is queued or open: a check that comes while one waits
// in the queue (its show time not yet written) queues no second. A showing
// that finds the popup already open ends at once, logged, instead of waiting
// for a close that will not come.
class VeteransDayPopupController final : public IVeteransDayPopupController, public kit::IDisposable {
public:
    static constexpr int32_t Priority = 49;

    VeteransDayPopupController();
    ~VeteransDayPopupController() override;
    VeteransDayPopupController(const VeteransDayPopupController&) = delete;
    VeteransDayPopupController& operator=(const VeteransDayPopupController&) = delete;

    void Inject(kit::DiContainer& container);
    void Dispose() override;

    void TryShowPopup() override;
    bool IsSpecialBundlePurchased();
    // The queued action: opens the popup and waits for its close.
    kit::Task<> ShowOfferPopup(kit::CancellationToken token);
    kit::Task<> GetButtonPressed();

    bool IsQueuedOrOpen() const { return _queuedOrOpen; }
    // Whether a store product can still be bought; the purchase manager's
    // answer unless a test says otherwise.
    void UseCanPurchase(std::function<bool(const std::string& bundleId)> canPurchase) {
        _canPurchase = std::move(canPurchase);
    }

private:
    friend kit::Task<> ShowPopupAction(std::weak_ptr<int> alive, VeteransDayPopupController* controller,
                                       kit::CancellationToken token);
    Data::InfiniteOffersDataContainer* Data() const;

    kit::SignalBus* _bus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    const Online::ITimeProvider* _timeProvider = nullptr;
    IInfiniteOfferConfigProvider* _configProvider = nullptr;
    Online::PKPurchaseManager* _purchases = nullptr;
    InfiniteOfferEventCoordinator* _coordinator = nullptr;
    IInfiniteOfferScreenController* _screenController = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig* _config = nullptr;
    kit::CompositeDisposable _subscriptions;
    std::unique_ptr<kit::TaskGroup> _tasks;
    std::function<bool(const std::string&)> _canPurchase;
    bool _queuedOrOpen = false;
    // The queue and the popup live in the project and may outlast this
    // scene's controller: what they call reaches it only while it is there.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Game::Shop
