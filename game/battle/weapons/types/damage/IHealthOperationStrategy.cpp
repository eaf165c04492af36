/*
 * Names the three strategy interfaces for reflection and narrows a damage strategy's general entry
 * point to its damage-only one.
 */
#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"

#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void IHealthOperationStrategy::Describe(kit::TypeBuilder<IHealthOperationStrategy>& type) {
    type.Name("Game.Weapons.IHealthOperationStrategy").Interface();
}

void IDamageStrategy::RegulateOperation(IHealthOperationData& data, IHaveHealthPoints& receiver) {
    // A pointer cast gives null on a mismatch instead of throwing, so pairing a damage strategy
    // with another kind of data is a silent no-op.
    if (auto* damage = dynamic_cast<DamageOperationData*>(&data)) {
        RegulateDamage(*damage, receiver);
    }
}

void IDamageStrategy::Describe(kit::TypeBuilder<IDamageStrategy>& type) {
    type.Name("Game.Weapons.IDamageStrategy").Interface().Implements<IHealthOperationStrategy>();
}

void IHealStrategy::Describe(kit::TypeBuilder<IHealStrategy>& type) {
    type.Name("Game.Weapons.IHealStrategy").Interface().Implements<IHealthOperationStrategy>();
}

} // namespace Game::Weapons
