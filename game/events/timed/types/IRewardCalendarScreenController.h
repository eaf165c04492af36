#pragma once

#include <string>

#include "kit/tasks/TasksFwd.h"

namespace Game::Events {

// Opens the reward calendar's screen: the vehicle entries of both armories
// lead there for a vehicle the calendar grants.
class IRewardCalendarScreenController {
public:
    virtual ~IRewardCalendarScreenController() = default;

    // Focused on the catalog of that product; completes once the screen is
    // built (when the product is on the calendar), else when it has closed.
    virtual kit::Task<> Open(const std::string& focusedProductId) = 0;
    // Without a focus; completes when the screen has closed.
    virtual kit::Task<> Open() = 0;

protected:
    IRewardCalendarScreenController() = default;
    IRewardCalendarScreenController(const IRewardCalendarScreenController&) = default;
    IRewardCalendarScreenController& operator=(const IRewardCalendarScreenController&) = default;
};

} // namespace Game::Events
