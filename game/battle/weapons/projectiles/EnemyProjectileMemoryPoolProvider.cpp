/*
 * Chooses a pool by gun type, once to hand a shell out and once to take it back. A shell goes home
 * by the gun type passed in, not by a record of where it came from, so the two switches have to
 * map each kind to the same pool. The two small templates hold the null checks, so a missing pool
 * gives a null shell on spawning and nothing happens on return.
 */
#include "game/battle/weapons/projectiles/EnemyProjectileMemoryPoolProvider.h"

#include "game/battle/weapons/projectiles/EnemyProjectilePools.h"

namespace Game::Weapons {
namespace {

template <class TPool> ICurveBasedProjectile* Take(TPool* pool, engine::Vector3 at, engine::Quaternion to) {
    return pool != nullptr ? pool->Spawn(at, to) : nullptr;
}

template <class TShell, class TPool> void Return(TPool* pool, ICurveBasedProjectile* shell) {
    // A null shell fails the cast too and is ignored. The big and torpedo pools both hold
    // BigCannonProjectile, so between those two only the gun type decides.
    if (auto* typed = dynamic_cast<TShell*>(shell); typed != nullptr && pool != nullptr) {
        pool->Despawn(typed);
    }
}

} // namespace

ICurveBasedProjectile* EnemyProjectileMemoryPoolProvider::Spawn(EnemyGunType gunType, engine::Vector3 position,
                                                                engine::Quaternion rotation) {
    switch (gunType) {
    case EnemyGunType::SmallCannon:
        return Take(_smallProjectilePool, position, rotation);
    case EnemyGunType::MidCannon:
        return Take(_midProjectilePool, position, rotation);
    case EnemyGunType::BigCannon:
        return Take(_bigProjectilePool, position, rotation);
    case EnemyGunType::Torpedo:
    case EnemyGunType::Missile:
        return Take(_torpedoProjectilePool, position, rotation);
    default:
        return nullptr;
    }
}

void EnemyProjectileMemoryPoolProvider::Despawn(ICurveBasedProjectile* curveBasedProjectile, EnemyGunType gunType) {
    switch (gunType) {
    case EnemyGunType::SmallCannon:
        Return<SmallCannonProjectile>(_smallProjectilePool, curveBasedProjectile);
        break;
    case EnemyGunType::MidCannon:
        Return<MidCannonProjectile>(_midProjectilePool, curveBasedProjectile);
        break;
    case EnemyGunType::BigCannon:
        Return<BigCannonProjectile>(_bigProjectilePool, curveBasedProjectile);
        break;
    case EnemyGunType::Torpedo:
    case EnemyGunType::Missile:
        Return<BigCannonProjectile>(_torpedoProjectilePool, curveBasedProjectile);
        break;
    default:
        break;
    }
}

} // namespace Game::Weapons
