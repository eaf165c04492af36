#pragma once

#include <string>

#include "game/battle/weapons/blueprints/BlueprintHandlerBase.h"
#include "game/battle/weapons/projectiles/CurveProjectileBlueprint.h"
#include "game/battle/weapons/types/EnemyGunType.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Weapons {

// The curve projectile blueprints of the blueprint list, found by the
// enemy gun kind that fires them; a kind without one falls back to the mid
// cannon's shell.
class CurveProjectileBluePrintHandler final : public BlueprintHandlerBase<CurveProjectileBlueprint> {
public:
    static constexpr const char* FallbackProjectileBlueprintId = "MidCannonProjectile";

    // From the container's blueprint list, injecting them from the container.
    explicit CurveProjectileBluePrintHandler(kit::DiContainer& container);
    explicit CurveProjectileBluePrintHandler(const BlueprintContainer& blueprints,
                                             kit::DiContainer* injectFrom = nullptr);

    // The blueprint of the gun kind; for a kind no blueprint names, one
    // logged error and the fallback. Null when the identifier found names no
    // blueprint.
    CurveProjectileBlueprint* GetBpFromGunType(EnemyGunType gunType) const;

private:
    // Every kind counts, SmallCannon (0) too; of two blueprints of one kind
    // the first stays, and the second is a logged data error.
    kit::Dictionary<EnemyGunType, std::string> _enemyTypeToBpIdMap;
};

} // namespace Game::Weapons
