/*
 * Answers which infinite offer configuration is in force and which special event comes next. Both
 * searches walk EventSections, skip the regular section, and join two sources: the section object
 * from ConfigManager and its calendar settings from the coordinator, matched by event type. The
 * coordinator therefore has to have its calendar filled first, or special events count as missing.
 * The returned pointers refer to the configuration's own sections, and null comes back when a
 * section cannot be read.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigProvider.h"

#include <exception>
#include <string>

#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/offers/InfiniteOfferConfiguration.h"
#include "game/data/config/sections/offers/VeteransDayConfig.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Shop {
namespace {

using Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig;
using Pellan::PellanKeltaIntegration::Load::InfiniteOfferConfiguration;
using Pellan::PellanKeltaIntegration::Load::VeteransDayConfig;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

std::string TypeName(const IInfiniteOfferConfig& config) {
    return InfiniteOffersDebugUtils::EventTypeName(config.EventType());
}

// An absent date prints as nothing, which gives "starting ()" in the log.
std::string DateText(const std::optional<kit::DateTime>& date) {
    return date ? date->ToString() : std::string();
}

} // namespace

void InfiniteOfferConfigProvider::Inject(kit::DiContainer& container) {
    _timeProvider = &container.Resolve<Online::ITimeProvider>();
    _coordinator = &container.Resolve<InfiniteOfferEventCoordinator>();
    _config = container.TryResolve<ConfigManager>();
}

IInfiniteOfferConfig* InfiniteOfferConfigProvider::FetchSection(ConfigManager* config, Section section) {
    // Without an injected configuration the current instance is looked up at each call and not
    // stored, so one that appears later is still picked up.
    if (!config) {
        config = ConfigManager::Instance();
    }
    // An exception while reading becomes a logged null here, so one unreadable section does not
    // stop the search through the others.
    try {
        if (config) {
            switch (section) {
            case Section::Regular:
                return &config->Get<InfiniteOfferConfiguration>();
            case Section::VeteransDay:
                return &config->Get<VeteransDayConfig>();
            }
        }
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("InfiniteOfferConfigProvider: an infinite offer section cannot be read: ") +
                        error.what());
        return nullptr;
    }
    kit::Log::Error("InfiniteOfferConfigProvider: there is no configuration to read the infinite offers from");
    return nullptr;
}

bool InfiniteOfferConfigProvider::IsWithinEventTimeRange(kit::DateTime now, const IInfiniteOfferConfig& config) const {
    const std::optional<InfiniteOfferEventSettings> settings = _coordinator->GetEventSettings(config.EventType());
    if (!settings) {
        return false;
    }
    const std::optional<kit::DateTime> start = settings->EventStartingDayMonthYear();
    const std::optional<kit::DateTime> end = settings->EventEndingDayMonthYear();
    // The days are points in time at 00:00, so a last day of 12.11 admits 12 November 00:00 but
    // not 00:01. A missing day on either side means out of range.
    return start && end && *start <= now && now <= *end;
}

IInfiniteOfferConfig* InfiniteOfferConfigProvider::GetCurrentEventConfig() {
    const kit::DateTime now = _timeProvider->UtcNow();
    for (Section section : EventSections) {
        IInfiniteOfferConfig* config = GetConfigInstance(section);
        // The regular offer is the fallback, not a candidate, so its own calendar entry is not
        // consulted here.
        if (!config || config->EventType() == InfiniteOffersEventType::regular) {
            continue;
        }
        const std::optional<InfiniteOfferEventSettings> settings = _coordinator->GetEventSettings(config->EventType());
        if (settings && settings->IsEventActive()) {
            if (IsWithinEventTimeRange(now, *config)) {
                InfiniteOffersDebugUtils::Log(TypeName(*config) + " Special event going on");
                return config;
            }
            InfiniteOffersDebugUtils::Log(TypeName(*config) + " starting (" +
                                          DateText(settings->EventStartingDayMonthYear()) + ") and finishing (" +
                                          DateText(settings->EventEndingDayMonthYear()) +
                                          ") time is not within the range. Current time " + now.ToString() +
                                          ". Looking for other events");
        } else {
            InfiniteOffersDebugUtils::Log(TypeName(*config) + " is not enabled. Looking for other events");
        }
    }
    InfiniteOffersDebugUtils::Log(
        "There is no special event going on right now. Falling back to regular Infinite offer config");
    // This can be null too, when the regular section cannot be read.
    return GetConfigInstance(Section::Regular);
}

IInfiniteOfferConfig* InfiniteOfferConfigProvider::GetNextSpecialEvent() {
    const kit::DateTime now = _timeProvider->UtcNow();
    InfiniteOffersDebugUtils::Log("Searching next special event");
    IInfiniteOfferConfig* candidate = nullptr;
    std::optional<kit::DateTime> candidateStart;
    for (Section section : EventSections) {
        IInfiniteOfferConfig* config = GetConfigInstance(section);
        if (!config || config->EventType() == InfiniteOffersEventType::regular) {
            continue;
        }
        const std::optional<InfiniteOfferEventSettings> settings = _coordinator->GetEventSettings(config->EventType());
        if (!settings || !settings->IsEventActive()) {
            InfiniteOffersDebugUtils::Log("Special event " + TypeName(*config) + " is not active. Continue...");
            continue;
        }
        const std::optional<kit::DateTime> end = settings->EventEndingDayMonthYear();
        // A missing last day does not rule the event out, and neither does a missing first day
        // below, though GetCurrentEventConfig needs both. An event with no first day and a last
        // day of 12.11 is thus reported as next on 9 November but is not in force then.
        if (end && *end < now) {
            InfiniteOffersDebugUtils::Log("Special event " + TypeName(*config) + " has already ended. Continue...");
            continue;
        }
        const std::optional<kit::DateTime> start = settings->EventStartingDayMonthYear();
        // The start itself counts as started, matching the inclusive lower bound in
        // IsWithinEventTimeRange, so an event is not still "next" at the moment it comes into
        // force.
        if (start && *start <= now) {
            InfiniteOffersDebugUtils::Log("Special event " + TypeName(*config) +
                                          " has already started. Continue...");
            continue;
        }
        // A later qualifying section replaces an earlier one.
        candidate = config;
        // Kept for the log line alone; the start does not influence which candidate wins.
        candidateStart = start;
    }
    if (!candidate) {
        InfiniteOffersDebugUtils::Log("No upcoming special events found.");
        return nullptr;
    }
    InfiniteOffersDebugUtils::Log("Next special event found: " + TypeName(*candidate) + ", starting on " +
                                  DateText(candidateStart));
    return candidate;
}

} // namespace Game::Shop
