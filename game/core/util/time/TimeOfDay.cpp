/*
 * Adds two times of day from milliseconds up to hours, passing each carry to the next part.
 */
#include "game/core/util/time/TimeOfDay.h"

#include "game/core/util/math/MathUtils.h"

namespace Game::Core {

TimeOfDay TimeOfDay::Add(const TimeOfDay& a, const TimeOfDay& b, int32_t& days) {
    const int32_t ms = a.millisecond + b.millisecond;
    const int32_t s = a.second + b.second + ms / 1000;
    const int32_t min = a.minute + b.minute + s / 60;
    const int32_t h = a.hour + b.hour + min / 60;
    // 20 h + 30 h = 50 h gives 2 days, and the remainder 2 is the hour.
    days = h / 24;
    return TimeOfDay(MathUtils::Mod(h, 24), MathUtils::Mod(min, 60), MathUtils::Mod(s, 60), MathUtils::Mod(ms, 1000));
}

} // namespace Game::Core
