#include "game/battle/weapons/types/IHaveHealthPoints.h"

#include <cstdint>

#include "game/battle/weapons/types/damage/IHealthOperationData.h"

namespace Game::Weapons {

void IHaveHealthPoints::ApplyOperation(const IHealthOperationData& data) {
    const int amount = data.Amount();
    if (amount == 0) {
        return;
    }
    if (amount < 0 && !IsAlive()) {
        return;
    }
    // Added in 64 bits: a large heal on a healthy receiver (or a large damage
    // on one stored below 0) overflows an int, and the clamp below must see
    // the true sum.
    int64_t health = static_cast<int64_t>(CurrentHealthPoints()) + amount;
    const int64_t maximum = BaseHealthPoints();
    if (health < 0) {
        health = 0;
    } else if (health > maximum) {
        health = maximum;
    }
    SetCurrentHealthPoints(static_cast<int>(health));
    if (IsAlive()) {
        OnHealthValueChanged(data);
    } else {
        OnHealthValueDepleted(data);
    }
}

void IHaveHealthPoints::OnHealthValueChanged(const IHealthOperationData& data) {
    OnHealthChanged(data);
    OnHealthChangedEvent().Invoke(data);
}

void IHaveHealthPoints::OnHealthValueDepleted(const IHealthOperationData& data) {
    OnHealthDepleted(data);
    OnHealthDepletedEvent().Invoke(data);
}

} // namespace Game::Weapons
