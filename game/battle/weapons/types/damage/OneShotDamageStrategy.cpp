/*
 * Sets the damage amount to the negated current health, so that health plus amount comes to zero.
 */
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void OneShotDamageStrategy::RegulateDamage(DamageOperationData& data, IHaveHealthPoints& receiver) {
    // Negated in 64 bits: a receiver may store the smallest int, whose
    // negation does not fit.
    const int64_t amount = -static_cast<int64_t>(receiver.CurrentHealthPoints());
    // Health 70 gives -70. Health -2147483648 gives 2147483648, which is lowered to 2147483647;
    // only the upper bound can take effect, since the largest int negates to a value that fits.
    data.SetAmount(static_cast<int>(std::clamp<int64_t>(amount, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max())));
}

void OneShotDamageStrategy::Describe(kit::TypeBuilder<OneShotDamageStrategy>& type) {
    type.Name("Game.Weapons.OneShotDamageStrategy").Implements<IDamageStrategy>();
}

} // namespace Game::Weapons
