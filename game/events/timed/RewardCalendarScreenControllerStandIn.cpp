/*
 * Records each opening and its focus, shows nothing and returns a finished task. Both Open
 * overloads set the focus before Opened counts the call, and the one without a product clears it
 * so that no earlier focus lingers.
 */
#include "game/events/timed/RewardCalendarScreenControllerStandIn.h"

#include "game/core/util/StandInLog.h"
#include "kit/tasks/Task.h"

namespace Game::Events {

kit::Task<> RewardCalendarScreenControllerStandIn::Open(const std::string& focusedProductId) {
    _lastFocus = focusedProductId;
    return Opened();
}

kit::Task<> RewardCalendarScreenControllerStandIn::Open() {
    _lastFocus.clear();
    return Opened();
}

kit::Task<> RewardCalendarScreenControllerStandIn::Opened() {
    ++_openings;
    Core::StandInLog::Once("RewardCalendarScreenController",
                           "RewardCalendarScreenController is a stand-in: the reward calendar opens nothing until "
                           "the calendar is built");
    return kit::Task<>::CompletedTask();
}

} // namespace Game::Events
