#pragma once

#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"

namespace Game::Weapons {

// The default damage strategy: the amount as requested.
class FlatDamageStrategy final : public IDamageStrategy {
public:
    void RegulateDamage(DamageOperationData& data, IHaveHealthPoints& receiver) override;

    static void Describe(kit::TypeBuilder<FlatDamageStrategy>& type);
};

} // namespace Game::Weapons
