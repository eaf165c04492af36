#pragma once

#include "game/core/util/time/Date.h"
#include "game/core/util/time/TimeOfDay.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Core {

class TimeUtils {
public:
    // The date's day at the time's hour, minute and second (unspecified
    // kind); fields out of range throw std::out_of_range.
    static kit::DateTime CreateDateTime(const Date& date, const TimeOfDay& time) {
        return kit::DateTime(date.year, date.month, date.day, time.hour, time.minute, time.second);
    }
    static Date GetDate(const kit::DateTime& dateTime) {
        return Date(dateTime.Year(), dateTime.Month(), dateTime.Day());
    }
    static TimeOfDay GetTimeOfDay(const kit::DateTime& dateTime) {
        return TimeOfDay(dateTime.Hour(), dateTime.Minute(), dateTime.Second(), 0);
    }
};

} // namespace Game::Core
