#pragma once

#include <cstdint>

#include "game/battle/weapons/types/damage/IHealthOperationData.h"

namespace Game::Weapons {

// A damage: Amount is minus the damage, never below the smallest int (a
// damage above 2,147,483,648 is stored as -2,147,483,648).
class DamageOperationData : public IDamageOperationData {
public:
    explicit DamageOperationData(uint32_t damage);

    int Amount() const override { return _amount; }
    void SetAmount(int amount) override { _amount = amount; }

private:
    int _amount;
};

} // namespace Game::Weapons
