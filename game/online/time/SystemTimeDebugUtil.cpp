/*
 * Keeps the clock choice and the manual offset as two PlayerPrefs entries with no copy in memory,
 * so a getter sees what is stored at that moment. The offset is checked on reading; the type
 * number is returned as it stands.
 */
#include "game/online/time/SystemTimeDebugUtil.h"

#include <cmath>
#include <string>

#include "engine/device/PlayerPrefs.h"
#include "kit/core/Log.h"

namespace Game::Online {

int SystemTimeDebugUtil::GetTimeType() {
    return engine::PlayerPrefs::GetInt(TimeTypeKey, 0);
}

void SystemTimeDebugUtil::SetTimeType(int type) {
    engine::PlayerPrefs::SetInt(TimeTypeKey, type);
}

kit::TimeSpan SystemTimeDebugUtil::GetManualOffset() {
    const float seconds = engine::PlayerPrefs::GetFloat(ManualOffsetKey, 0.0f);
    // A span covers about ±29 000 years; anything outside it (or not a
    // number) did not come from SetManualOffset.
    constexpr double Limit = 9.2e11;
    // Tested before FromSeconds, which has no room for a value such as 3.0e20. NaN needs isfinite,
    // since comparing it with Limit gives false.
    if (!std::isfinite(seconds) || std::fabs(static_cast<double>(seconds)) > Limit) {
        kit::Log::Error("[SystemTime Util]: the stored manual offset " + std::to_string(seconds) +
                        " is not a usable duration; no offset is applied");
        return kit::TimeSpan::Zero();
    }
    return kit::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

void SystemTimeDebugUtil::SetManualOffset(kit::TimeSpan offset) {
    engine::PlayerPrefs::SetFloat(ManualOffsetKey, static_cast<float>(offset.TotalSeconds()));
}

} // namespace Game::Online
