/*
 * Looks an event id up in the map given at construction and returns a copy of its art, or nothing
 * if the id has no entry.
 */
#include "game/events/timed/RewardCalendarAssetsContainer.h"

#include <string>

#include "game/core/util/StandInLog.h"
#include "kit/core/Log.h"

namespace Game::Events {

std::optional<RewardCalendarEventResource> RewardCalendarAssetsContainer::GetResource(int32_t eventId) const {
    Core::StandInLog::Once("RewardCalendarAssetsContainer",
                           "RewardCalendarAssetsContainer is a stand-in: no calendar event has art until the calendar "
                           "is built");
    const auto found = _resources.find(eventId);
    // Unlike the notice above, this error is logged on each miss.
    if (found == _resources.end()) {
        kit::Log::Error("[RewardCalendar] Resources for event id " + std::to_string(eventId) + " is not set");
        return std::nullopt;
    }
    return found->second;
}

} // namespace Game::Events
