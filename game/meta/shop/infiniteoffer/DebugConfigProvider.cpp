/*
 * Answers with the debug event type's section and, on the way, writes the developer options into
 * the calendar entry of that section's type. The options are read again on each
 * GetCurrentEventConfig call, so a changed option takes effect at the next one. Inject must run
 * first, because the coordinator is used without a null check.
 */
#include "game/meta/shop/infiniteoffer/DebugConfigProvider.h"

#include <optional>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/meta/shop/infiniteoffer/MetaTimeUtil.h"
#include "kit/di/DiContainer.h"

namespace Game::Shop {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using Section = InfiniteOfferConfigProvider::Section;

void DebugConfigProvider::Inject(kit::DiContainer& container) {
    _coordinator = &container.Resolve<InfiniteOfferEventCoordinator>();
    // Unlike the coordinator, the configuration may be absent; the pointer is then null and goes
    // to FetchSection as it is.
    _config = container.TryResolve<ConfigManager>();
}

DebugConfigProvider::IInfiniteOfferConfig* DebugConfigProvider::GetCurrentEventConfig() {
    const InfiniteOffersEventType eventType = InfiniteOffersDebugUtils::GetDebugEventType();
    // Only veterans_day selects the special section; any other debug type gets the regular one.
    IInfiniteOfferConfig* config = InfiniteOfferConfigProvider::FetchSection(
        _config, eventType == InfiniteOffersEventType::veterans_day ? Section::VeteransDay : Section::Regular);
    // Without a section there is no event type to look up, so the calendar stays untouched.
    if (!config) {
        return nullptr;
    }
    InfiniteOffersDebugUtils::Log("Debug config is enabled with Event type: " +
                                  InfiniteOffersDebugUtils::EventTypeName(config->EventType()));
    // The lookup uses the section's own type, and a type without a calendar entry still gets its
    // section returned.
    if (std::optional<InfiniteOfferEventSettings> settings = _coordinator->GetEventSettings(config->EventType())) {
        settings->SetEventActivationLevel(InfiniteOffersDebugUtils::GetEventActivationLevel());
        settings->SetEventCooldownInMinutes(InfiniteOffersDebugUtils::GetDebugCooldown());
        settings->SetEventDurationInMinutes(InfiniteOffersDebugUtils::GetDebugDuration());
        // An empty setting is the minimum date, which the entry keeps as 01.01.
        settings->SetEventStartingDayMonthYear(MetaTimeUtil::GetDateFromString(InfiniteOffersDebugUtils::GetStartDate()));
        settings->SetEventEndingDayMonthYear(MetaTimeUtil::GetDateFromString(InfiniteOffersDebugUtils::GetEndDate()));
        settings->SetPopupShowDelayInMinutes(InfiniteOffersDebugUtils::GetPopupShowDelay());
    }
    return config;
}

DebugConfigProvider::IInfiniteOfferConfig* DebugConfigProvider::GetNextSpecialEvent() {
    // Ignores the debug event type and writes no settings.
    return InfiniteOfferConfigProvider::FetchSection(_config, Section::VeteransDay);
}

} // namespace Game::Shop
