/*
 * Decides when the special event's popup is due and runs its showing as an action on the project's
 * queue. A check walks through event type, purchase state, the queued flag and the delay, and
 * fires an enqueue signal if none of them refuses. The action later opens the popup, writes the
 * show time and stays pending until the popup reports its close, which holds the queue meanwhile.
 * The get button closes the popup and then moves on to the offer screen.
 */
#include "game/meta/shop/infiniteoffer/VeteransDayPopupController.h"

#include <optional>
#include <string>
#include <utility>

#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/IVeteransDayPopup.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Shop {

namespace {

void Log(const std::string& message, bool isError = false) { InfiniteOffersDebugUtils::Log(message, isError); }

} // namespace

// A free coroutine, because the controller may be gone when the queue gets here. The weak pointer
// and the raw pointer are copied into the coroutine's frame, and the raw one is used only after
// the weak one has locked.
kit::Task<> ShowPopupAction(std::weak_ptr<int> alive, VeteransDayPopupController* controller,
                            kit::CancellationToken token) {
    if (!alive.lock()) {
        co_return;
    }
    // However the showing ends, the next check may queue the popup again.
    struct Release {
        std::weak_ptr<int> alive;
        VeteransDayPopupController* controller;
        // Runs on each way out, an exception or a destroyed frame included. It tests the weak
        // pointer again, since the controller can go while the popup is open.
        ~Release() {
            if (alive.lock()) {
                controller->_queuedOrOpen = false;
            }
        }
    } release{alive, controller};
    kit::Task<> show = controller->ShowOfferPopup(token);
    co_await show;
}

VeteransDayPopupController::VeteransDayPopupController() : _tasks(std::make_unique<kit::TaskGroup>()) {}
VeteransDayPopupController::~VeteransDayPopupController() = default;

void VeteransDayPopupController::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _timeProvider = &container.Resolve<Online::ITimeProvider>();
    _configProvider = &container.Resolve<IInfiniteOfferConfigProvider>();
    _purchases = container.TryResolve<Online::PKPurchaseManager>();
    _coordinator = &container.Resolve<InfiniteOfferEventCoordinator>();
    _screenController = &container.Resolve<IInfiniteOfferScreenController>();
    _dataManager = container.TryResolve<Data::DataManager>();
}

void VeteransDayPopupController::Dispose() {
    // Dropped first, so that whatever the next two steps set off already finds the controller
    // gone.
    _alive.reset();
    _subscriptions.Dispose();
    _tasks->KillAll();
}

Data::InfiniteOffersDataContainer* VeteransDayPopupController::Data() const {
    return _dataManager ? _dataManager->Find<Data::InfiniteOffersDataContainer>() : nullptr;
}

void VeteransDayPopupController::TryShowPopup() {
    // Fetched anew at each check, because IsSpecialBundlePurchased reads this field and not a
    // parameter.
    _config = _configProvider->GetCurrentEventConfig();
    if (!_config) {
        return;
    }
    const InfiniteOffersEventType eventType = _config->EventType();
    if (eventType != InfiniteOffersEventType::veterans_day) {
        Log("Event type is " + InfiniteOffersDebugUtils::EventTypeName(eventType) + ". Cant show popup");
        return;
    }
    if (IsSpecialBundlePurchased()) {
        return;
    }
    if (_queuedOrOpen) {
        Log("The special event's popup is already queued or open. Not queueing it again");
        return;
    }
    Data::InfiniteOffersDataContainer* data = Data();
    const std::optional<InfiniteOfferEventSettings> settings = _coordinator->GetEventSettings(eventType);
    if (!data || !settings) {
        return;
    }
    // With a delay of 1440 minutes, a popup shown 23 hours ago gives 1380 and is refused; at
    // exactly 1440 it passes, as the comparison is strict.
    const double elapsed = (_timeProvider->UtcNow() - data->VeteransDayPopupShowTime()).TotalMinutes();
    if (elapsed < settings->PopupShowDelayInMinutes()) {
        return;
    }
    // Set before the signal is fired: were the action to run and end inside Fire, setting the flag
    // afterwards would leave it on and block later checks.
    _queuedOrOpen = true;
    Core::ActionPair::AsyncAction action = [this, alive = std::weak_ptr<int>(_alive)](kit::CancellationToken token) {
        return ShowPopupAction(alive, this, std::move(token));
    };
    _bus->Fire(Core::EnqueueActionRequestSignal(std::make_shared<Core::ActionPair>(std::move(action), Priority)));
}

bool VeteransDayPopupController::IsSpecialBundlePurchased() {
    // A missing config or a short chain answers true, which makes the caller show nothing. The
    // size test also keeps the unsigned subtraction below from wrapping round.
    if (!_config || _config->Products().size() < 2) {
        Log("The special event's chain has no special bundle (fewer than two products). Not showing popup.", true);
        return true;
    }
    const auto& products = _config->Products();
    // The bundle is the second-to-last product: in a chain of five, index 3.
    const std::string bundleId = products[products.size() - 2].BundleId;
    // An injected predicate replaces the purchase manager entirely. With neither of them the
    // bundle counts as not purchasable, so the popup stays away.
    const bool canPurchase = _canPurchase ? _canPurchase(bundleId) : _purchases && _purchases->CanPurchase(bundleId);
    if (canPurchase) {
        return false;
    }
    Log("The special reward bundle " + bundleId + " is already purchased. Not showing popup.");
    return true;
}

kit::Task<> VeteransDayPopupController::ShowOfferPopup(kit::CancellationToken token) {
    (void)token;
    if (!_uiManager) {
        co_return;
    }
    if (_uiManager->IsOpen<IVeteransDayPopup>()) {
        Log("The special event's popup is already open. This showing ends at once", true);
        co_return;
    }
    // Shared by this coroutine and the OnClosed callback, so it lives until both have let go of
    // it.
    auto closed = std::make_shared<kit::TaskCompletionSource<>>();
    auto properties = std::make_shared<VeteransDayPopupProperties>();
    properties->GetButtonPressed = [this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.lock()) {
            // Run in the task group, so that Dispose can kill a sequence still under way.
            _tasks->Run(GetButtonPressed(), "VeteransDayPopupController.Get");
        }
    };
    properties->OnClosed = [closed] { closed->TrySetResult(); };
    _uiManager->Open<IVeteransDayPopup>(properties);
    // Without an open popup OnClosed might not come, and the wait below would hold the queue.
    // Leaving here also keeps the old show time, so the next check may try again.
    if (!_uiManager->IsOpen<IVeteransDayPopup>()) {
        Log("The special event's popup did not open. This showing ends at once", true);
        co_return;
    }
    if (Data::InfiniteOffersDataContainer* data = Data()) {
        // Written at the opening, so the delay counts from there however long the popup stays
        // open.
        data->SetVeteransDayPopupShowTime(_timeProvider->UtcNow());
    }
    kit::Task<> close = closed->Task();
    co_await close;
}

kit::Task<> VeteransDayPopupController::GetButtonPressed() {
    _subscriptions.Clear();
    if (_uiManager) {
        // Closed before the offer screen opens; the close also completes the showing that waits on
        // OnClosed, which lets the queue move on.
        _uiManager->Close<IVeteransDayPopup>();
    }
    _screenController->Open(true);
    kit::Task<> finale = _screenController->PlayFinalRewardSequence();
    co_await finale;
}

} // namespace Game::Shop
