/*
 * Replaces the amount of a heal with the health the receiver lacks: at 30 of 100 the amount
 * becomes 70, and at full health 0. The requested amount is never read.
 */
#include "game/battle/weapons/types/damage/AbsoluteHealStrategy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void AbsoluteHealStrategy::RegulateOperation(IHealthOperationData& data, IHaveHealthPoints& receiver) {
    // In 64 bits: a receiver below 0 under a large maximum would overflow.
    const int64_t missing =
        static_cast<int64_t>(receiver.BaseHealthPoints()) - static_cast<int64_t>(receiver.CurrentHealthPoints());
    // Clamped while still in 64 bits, before the cast can lose anything: a maximum of
    // 2,147,483,647 with current health at -1 lacks 2,147,483,648, which is stored as
    // 2,147,483,647.
    data.SetAmount(static_cast<int>(std::clamp<int64_t>(missing, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max())));
}

void AbsoluteHealStrategy::Describe(kit::TypeBuilder<AbsoluteHealStrategy>& type) {
    type.Name("Game.Weapons.AbsoluteHealStrategy").Implements<IHealStrategy>();
}

} // namespace Game::Weapons
