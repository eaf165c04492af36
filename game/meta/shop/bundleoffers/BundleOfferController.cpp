/*
 * Keeps one offer current and carries it from waiting to active to replaced, with the progress
 * held in _data so that a restart goes on with it. Inject must come before OnInitFinishedFor,
 * which filters the configured offers into _offers, picks the current one and only then subscribes
 * to signals. UpdateOfferState moves the state on; queries, scene changes and handovers call it.
 * Popups are coroutines that wait for the player's answer, then for a purchase and the end of its
 * flow. _currentOffer points into _offers, so that vector must stay unchanged while an offer is
 * current.
 */
#include "game/meta/shop/bundleoffers/BundleOfferController.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/notifications/INotificationHandler.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/offers/BundleOfferConfiguration.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/BundleOfferData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/meta/shop/bundleoffers/BundleOfferScreenProperties.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/PurchasePlacement.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {
namespace {

using Pellan::PellanKeltaIntegration::Load::BundleOfferConfiguration;
using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;

// Fractions count: 12:00 to 13:30 gives 1.5. A clock set back gives a negative value, which meets
// no positive threshold.
double HoursSince(kit::DateTime from, kit::DateTime now) {
    return (now - from).TotalHours();
}

// Opens screen T and waits for the player's answer. None when T cannot show
// these properties: with no template, or when the popup is open already and
// so would never answer this showing.
template <class T>
kit::Task<std::optional<bool>> OpenAndWaitForAnswer(Core::UIManager& ui,
                                                    std::shared_ptr<BundleOfferScreenProperties> props) {
    kit::TaskCompletionSource<bool> answered;
    // The handler must be attached before Open, since a screen may answer while it is being
    // opened. TrySetResult lets the first answer stand if more follow.
    props->OnUserAction += [answered](const bool& buy) mutable { answered.TrySetResult(buy); };
    T* screen = nullptr;
    try {
        screen = ui.Open<T>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(std::string("BundleOfferController: ") + error.what());
    }
    // A screen that was open already keeps its earlier properties, so comparing them tells whether
    // this showing was really taken up.
    if (!screen || screen->PropertiesBase() != props) {
        if (screen) {
            kit::Log::Warning("BundleOfferController: the offer popup is open already; this showing ends at once");
        }
        co_return std::nullopt;
    }
    kit::Task<bool> answer = answered.Task();
    const bool buy = co_await answer;
    co_return buy;
}

} // namespace

BundleOfferController::BundleOfferController() : _tasks(std::make_unique<kit::TaskGroup>()) {}

BundleOfferController::~BundleOfferController() {
    Dispose();
}

// Services that cannot be resolved stay null, and the methods below check for that before using
// them.
void BundleOfferController::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _configManager = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _purchaseManager = container.TryResolve<Online::PKPurchaseManager>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _notificationHandler = container.TryResolve<Core::INotificationHandler>();
}

// Offers are chosen once per start: one that cannot be sold now stays out of _offers until the
// next call, even if the store could sell it later.
void BundleOfferController::OnInitFinishedFor(Data::DataManager& dataManager) {
    _dataManager = &dataManager;
    _data = dataManager.Find<Data::BundleOfferData>();
    if (!_data || !_configManager || !_purchaseManager) {
        kit::Log::Error("BundleOfferController: no offer data, configuration or store; timed offers stay off");
        return;
    }
    // MinValue stands for a time not set yet. Counted from the year 1 the wait would already
    // exceed a delay of 24 hours, so the count begins now.
    if (_data->LastOfferEndTime() == kit::DateTime::MinValue()) {
        _data->SetLastOfferEndTime(Now());
    }
    // The store answers only for products it has read, and reads them on
    // their first use.
    _configManager->Get<PurchaseConfigurationV3>().GetDeserialized();
    for (const Offer& offer : _configManager->Get<BundleOfferConfiguration>().GetOffers()) {
        if (!CanSell(offer)) {
            FindProduct(offer); // logs a product the store configuration lacks
            continue;
        }
        // The saved current offer was shown when it became active; left out
        // here, every start of the game would end it early.
        if (CanSelect(offer) || offer.OfferId == _data->CurrentOfferId()) {
            _offers.push_back(offer);
        }
    }
    if (_offers.empty()) {
        return;
    }
    auto current = std::find_if(_offers.begin(), _offers.end(),
                                [this](const Offer& offer) { return offer.OfferId == _data->CurrentOfferId(); });
    // The saved id is gone when nothing was current or its offer left the configuration; the first
    // remaining offer then starts its delay from now.
    if (current == _offers.end()) {
        SetNewOffer(_offers.front());
    } else {
        _currentOffer = &*current;
    }
    // A saved offer that ran out while the game was closed is replaced here, before a signal can
    // arrive.
    UpdateOfferState();
    if (_bus) {
        _subscriptions.Add(_bus->Subscribe<Online::PurchaseResultSignal>(
            [this](const Online::PurchaseResultSignal& signal) { OnPurchaseResult(signal); }));
        _subscriptions.Add(_bus->Subscribe<Core::SceneChangedSignal>(
            [this](const Core::SceneChangedSignal& signal) { OnSceneChanged(signal); }));
    }
}

// Subscriptions go first, so no signal can start a new popup task while the running ones are
// ended.
void BundleOfferController::Dispose() {
    _subscriptions.Dispose();
    if (_tasks) {
        _tasks->KillAll();
    }
}

bool BundleOfferController::CanSell(const Offer& offer) const {
    if (_purchaseManager && _purchaseManager->CanPurchase(offer.ProductId)) {
        return true;
    }
    return false;
}

// A timed offer that was shown before comes back only if it repeats.
bool BundleOfferController::CanSelect(const Offer& offer) const {
    return !_data->DidShowOfferBefore(offer.OfferId) || offer.Repeats() || !offer.LimitedTime();
}

bool BundleOfferController::CanActivate(const Offer& offer) const {
    const Data::ProgressData* progress = _dataManager ? _dataManager->Find<Data::ProgressData>() : nullptr;
    if (!progress || progress->Level() < offer.MinLevel || progress->GetCurrentRank() < offer.MinRank) {
        return false;
    }
    // SetNewOffer stores the selection time as the last end time, so the wait runs from there.
    // With a delay of 24, an offer selected at hour 0 is refused at 23.9 and accepted at 24,
    // provided level and rank suffice.
    const double waited = HoursSince(_data->LastOfferEndTime(), Now());
    if (!_data->DidShowOfferBefore(offer.OfferId)) {
        return waited >= offer.DelayHours;
    }
    return offer.Repeats() && waited >= offer.RepeatHours;
}

// An offer that can no longer be sold counts as expired even without a time limit. Activated at
// hour 24.5 with a duration of 48, an offer is expired from exactly hour 72.5.
bool BundleOfferController::IsExpired(const Offer& offer) const {
    if (!CanSell(offer)) {
        return true;
    }
    return offer.LimitedTime() && HoursSince(_data->OfferActivatedTime(), Now()) >= offer.DurationHours;
}

void BundleOfferController::UpdateOfferState() {
    if (!_currentOffer) {
        return;
    }
    if (_data->IsOfferActive()) {
        if (IsExpired(*_currentOffer)) {
            // SelectNewOffer calls back into this method, but for a freshly set offer marked
            // inactive, so that inner call takes the activation branch below.
            SelectNewOffer();
        }
        return;
    }
    if (CanActivate(*_currentOffer)) {
        _data->SetIsOfferActive(true);
        _data->SetOfferShown(_currentOffer->OfferId);
        // The activation time must be stored before the notification is scheduled, which derives
        // its hour from it, and before listeners ask for the expiry.
        _data->SetOfferActivatedTime(Now());
        ScheduleNotification(*_currentOffer);
        OfferStateChanged.Invoke();
    }
}

// Keeps the address of its argument, so the offer must be an element of _offers and not a
// temporary.
void BundleOfferController::SetNewOffer(const Offer& offer) {
    _currentOffer = &offer;
    _data->SetCurrentOfferId(offer.OfferId);
    _data->SetLastOfferEndTime(Now());
    // Clears the popup cooldown of the former offer, so the new one may show its popup as soon as
    // it is active.
    _data->SetLastPopupTime(kit::DateTime::MinValue());
    _data->SetIsOfferActive(false);
}

void BundleOfferController::SelectNewOffer() {
    // The type has to be read before _currentOffer is cleared below.
    const BundleOfferType previousType = _currentOffer ? _currentOffer->OfferType : BundleOfferType::None;
    _data->SetCurrentOfferId({});
    _data->SetIsOfferActive(false);
    _currentOffer = nullptr;
    const auto sameType = std::find_if(_offers.begin(), _offers.end(),
                                       [previousType](const Offer& offer) { return offer.OfferType == previousType; });
    // The ring starts after the first offer of the ending type, which is
    // tried last; without one it starts at the second offer.
    const size_t count = _offers.size();
    const size_t start = sameType == _offers.end() ? 1 : static_cast<size_t>(sameType - _offers.begin()) + 1;
    // With types fleet, supply, supply and the last one ending, the first supply is at index 1, so
    // the order is 2, 0, 1. The ending offer is thus asked first, and CanSelect turns it away if
    // it is timed and does not repeat. If no candidate passes, no offer is current.
    for (size_t step = 0; step < count; ++step) {
        const Offer& candidate = _offers[(start + step) % count];
        if (CanSell(candidate) && CanSelect(candidate)) {
            SetNewOffer(candidate);
            UpdateOfferState();
            break;
        }
    }
    // Also runs when nothing was found, so that badges disappear. A new offer activated at once
    // has already raised the event, so listeners must cope with hearing it twice.
    OfferStateChanged.Invoke();
}

// Counts from the single saved activation time, so the result is meaningful only for the offer
// that is active now.
std::optional<kit::DateTime> BundleOfferController::GetOfferExpireTime(const Offer& offer) const {
    if (!_data || !offer.LimitedTime()) {
        return std::nullopt;
    }
    return _data->OfferActivatedTime().AddHours(offer.DurationHours);
}

// The returned pointer refers to an element of _offers and is owned by this controller. On false
// both outputs are cleared.
bool BundleOfferController::TryGetActiveOffer(const Offer*& offer, std::optional<kit::DateTime>& expiresAt) {
    UpdateOfferState();
    if (!_currentOffer || !_data->IsOfferActive()) {
        offer = nullptr;
        expiresAt.reset();
        return false;
    }
    offer = _currentOffer;
    expiresAt = GetOfferExpireTime(*_currentOffer);
    return true;
}

// Judges the state as last refreshed and does not move it on. A set _currentOffer implies that
// _data is set too, since offers are chosen only after that check.
bool BundleOfferController::CanShowPopup() const {
    return _currentOffer && _data->IsOfferActive() &&
           HoursSince(_data->LastPopupTime(), Now()) >= _currentOffer->PopupCooldownHours;
}

BundleOfferController::ProductPtr BundleOfferController::FindProduct(const Offer& offer) const {
    if (!_configManager) {
        return nullptr;
    }
    PurchaseConfigurationV3& store = _configManager->Get<PurchaseConfigurationV3>();
    ProductPtr product = store.GetDeserialized().GetByBundleId(offer.ProductId);
    // Each missing product id is remembered, so repeated badge refreshes do not fill the log with
    // the same error.
    if (!product && std::find(_loggedMissingProducts.begin(), _loggedMissingProducts.end(), offer.ProductId) ==
                        _loggedMissingProducts.end()) {
        const_cast<BundleOfferController*>(this)->_loggedMissingProducts.push_back(offer.ProductId);
        kit::Log::Error("BundleOfferController: the product \"" + offer.ProductId + "\" of offer \"" + offer.OfferId +
                        "\" is not in the store configuration; the offer shows no popup and no badge");
    }
    return product;
}

void BundleOfferController::ScheduleNotification(const Offer& offer) {
    const std::optional<kit::DateTime> expiry = GetOfferExpireTime(offer);
    if (!offer.SendNotification() || !expiry || !_notificationHandler) {
        return;
    }
    _notificationHandler->AbortNotification(offer.OfferId);
    // Active from noon for 48 hours with 3 hours' notice, the message comes at 9:00 two days
    // later. With a duration of 2 hours the time would lie an hour in the past, and none is
    // created.
    const kit::DateTime at = expiry->AddHours(-offer.NotifBeforeHours);
    if (at <= Now()) {
        return;
    }
    _notificationHandler->CreateNotification(offer.OfferId, Core::LocaHelper::GetText(offer.NotifTitleLoc),
                                             Core::LocaHelper::GetText(offer.NotifMessageLoc), at.ToLocalTime());
}

void BundleOfferController::CancelNotification(const Offer& offer) {
    if (_notificationHandler) {
        _notificationHandler->AbortNotification(offer.OfferId);
    }
}

kit::Task<> BundleOfferController::ShowPopup(BundleOfferType offerType) {
    if (!_currentOffer || _currentOffer->OfferType != offerType) {
        co_return;
    }
    const Offer offer = *_currentOffer;
    ProductPtr product = FindProduct(offer);
    if (!product) {
        co_return;
    }
    // Set before the type is checked below, so the cooldown also starts for a type without a
    // popup, such as Balao.
    _data->SetLastPopupTime(Now());
    auto props = std::make_shared<BundleOfferScreenProperties>();
    props->Product = product;
    props->ExpireTime = GetOfferExpireTime(offer);
    if (!_uiManager || (offerType != BundleOfferType::ThreeInOne && offerType != BundleOfferType::Supply)) {
        co_return;
    }
    kit::Task<std::optional<bool>> showing = offerType == BundleOfferType::ThreeInOne
                                                 ? OpenAndWaitForAnswer<IFleetOfferScreen>(*_uiManager, props)
                                                 : OpenAndWaitForAnswer<ISupplyOfferScreen>(*_uiManager, props);
    const std::optional<bool> answer = co_await showing;
    // No answer, a refusal and a missing service all end the showing here, without a purchase.
    if (!answer || !*answer || !_purchaseManager || !_bus) {
        co_return;
    }
    // Heard from before the purchase starts: a store that answers at once
    // ends its flow before a later subscription could hear it.
    kit::TaskCompletionSource<void> flowEnded;
    kit::Disposable heard = _bus->Subscribe<Online::PurchaseFlowEndedSignal>(
        [flowEnded](const Online::PurchaseFlowEndedSignal&) mutable { flowEnded.TrySetResult(); });
    kit::Task<Online::PurchaseResultSignal> buying =
        _purchaseManager->PurchaseAsync(product, Online::PurchasePlacement(Online::PurchaseRequestSource::PopUp, ""));
    // During this wait OnPurchaseResult may already have made another offer current, so nothing
    // after it may rely on _currentOffer.
    co_await buying;
    kit::Task<> ending = flowEnded.Task();
    co_await ending;
}

// The task group owns the running popup, so Dispose can end it.
void BundleOfferController::RunPopup(BundleOfferType offerType) {
    _tasks->Run(ShowPopup(offerType), "BundleOfferPopup");
}

void BundleOfferController::OnSceneChanged(const Core::SceneChangedSignal& signal) {
    if (signal.ActivatedScene != Core::SceneType::Menu && signal.ActivatedScene != Core::SceneType::FourXMode) {
        return;
    }
    UpdateOfferState();
    if (!CanShowPopup() || !_bus) {
        return;
    }
    Core::ActionPair::AsyncAction action = [this](kit::CancellationToken) { return QueuedPopup(); };
    // The popup is queued, not opened here, so it takes its turn among the other actions by
    // priority.
    _bus->Fire(Core::EnqueueActionRequestSignal(std::make_shared<Core::ActionPair>(std::move(action), PopupPriority)));
}

kit::Task<> BundleOfferController::QueuedPopup() {
    // Time may pass in the queue: the offer can be replaced or its popup opened by a badge click
    // meanwhile, so the conditions are checked again.
    if (!CanShowPopup()) {
        co_return;
    }
    kit::Task<> popup = ShowPopup(_currentOffer->OfferType);
    co_await popup;
}

void BundleOfferController::OnPurchaseResult(const Online::PurchaseResultSignal& signal) {
    if (!signal.Result.Success || !_currentOffer) {
        return;
    }
    if (signal.Result.BundleId == _currentOffer->ProductId) {
        // Must precede SelectNewOffer, which clears _currentOffer and would leave nothing to name
        // the notification by.
        CancelNotification(*_currentOffer);
        SelectNewOffer();
        if (CanShowPopup()) {
            _tasks->Run(PopupAfterPurchase(), "BundleOfferPopupAfterPurchase");
        }
    } else if (!CanSell(*_currentOffer)) {
        SelectNewOffer();
    }
}

kit::Task<> BundleOfferController::PopupAfterPurchase() {
    kit::TaskCompletionSource<void> flowEnded;
    kit::Disposable heard = _bus->Subscribe<Online::PurchaseFlowEndedSignal>(
        [flowEnded](const Online::PurchaseFlowEndedSignal&) mutable { flowEnded.TrySetResult(); });
    kit::Task<> ending = flowEnded.Task();
    co_await ending;
    heard.Dispose();
    // Unscaled time keeps the pause the same length while the game's time scale is changed.
    co_await kit::Delay(PopupAfterPurchaseSeconds, kit::DelayType::Unscaled);
    // The player may have left the menu or the offer may have changed during the wait, so both are
    // asked again.
    if (CanShowPopup() && _uiManager && _uiManager->IsOpen<Core::IMenuScreen>()) {
        _tasks->Run(ShowPopup(_currentOffer->OfferType), "BundleOfferPopup");
    }
}

} // namespace Game::Meta::Shop
