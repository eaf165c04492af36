/*
 * Turns a gun type into a ready shell and takes it back after use. Spawn needs a handler, from the
 * constructor or Inject, and returns null when the handler, the blueprint or the instance is
 * lacking.
 */
#include "game/battle/weapons/projectiles/BlueprintProjectileProvider.h"

#include "game/battle/weapons/blueprints/CurveProjectileBluePrintHandler.h"
#include "game/battle/weapons/projectiles/BluePrintCurveProjectileBase.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {

void BlueprintProjectileProvider::Inject(kit::DiContainer& container) {
    _bluePrintHandler = container.TryResolve<CurveProjectileBluePrintHandler>();
}

ICurveBasedProjectile* BlueprintProjectileProvider::Spawn(EnemyGunType gunType, engine::Vector3 position,
                                                          engine::Quaternion rotation) {
    CurveProjectileBlueprint* blueprint =
        _bluePrintHandler != nullptr ? _bluePrintHandler->GetBpFromGunType(gunType) : nullptr;
    if (blueprint == nullptr) {
        return nullptr;
    }
    BluePrintCurveProjectileBase* shell = blueprint->GetInstance(OwnerRef::Of(this));
    if (shell == nullptr) {
        return nullptr;
    }
    // Create clears Exploded, so callers add listeners only to the shell Spawn returns. The stats
    // must be set before Fire, which draws the arc from them.
    shell->Create(position, rotation);
    shell->UpdateStat(blueprint->StatData());
    return shell;
}

void BlueprintProjectileProvider::Despawn(ICurveBasedProjectile* curveBasedProjectile, EnemyGunType gunType) {
    static_cast<void>(gunType);
    if (auto* shell = dynamic_cast<BluePrintCurveProjectileBase*>(curveBasedProjectile)) {
        // Drops the listeners before the shell is given back, so none of them carries over into
        // its next use.
        shell->Deactivate();
        shell->DeSpawn();
    }
}

} // namespace Game::Weapons
