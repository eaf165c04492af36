#pragma once

#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"

namespace Game::Weapons {

// The default heal strategy: the amount as requested.
class FlatHealStrategy final : public IHealStrategy {
public:
    void RegulateOperation(IHealthOperationData& data, IHaveHealthPoints& receiver) override;

    static void Describe(kit::TypeBuilder<FlatHealStrategy>& type);
};

} // namespace Game::Weapons
