#pragma once

#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The kind of an enemy gun; the fleet's warship guns name theirs with it.
enum class EnemyGunType : int32_t {
    SmallCannon = 0,
    MidCannon = 1,
    BigCannon = 2,
    Torpedo = 3,
    Missile = 4,
    CruiseMissileAmmo = 5,
    MediumAmmo = 6,
    HeavyAmmo = 7,
    TorpedoAmmo = 8,
    MachineGunAmmo = 9,
};
void Describe(kit::EnumBuilder<EnemyGunType>& e);
// The value's name ("MidCannon"), or its number when it has none.
std::string ToString(EnemyGunType type);

} // namespace Game::Weapons
