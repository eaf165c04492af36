#pragma once

#include <cstdint>
#include <string>

#include "game/battle/weapons/types/EnemyGunType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One model of enemy gun as the return fire tunes it; guns find theirs by
// GunId. Only the listed members are read.
struct EnemyGunSettings {
    std::string GunId;
    Game::Weapons::EnemyGunType GunType = Game::Weapons::EnemyGunType::SmallCannon;
    float DamagePerShot = 0.0f;
    int32_t BurstCount = 0;
    // Rounds per minute inside a burst.
    int32_t RpmFireRate = 0;
    // The pause after a burst lies between these, in seconds.
    float ReloadTimeMin = 0.0f;
    float ReloadTimeMax = 0.0f;
    // The chance of a hitting shot, 0 to 1.
    float Accuracy = 0.0f;
    // Units per second.
    float BulletSpeed = 0.0f;
    // Up to this distance shells fly straight, beyond it on an arc.
    float ShotDistance = 0.0f;

    // A new record for a tougher or weaker variant: the damage scaled and
    // cut down to a whole number, the reload pauses shortened by the fire
    // rate modifier, the accuracy scaled; the rest as it is.
    EnemyGunSettings Copy(float damageModifier, float accuracyModifier, float firerateModifier) const;

    static void Describe(kit::TypeBuilder<EnemyGunSettings>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
