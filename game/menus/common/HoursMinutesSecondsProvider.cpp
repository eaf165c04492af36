/*
 * Formats a time span as padded hours, minutes and seconds, with whole days folded into the hours.
 */
#include "game/menus/common/HoursMinutesSecondsProvider.h"

#include <cstdint>
#include <cstdio>

namespace Game::Menus {

std::string HoursMinutesSecondsProvider::GetTimeRemained(kit::TimeSpan remainingTime) const {
    if (remainingTime.TotalMilliseconds() < 0.0) {
        return "00:00:00";
    }
    // Hours() is only the part within the day, so the days are added: 2 days and 1 hour give 2 *
    // 24 + 1 = 49.
    const int64_t hours = static_cast<int64_t>(remainingTime.Days()) * 24 + remainingTime.Hours();
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(hours), remainingTime.Minutes(),
                  remainingTime.Seconds());
    return text;
}

} // namespace Game::Menus
