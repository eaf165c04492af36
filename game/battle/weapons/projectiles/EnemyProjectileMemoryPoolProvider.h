#pragma once

#include "game/battle/weapons/projectiles/IEnemyGunProjectileProvider.h"

namespace Game::Weapons {

class BigProjectilePool;
class MidProjectilePool;
class SmallProjectilePool;

// The enemy guns' shells from three calibre pools, torpedoes and missiles
// from the big one meant for them. No installer binds it: the game takes its
// shells from the curve projectile blueprints (BlueprintProjectileProvider).
class EnemyProjectileMemoryPoolProvider final : public IEnemyGunProjectileProvider {
public:
    // The missile pool is kept though missiles come from the torpedo pool.
    EnemyProjectileMemoryPoolProvider(MidProjectilePool* midProjectilePool, SmallProjectilePool* smallProjectilePool,
                                      BigProjectilePool* bigProjectilePool, BigProjectilePool* torpedoProjectilePool,
                                      BigProjectilePool* missileProjectilePool)
        : _midProjectilePool(midProjectilePool), _smallProjectilePool(smallProjectilePool),
          _bigProjectilePool(bigProjectilePool), _torpedoProjectilePool(torpedoProjectilePool),
          _missileProjectilePool(missileProjectilePool) {}

    // Null for a kind no pool serves.
    ICurveBasedProjectile* Spawn(EnemyGunType gunType, engine::Vector3 position, engine::Quaternion rotation) override;
    // Back to the pool its kind takes shells from; a shell of another pool's
    // type, and a kind no pool serves, are left alone.
    void Despawn(ICurveBasedProjectile* curveBasedProjectile, EnemyGunType gunType) override;

    BigProjectilePool* MissilePool() const { return _missileProjectilePool; }

private:
    MidProjectilePool* _midProjectilePool;
    SmallProjectilePool* _smallProjectilePool;
    BigProjectilePool* _bigProjectilePool;
    BigProjectilePool* _torpedoProjectilePool;
    BigProjectilePool* _missileProjectilePool;
};

} // namespace Game::Weapons
