/*
 * Decides on each check whether an infinite offer may run, and hands its length and cooldown to
 * the timed-event scheduler, which keeps the run itself. A check passes through TryInitiateEvent,
 * which filters and handles a change of type, then InitiateOrContinueEvent, which asks the
 * scheduler and passes the answer to the widget. Inject must come before OnAllInitFinished, since
 * the delayed start uses the resolved pointers. Nothing here polls: a run past its end is noticed
 * at the next check, or through the countdown signal.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "game/core/services/TimedEventScheduler.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/events/EventsConfig.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferWidgetController.h"
#include "game/meta/shop/infiniteoffer/IVeteransDayPopupController.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Shop {
namespace {

using Pellan::PellanKeltaIntegration::Load::EventsConfig;
using Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::FeatureType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void ManagerLog(const std::string& message) { InfiniteOffersDebugUtils::Log(message); }

std::string Name(InfiniteOffersEventType eventType) { return InfiniteOffersDebugUtils::EventTypeName(eventType); }

// Minutes toward zero, inside the int range (a damaged calendar can put a
// date years away).
int32_t WholeMinutes(double minutes) {
    // Both limits fit a double exactly, so the clamped value can be cast; casting a double outside
    // the int32_t range is undefined behaviour. 89.5 becomes 89, and -0.5 becomes 0.
    constexpr double Lowest = std::numeric_limits<int32_t>::min();
    constexpr double Highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(minutes), Lowest, Highest));
}

} // namespace

// Holds a plain reference across the wait, so the manager must not go away while the task is
// pending. Dispose kills the task group for that case.
kit::Task<> StartAfterAFrame(InfiniteOfferManager& manager) {
    co_await kit::NextFrame();
    manager.Start();
}

// The constructor and destructor are defined here because the header only forward-declares
// TaskGroup, and unique_ptr needs the full type to delete it.
InfiniteOfferManager::InfiniteOfferManager() : _tasks(std::make_unique<kit::TaskGroup>()) {}
InfiniteOfferManager::~InfiniteOfferManager() = default;

// The UI manager, data manager and config manager may be missing and stay null; their uses below
// check for that. The other services are used without a check.
void InfiniteOfferManager::Inject(kit::DiContainer& container) {
    _coordinator = &container.Resolve<InfiniteOfferEventCoordinator>();
    _signalBus = &container.Resolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _timedEventScheduler = &container.Resolve<Core::TimedEventScheduler>();
    _widgetController = &container.Resolve<IInfiniteOfferWidgetController>();
    _timeProvider = &container.Resolve<Online::ITimeProvider>();
    _screenController = &container.Resolve<IInfiniteOfferScreenController>();
    _configProvider = &container.Resolve<IInfiniteOfferConfigProvider>();
    _popupController = &container.Resolve<IVeteransDayPopupController>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _config = container.TryResolve<ConfigManager>();
}

void InfiniteOfferManager::OnAllInitFinished() {
    _tasks->Run(StartAfterAFrame(*this), "InfiniteOfferManager.Start");
}

void InfiniteOfferManager::Dispose() {
    // The handlers capture this, so they have to be gone before the manager is.
    _subscriptions.Dispose();
    _tasks->KillAll();
}

// Uses the injected config manager, then the global instance, and finally the default id of a
// freshly built EventsConfig, so there is an id even with no configuration loaded.
int32_t InfiniteOfferManager::ReadEventId() const {
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config) {
        return EventsConfig().InfiniteOfferEventId;
    }
    return config->Get<EventsConfig>().InfiniteOfferEventId;
}

void InfiniteOfferManager::Start() {
    // Read before the first check, because a change of type found there already stops the old run
    // by this id.
    _eventId = ReadEventId();
    _subscriptions.Add(_signalBus->Subscribe<InfiniteOffersSignals::LastItemPurchasedSignal>([this] {
        ManagerLog("Last item is purchased. Stopping event");
        StopEvent();
    }));
    _subscriptions.Add(_signalBus->Subscribe<InfiniteOffersSignals::CountdownFinishedSignal>([this] {
        ManagerLog("Countdown Finished. Stopping event");
        StopEvent();
    }));
    if (_uiManager) {
        // A failed subscription must not cost the player the offer: the error is logged and the
        // check at the end of Start still takes place.
        try {
            _subscriptions.Add(_uiManager->AddEventForScreen<Menus::IMenuLeftPanel>(
                Lumarth::UIFramework::OnScreenEvent::Opening, [this] { TryInitiateEvent(); }));
        } catch (const std::exception& error) {
            kit::Log::Error(std::string("InfiniteOfferManager: the main menu's left panel cannot be heard, so the "
                                        "offer is checked only now: ") +
                            error.what());
        }
    }
    TryInitiateEvent();
}

// The early returns all come before the scheduler, the stored type and the controllers are
// touched, so a check that is turned away leaves a live run and its widget as they were.
void InfiniteOfferManager::TryInitiateEvent() {
    Data::InfiniteOffersDataContainer* data =
        _dataManager ? _dataManager->Find<Data::InfiniteOffersDataContainer>() : nullptr;
    if (!data) {
        // The check repeats at each opening of the panel; the flag keeps this error to one line
        // per manager.
        if (!_reportedNoData) {
            _reportedNoData = true;
            kit::Log::Error("InfiniteOfferManager: the player's data holds no InfiniteOffersDataContainer; the "
                            "infinite offer does not run");
        }
        return;
    }
    IInfiniteOfferConfig* config = _configProvider->GetCurrentEventConfig();
    if (!config) {
        return;
    }
    const InfiniteOffersEventType eventType = config->EventType();
    if (!_coordinator->IsEventActive(eventType)) {
        ManagerLog("Feature is not enabled. Returning");
        return;
    }
    ConfigManager* configuration = _config ? _config : ConfigManager::Instance();
    // The feature key is built from the type's name, such as "InfiniteOffer_regular". Without any
    // config manager the lock is not consulted and the offer may run.
    if (configuration && !configuration->Get<FeaturesUnlockConfiguration>().IsUnlocked(
                             FeatureType::Meta, "InfiniteOffer_" + Name(eventType), true)) {
        ManagerLog("Feature is not Unlocked yet. Check features unlock config for details");
        return;
    }
    // Must be compared before the new type is stored below, or the change would go unseen and the
    // new type would inherit the old run and its cooldown.
    if (data->CurrentEventType() != eventType) {
        ManagerLog("Current event " + Name(data->CurrentEventType()) + ". New event type " + Name(eventType));
        ManagerLog("Stopping Current Event " + Name(data->CurrentEventType()) + " Immediately.Also cancelling cooldown");
        // The cooldown is over at once, so this very check starts the new type's run.
        _timedEventScheduler->StopEvent(_eventId, true);
    }
    data->SetCurrentEventType(eventType);
    // Both controllers get the configuration before ConfigureWidget is called further on, so the
    // widget is set up for the type now in force.
    _widgetController->SetConfig(*config);
    _screenController->SetConfig(*config);
    InitiateOrContinueEvent(*config, *data);
}

void InfiniteOfferManager::InitiateOrContinueEvent(IInfiniteOfferConfig& config,
                                                   Data::InfiniteOffersDataContainer& data) {
    const std::optional<InfiniteOfferEventSettings> settings = _coordinator->GetEventSettings(config.EventType());
    if (!settings) {
        return;
    }
    // Worked out on each check, although it matters only when the scheduler starts a run now.
    const int32_t duration = GetRunDuration(config, *settings);
    const int32_t cooldown = settings->EventCooldownInMinutes();
    const int32_t eventId = ReadEventId();
    // Filled in by the scheduler through a reference; it is passed on to the widget whatever the
    // status.
    double minutesLeftOfCooldown = 0.0;
    const Core::EventStatus status =
        _timedEventScheduler->CheckEventStatus(eventId, duration, cooldown, minutesLeftOfCooldown);
    switch (status) {
    case Core::EventStatus::Ongoing:
        // Asked for on each check of a live run, not just on the first; whether a popup appears is
        // left to its controller.
        _popupController->TryShowPopup();
        break;
    case Core::EventStatus::NewEventStarted:
        ManagerLog("Cool down is over. Starting a new Event");
        // The stored card outlives the previous run, so it is set back here. Ended and
        // cooling-down checks leave it alone.
        data.SetCurrentCard(1);
        data.SetPlayIntroAnimation(true);
        _popupController->TryShowPopup();
        break;
    case Core::EventStatus::Ended:
    case Core::EventStatus::OnCooldownPeriod:
        break;
    }
    // Reached for all four statuses, so the widget also hears of a run that has ended or cools
    // down.
    _widgetController->ConfigureWidget(eventId, status, minutesLeftOfCooldown);
}

int32_t InfiniteOfferManager::GetRunDuration(const IInfiniteOfferConfig& config,
                                             const InfiniteOfferEventSettings& settings) {
    const int32_t duration = settings.EventDurationInMinutes();
    if (config.EventType() != InfiniteOffersEventType::regular) {
        return ShortenToSpecialEventEnd(settings, duration);
    }
    return ShortenToNextSpecialEvent(duration);
}

// The ending date is 00:00 of the last day. At 23:29:30 the evening before, 30.5 minutes are left,
// so a duration of 60 becomes 30.
int32_t InfiniteOfferManager::ShortenToSpecialEventEnd(const InfiniteOfferEventSettings& settings,
                                                       int32_t duration) const {
    const std::optional<kit::DateTime> end = settings.EventEndingDayMonthYear();
    if (!end) {
        // Only the debug settings bring a special event without a last day here.
        return duration;
    }
    const double minutesLeft = (*end - _timeProvider->UtcNow()).TotalMinutes();
    ManagerLog("Config duration " + std::to_string(duration) + ". Time Left is " + kit::NumberFormat::Format(minutesLeft) +
        ". Taking the minimum");
    // The minimum is taken before rounding, and rounding goes down, so the run cannot pass the end
    // by a fraction of a minute.
    return WholeMinutes(std::min(static_cast<double>(duration), minutesLeft));
}

int32_t InfiniteOfferManager::ShortenToNextSpecialEvent(int32_t duration) {
    IInfiniteOfferConfig* next = _configProvider->GetNextSpecialEvent();
    if (!next) {
        return duration;
    }
    const std::optional<InfiniteOfferEventSettings> settings = _coordinator->GetEventSettings(next->EventType());
    // A type with no calendar entry and an entry with no readable first day both end up as an
    // empty start.
    const std::optional<kit::DateTime> start =
        settings ? settings->EventStartingDayMonthYear() : std::optional<kit::DateTime>();
    if (!start) {
        // A special event without a first day never begins, so nothing cuts the run.
        ManagerLog("Next special event " + Name(next->EventType()) + " has no starting date. Keeping the duration " +
            std::to_string(duration));
        return duration;
    }
    const kit::DateTime now = _timeProvider->UtcNow();
    // Keeps a zero or negative distance out of the minimum below, which would otherwise produce a
    // run with no length.
    if (*start <= now) {
        ManagerLog("Earliest next event is " + Name(next->EventType()) + " is in the past  " + start->ToString());
        return duration;
    }
    // With a duration of 1440 and a start 90 minutes away, the regular run gets 90.
    const int32_t minutesToStart = WholeMinutes((*start - now).TotalMinutes());
    const int32_t result = std::min(duration, minutesToStart);
    ManagerLog("Taking minimum between duration " + std::to_string(duration) + " and next special event's starting duration " +
        std::to_string(minutesToStart));
    return result;
}

void InfiniteOfferManager::StopEvent() {
    // False keeps the cooldown, so the offer stays away for its usual pause; the change of type
    // above passes true to skip it.
    _timedEventScheduler->StopEvent(_eventId, false);
    _widgetController->SetWidgetState(false, std::nullopt);
}

} // namespace Game::Shop
