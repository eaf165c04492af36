#pragma once

#include <vector>

#include "game/data/config/sections/gameplay/EnemyGunSettings.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of EnemyShootBackConfiguration: the settings of every enemy
// gun model. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.EnemyShootBackDeserialized";
// the content-server file replaces the list under "gunSettings".
class EnemyShootBackDeserialized {
public:
    std::vector<EnemyGunSettings> GunSettings;

    // The first settings of that gun id (compared as written); null when
    // none has it.
    const EnemyGunSettings* Find(const std::string& gunId) const;

    static void Describe(kit::TypeBuilder<EnemyShootBackDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
