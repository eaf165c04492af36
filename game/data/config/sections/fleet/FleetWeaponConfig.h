#pragma once

#include <cstdint>
#include <string>

#include "game/battle/weapons/types/EnemyGunType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One warship gun.
class FleetWeaponConfig {
public:
    std::string GunId;
    Game::Weapons::EnemyGunType GunType = Game::Weapons::EnemyGunType::SmallCannon;
    int32_t DamagePerShot = 0;
    int32_t BurstCount = 0;
    // Seconds.
    float ReloadTimeMin = 0.0f;
    float ReloadTimeMax = 0.0f;
    float Accuracy = 0.0f;

    // The gun at an upgrade level: damage floored after the factor, reloads
    // divided by the fire-rate factor, accuracy multiplied.
    FleetWeaponConfig Copy(float damageModifier, float accuracyModifier, float firerateModifier) const;

    static void Describe(kit::TypeBuilder<FleetWeaponConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
