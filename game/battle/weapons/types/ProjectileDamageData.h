#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"

namespace Game::Weapons {

// A damage with the world point where it struck: projectiles, contact
// damage and damage transmitters send it; the precision zone reads the point.
class ProjectileDamageData : public DamageOperationData {
public:
    ProjectileDamageData(engine::Vector3 impactPosition, uint32_t damage)
        : DamageOperationData(damage), ImpactPosition(impactPosition) {}

    // A damage stat as a whole damage: rounded half to even (10.5 -> 10,
    // 11.5 -> 12). A stat that effects pushed below 0 deals none, one past
    // the unsigned range deals its maximum, and one that is not a number
    // none: the stat is float, the damage unsigned, and the plain
    // conversion of those is undefined.
    static uint32_t RoundDamage(double damageStat);

    engine::Vector3 ImpactPosition;
};

} // namespace Game::Weapons
