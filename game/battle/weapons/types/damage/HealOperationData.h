#pragma once

#include <cstdint>

#include "game/battle/weapons/types/damage/IHealthOperationData.h"

namespace Game::Weapons {

// A heal: Amount is the amount, at most the largest int.
class HealOperationData : public IHealthOperationData {
public:
    explicit HealOperationData(uint32_t amount);

    int Amount() const override { return _amount; }
    void SetAmount(int amount) override { _amount = amount; }

private:
    int _amount;
};

} // namespace Game::Weapons
