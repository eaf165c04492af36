/*
 * Rounds a damage stat first and casts it last, once NaN and both ends of the unsigned range are
 * dealt with.
 */
#include "game/battle/weapons/types/ProjectileDamageData.h"

#include <cmath>

#include "kit/dotnet/Math.h"

namespace Game::Weapons {

uint32_t ProjectileDamageData::RoundDamage(double damageStat) {
    if (std::isnan(damageStat)) {
        return 0;
    }
    const double rounded = kit::Math::Round(damageStat);
    // Also catches small positive stats: 0.5 rounds to 0.
    if (rounded <= 0.0) {
        return 0;
    }
    if (rounded >= 4294967295.0) {
        return UINT32_MAX;
    }
    return static_cast<uint32_t>(rounded);
}

} // namespace Game::Weapons
