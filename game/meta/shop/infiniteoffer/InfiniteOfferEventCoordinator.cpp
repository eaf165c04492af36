#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"

#include <exception>
#include <string>

#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/offers/InfiniteOfferCalendarConfiguration.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Shop {

using Pellan::PellanKeltaIntegration::Load::EventCalendarConfig;
using Pellan::PellanKeltaIntegration::Load::InfiniteOfferCalendarConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

InfiniteOfferEventCoordinator::InfiniteOfferEventCoordinator() = default;
InfiniteOfferEventCoordinator::~InfiniteOfferEventCoordinator() = default;

void InfiniteOfferEventCoordinator::Inject(kit::DiContainer& container) {
    _timeProvider = &container.Resolve<Online::ITimeProvider>();
    _config = container.TryResolve<ConfigManager>();
}

void InfiniteOfferEventCoordinator::OnAllInitFinished() {
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config) {
        kit::Log::Error("InfiniteOfferEventCoordinator: there is no configuration; the infinite offers have no "
                        "calendar");
        return;
    }
    try {
        Fill(config->Get<InfiniteOfferCalendarConfiguration>().GetDeserialized().eventCalendar);
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("InfiniteOfferEventCoordinator: the calendar cannot be read: ") + error.what());
    }
}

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

} // namespace Game::Shop
