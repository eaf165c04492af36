/*
 * Keeps the calendar entries by event type and answers questions about them through settings views
 * built for each request. Inject gathers the services, OnAllInitFinished then fills the map, and
 * lookups before that find nothing. IsEventOngoing joins three sources: the configuration in
 * force, the timed-event scheduler and the entry's active flag.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"

#include <exception>
#include <string>

#include "game/core/services/TimedEventScheduler.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/events/EventsConfig.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/data/config/sections/offers/InfiniteOfferCalendarConfiguration.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Shop {

using Pellan::PellanKeltaIntegration::Load::EventCalendarConfig;
using Pellan::PellanKeltaIntegration::Load::EventsConfig;
using Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig;
using Pellan::PellanKeltaIntegration::Load::InfiniteOfferCalendarConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

InfiniteOfferEventCoordinator::InfiniteOfferEventCoordinator() = default;
InfiniteOfferEventCoordinator::~InfiniteOfferEventCoordinator() = default;

void InfiniteOfferEventCoordinator::Inject(kit::DiContainer& container) {
    _timeProvider = &container.Resolve<Online::ITimeProvider>();
    _config = container.TryResolve<ConfigManager>();
    // The providers read the coordinator in turn; the container builds before
    // it injects, so the cycle closes.
    _configProvider = container.TryResolve<IInfiniteOfferConfigProvider>();
    _scheduler = container.TryResolve<Core::TimedEventScheduler>();
}

void InfiniteOfferEventCoordinator::OnAllInitFinished() {
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config) {
        kit::Log::Error("InfiniteOfferEventCoordinator: there is no configuration; the infinite offers have no "
                        "calendar");
        return;
    }
    try {
        // The calendar is passed by reference, since Fill stores pointers to its elements. The
        // vector must therefore outlive the coordinator's use of it and must not be resized.
        Fill(config->Get<InfiniteOfferCalendarConfiguration>().GetDeserialized().eventCalendar);
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("InfiniteOfferEventCoordinator: the calendar cannot be read: ") + error.what());
    }
}

// Adds to the map without clearing it, so a second call brings in new types but leaves the known
// ones pointing at their earlier entries.
void InfiniteOfferEventCoordinator::Fill(std::vector<EventCalendarConfig>& calendar) {
    for (EventCalendarConfig& entry : calendar) {
        // The first entry of a type wins; later ones are ignored.
        _events.try_emplace(entry.eventType, &entry);
    }
}

std::optional<InfiniteOfferEventSettings>
InfiniteOfferEventCoordinator::GetEventSettings(InfiniteOffersEventType eventType) const {
    const auto found = _events.find(eventType);
    if (found == _events.end()) {
        // The second member of insert's result is true only when the type was not yet in the set,
        // which limits the message to one per type; the set is mutable so that this const lookup
        // can record it.
        if (_reportedMissing.insert(eventType).second) {
            InfiniteOffersDebugUtils::Log(InfiniteOffersDebugUtils::EventTypeName(eventType) +
                                              " is not added to the config spreadsheet",
                                          true);
        }
        return std::nullopt;
    }
    return InfiniteOfferEventSettings(*found->second, *_timeProvider);
}

bool InfiniteOfferEventCoordinator::IsEventActive(InfiniteOffersEventType eventType) const {
    const std::optional<InfiniteOfferEventSettings> settings = GetEventSettings(eventType);
    return settings && settings->IsEventActive();
}

bool InfiniteOfferEventCoordinator::IsEventOngoing(InfiniteOffersEventType eventType) const {
    if (!_configProvider || !_scheduler) {
        return false;
    }
    IInfiniteOfferConfig* current = _configProvider->GetCurrentEventConfig();
    if (!current || current->EventType() != eventType) {
        return false;
    }
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    // Until the configuration has finished initialising, the id comes from a default-built
    // EventsConfig.
    const int32_t eventId = config && config->InitFinished() ? config->Get<EventsConfig>().InfiniteOfferEventId
                                                             : EventsConfig().InfiniteOfferEventId;
    // The active flag still matters here: the calendar's provider hands out the regular offer as
    // the fallback without checking its entry, so an inactive regular entry is caught at this
    // point.
    return _scheduler->IsEventOnGoing(eventId) && IsEventActive(eventType);
}

} // namespace Game::Shop
