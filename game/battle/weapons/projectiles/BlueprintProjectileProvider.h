#pragma once

#include "game/battle/weapons/projectiles/IEnemyGunProjectileProvider.h"
#include "kit/di/DiFwd.h"

namespace Game::Weapons {

class CurveProjectileBluePrintHandler;

// The enemy guns' shells as instances of the curve projectile blueprints,
// from the shared pool: the blueprint of the gun's kind, placed, with the
// blueprint's arc stats.
class BlueprintProjectileProvider final : public IEnemyGunProjectileProvider {
public:
    BlueprintProjectileProvider() = default;
    explicit BlueprintProjectileProvider(CurveProjectileBluePrintHandler& handler) : _bluePrintHandler(&handler) {}

    void Inject(kit::DiContainer& container);

    ICurveBasedProjectile* Spawn(EnemyGunType gunType, engine::Vector3 position, engine::Quaternion rotation) override;
    // A blueprint shell goes back to its pool; anything else is left alone.
    void Despawn(ICurveBasedProjectile* curveBasedProjectile, EnemyGunType gunType) override;

private:
    CurveProjectileBluePrintHandler* _bluePrintHandler = nullptr;
};

} // namespace Game::Weapons
