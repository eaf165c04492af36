#pragma once

#include <optional>
#include <string>

#include "game/events/timed/types/RewardCalendarEventId.h"
#include "game/menus/armory/BoatSelector.h"

namespace Game::Menus {

// The vehicle list's entry for the vehicle a month's reward calendar grants:
// while it is not owned it stays only while that month's calendar runs, and
// a tap leads to the calendar.
class BoatSelectorCalendarReward : public BoatSelector {
public:
    // Editor fields.
    Events::RewardCalendarEventId rewardCalendarEventId = Events::RewardCalendarEventId::none;
    std::optional<std::string> focusedRewardId;

protected:
    void HandleButtonActivation() override;
    void OnClick() override;
};

} // namespace Game::Menus
