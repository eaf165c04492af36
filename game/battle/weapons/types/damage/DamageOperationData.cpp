/*
 * Turns an unsigned damage into a negative signed amount, so 25 becomes -25.
 */
#include "game/battle/weapons/types/damage/DamageOperationData.h"

#include <limits>

namespace Game::Weapons {

// The range test runs on the unsigned value, before the cast, since a damage above the largest int
// has no positive int to negate.
DamageOperationData::DamageOperationData(uint32_t damage)
    : _amount(damage > static_cast<uint32_t>(std::numeric_limits<int>::max())
                  ? std::numeric_limits<int>::min()
                  : -static_cast<int>(damage)) {}

} // namespace Game::Weapons
