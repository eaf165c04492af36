#pragma once

#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"

namespace Game::Weapons {

// Takes all the receiver's current health, whatever was requested (hooks may
// still change it afterwards).
class OneShotDamageStrategy final : public IDamageStrategy {
public:
    void RegulateDamage(DamageOperationData& data, IHaveHealthPoints& receiver) override;

    static void Describe(kit::TypeBuilder<OneShotDamageStrategy>& type);
};

} // namespace Game::Weapons
