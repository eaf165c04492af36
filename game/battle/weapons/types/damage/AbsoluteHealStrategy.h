#pragma once

#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"

namespace Game::Weapons {

// Heals the receiver up to its maximum, whatever was requested.
class AbsoluteHealStrategy final : public IHealStrategy {
public:
    void RegulateOperation(IHealthOperationData& data, IHaveHealthPoints& receiver) override;

    static void Describe(kit::TypeBuilder<AbsoluteHealStrategy>& type);
};

} // namespace Game::Weapons
