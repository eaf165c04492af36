#pragma once

#include <cstdint>

#include "kit/dotnet/DateTime.h"

namespace Game::Core {

class DateTimeExtensions {
public:
    // Whole seconds since 1970-01-01 UTC, truncated toward zero; a date-time
    // of unspecified kind counts as local time.
    static int64_t ToTimestamp(const kit::DateTime& d) { return d.ToUnixTimeSeconds(); }
    // The UTC date-time that many seconds after the epoch (to the millisecond).
    static kit::DateTime TimestampToDateTime(double unixTimestamp) {
        return kit::DateTime::UnixEpoch().AddSeconds(unixTimestamp);
    }
};

} // namespace Game::Core
