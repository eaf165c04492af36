#pragma once

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/weapons/types/EnemyGunType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// One gun turret of a ship's return fire as its model authors it: the id
// that picks the gun's remote settings, its calibre, where it stands on the
// hull, and its nozzles in the turret's own frame (its front is +z). The
// weapons build the guns from these; the units only read them.
struct EnemyGunModelData {
    std::string GunId;
    Weapons::EnemyGunType GunType = Weapons::EnemyGunType::MidCannon;
    engine::Vector3 Position{0.0f};
    std::vector<engine::Vector3> Nozzles;

    static void Describe(kit::TypeBuilder<EnemyGunModelData>& type);
};

} // namespace Game::Units
