/*
 * Answers both calendar interfaces with fixed values, no valid event and the id none (0). Each
 * answer goes through SayStandIn first, so whichever question comes first brings out the shared
 * notice.
 */
#include "game/events/timed/EventValidatorStandIn.h"

#include "game/core/util/StandInLog.h"
#include "game/events/timed/types/RewardCalendarEventId.h"

namespace Game::Events {

void EventValidatorStandIn::SayStandIn() const {
    Core::StandInLog::Once("EventValidator",
                           "EventValidator is a stand-in: no reward calendar event is valid until the calendar is built");
}

bool EventValidatorStandIn::IsEventValid() const {
    SayStandIn();
    return false;
}

int32_t EventValidatorStandIn::CurrentEventId() const {
    SayStandIn();
    return static_cast<int32_t>(RewardCalendarEventId::none);
}

} // namespace Game::Events
