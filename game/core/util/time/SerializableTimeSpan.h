#pragma once

#include <cstdint>

#include "kit/dotnet/TimeSpan.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// A duration set in the editor by its parts; in JSON an object of "days",
// "hours", "minutes" and "seconds".
struct SerializableTimeSpan {
    uint32_t days = 0;
    uint32_t hours = 0;
    uint32_t minutes = 0;
    uint32_t seconds = 0;

    kit::TimeSpan TimeSpan() const {
        // In 64-bit ticks, so large parts cannot overflow an int on the way.
        return kit::TimeSpan::FromTicks(static_cast<int64_t>(days) * kit::TimeSpan::TicksPerDay +
                                        static_cast<int64_t>(hours) * kit::TimeSpan::TicksPerHour +
                                        static_cast<int64_t>(minutes) * kit::TimeSpan::TicksPerMinute +
                                        static_cast<int64_t>(seconds) * kit::TimeSpan::TicksPerSecond);
    }

    static void Describe(kit::TypeBuilder<SerializableTimeSpan>& type);
};

} // namespace Game::Core
