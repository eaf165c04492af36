#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether enemy ships fire back at the player. Off until the enemy gun
// system is switched on by its A/B value; the gun settings per gun id come
// with that system.
class EnemyShootBackConfiguration {
public:
    bool IsActive = false;

    // The strongest enemy gun's damage per shot, which scales the HUD's
    // shake when the player is hit. The per-gun settings come with the enemy
    // gun system; without any gun settings the answer is 1.
    float GetMaximumGunDamage() const { return 1.0f; }

    static void Describe(kit::TypeBuilder<EnemyShootBackConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
