/*
 * Adds the stored offset to the device clock on each call; when the sum throws out_of_range, the
 * unshifted time is returned.
 */
#include "game/online/time/ManualTimeProvider.h"

#include <stdexcept>

#include "game/online/time/SystemTimeDebugUtil.h"
#include "kit/core/Log.h"

namespace Game::Online {

kit::DateTime ManualTimeProvider::UtcNow() const {
    const kit::DateTime now = kit::DateTime::UtcNow();
    const kit::TimeSpan offset = SystemTimeDebugUtil::GetManualOffset();
    try {
        return now + offset;
    } catch (const std::out_of_range&) {
        // Never cleared again, so a provider that is asked every frame logs this once in its
        // lifetime.
        if (!_reportedOutOfRange) {
            _reportedOutOfRange = true;
            kit::Log::Error("[SystemTime Util]: the manual offset " + offset.ToString() +
                            " leaves the calendar; the device time is used without it");
        }
        return now;
    }
}

} // namespace Game::Online
