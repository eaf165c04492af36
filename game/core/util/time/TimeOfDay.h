#pragma once

#include <cstdint>

namespace Game::Core {

// A time of day. Adding two carries upward and reports whole days; parts are
// reduced with the non-negative remainder and negative parts do not borrow
// (-1 ms gives 999 ms without taking a second).
struct TimeOfDay {
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;

    TimeOfDay() = default;
    TimeOfDay(int32_t h, int32_t m, int32_t s, int32_t ms) : hour(h), minute(m), second(s), millisecond(ms) {}

    static TimeOfDay Add(const TimeOfDay& a, const TimeOfDay& b, int32_t& days);
    TimeOfDay operator+(const TimeOfDay& other) const {
        int32_t days = 0;
        return Add(*this, other, days);
    }
    bool operator==(const TimeOfDay& other) const = default;
};

} // namespace Game::Core
