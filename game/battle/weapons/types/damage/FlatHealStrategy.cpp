/*
 * Supplies a heal strategy that changes nothing, and describes it to the reflection layer as an
 * IHealStrategy.
 */
#include "game/battle/weapons/types/damage/FlatHealStrategy.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

// Deliberately empty: a heal of 40 stays 40 even when the receiver lacks only 10, so this step
// sets no upper limit.
void FlatHealStrategy::RegulateOperation(IHealthOperationData&, IHaveHealthPoints&) {}

void FlatHealStrategy::Describe(kit::TypeBuilder<FlatHealStrategy>& type) {
    type.Name("Game.Weapons.FlatHealStrategy").Implements<IHealStrategy>();
}

} // namespace Game::Weapons
