#pragma once

#include <string>

#include "game/events/timed/types/IRewardCalendarScreenController.h"

namespace Game::Events {

// Stands in for the reward calendar's screen until the calendar is built: an
// opening shows nothing and completes at once, so whoever waits on it (and
// holds an input block meanwhile) carries on. Says once that it is a
// stand-in, the first time it is asked.
class RewardCalendarScreenControllerStandIn final : public IRewardCalendarScreenController {
public:
    kit::Task<> Open(const std::string& focusedProductId) override;
    kit::Task<> Open() override;

    int Openings() const { return _openings; }
    const std::string& LastFocus() const { return _lastFocus; }

private:
    kit::Task<> Opened();

    int _openings = 0;
    std::string _lastFocus;
};

} // namespace Game::Events
