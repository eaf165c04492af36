#pragma once

#include "kit/dotnet/TimeSpan.h"

namespace Game::Online {

// The debug page's clock choice, kept in the device preferences; read once at
// start by the project installer (a change acts at the next start).
class SystemTimeDebugUtil {
public:
    static constexpr const char* TimeTypeKey = "DebugTimeType";
    static constexpr const char* ManualOffsetKey = "ManualOffsetSecs";

    // The stored TimeType number, 0 when none is stored.
    static int GetTimeType();
    static void SetTimeType(int type);

    // Stored as single-precision seconds: up to 2^24 s (about 194 days) keep
    // whole seconds. Read back rounded to the millisecond; a stored value
    // that is not a finite duration is logged and reads as zero.
    static kit::TimeSpan GetManualOffset();
    static void SetManualOffset(kit::TimeSpan offset);
};

} // namespace Game::Online
