#pragma once

#include <cstdint>

namespace Game::Core {

// A calendar date without a time.
struct Date {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;

    Date() = default;
    Date(int32_t y, int32_t m, int32_t d) : year(y), month(m), day(d) {}

    bool operator==(const Date& other) const = default;
    // (year * 397 ^ month) * 397 ^ day, wrapping in 32 bits.
    int32_t GetHashCode() const {
        uint32_t h = static_cast<uint32_t>(year) * 397u ^ static_cast<uint32_t>(month);
        h = h * 397u ^ static_cast<uint32_t>(day);
        return static_cast<int32_t>(h);
    }
};

} // namespace Game::Core
