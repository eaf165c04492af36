/*
 * Stores an unsigned heal as a signed amount: 50 stays 50, and 3,000,000,000 becomes
 * 2,147,483,647.
 */
#include "game/battle/weapons/types/damage/HealOperationData.h"

#include <limits>

namespace Game::Weapons {

// Without the limit a large request could turn negative in the cast, and a negative amount means
// damage.
HealOperationData::HealOperationData(uint32_t amount)
    : _amount(amount > static_cast<uint32_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                : static_cast<int>(amount)) {}

} // namespace Game::Weapons
