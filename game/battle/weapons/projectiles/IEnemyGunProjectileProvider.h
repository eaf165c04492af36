#pragma once

#include "engine/math/MathTypes.h"
#include "game/battle/weapons/types/EnemyGunType.h"

namespace Game::Weapons {

class ICurveBasedProjectile;

// Where enemy guns take their shells from and give them back, by calibre.
class IEnemyGunProjectileProvider {
public:
    virtual ~IEnemyGunProjectileProvider() = default;

    // A shell placed at `position`; null when none can be had.
    virtual ICurveBasedProjectile* Spawn(EnemyGunType gunType, engine::Vector3 position,
                                         engine::Quaternion rotation) = 0;
    virtual void Despawn(ICurveBasedProjectile* curveBasedProjectile, EnemyGunType gunType) = 0;

protected:
    IEnemyGunProjectileProvider() = default;
    IEnemyGunProjectileProvider(const IEnemyGunProjectileProvider&) = default;
    IEnemyGunProjectileProvider& operator=(const IEnemyGunProjectileProvider&) = default;
};

} // namespace Game::Weapons
