#pragma once

#include <string>

#include "kit/dotnet/TimeSpan.h"

namespace Game::Menus {

// How the shop's timers separate their parts; nothing reads it yet.
struct TimeFormat {
    std::string splitter = ":";
};

// A remaining time as "hh:mm:ss" with the hours running past a day (49 hours,
// 5 minutes and 3 seconds give "49:05:03"); a time already past gives
// "00:00:00".
class HoursMinutesSecondsProvider {
public:
    virtual ~HoursMinutesSecondsProvider() = default;
    virtual std::string GetTimeRemained(kit::TimeSpan remainingTime) const;
};

} // namespace Game::Menus
