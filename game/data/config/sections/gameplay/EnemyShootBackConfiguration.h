#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether enemy ships fire back at the player. Off until the enemy gun
// system is switched on by its A/B value; the gun settings per gun id come
// with that system.
class EnemyShootBackConfiguration {
public:
    bool IsActive = false;

    static void Describe(kit::TypeBuilder<EnemyShootBackConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
