/*
 * Supplies a damage strategy that changes nothing, and describes it to the reflection layer as an
 * IDamageStrategy.
 */
#include "game/battle/weapons/types/damage/FlatDamageStrategy.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

// The empty body is the rule itself: an amount of -40 stays -40, whatever the receiver's health.
void FlatDamageStrategy::RegulateDamage(DamageOperationData&, IHaveHealthPoints&) {}

void FlatDamageStrategy::Describe(kit::TypeBuilder<FlatDamageStrategy>& type) {
    type.Name("Game.Weapons.FlatDamageStrategy").Implements<IDamageStrategy>();
}

} // namespace Game::Weapons
