/*
 * Gives the target to the launched projectiles that can home and then invokes the launch event,
 * once per launch however many projectiles it held.
 */
#include "game/battle/weapons/enemy/HomingProjectileController.h"

#include "game/battle/weapons/projectiles/IHomingProjectile.h"
#include "game/battle/weapons/types/IProjectile.h"

namespace Game::Weapons {

void HomingProjectileController::OnProjectilesLaunched(std::span<IProjectile* const> projectiles) {
    for (IProjectile* projectile : projectiles) {
        if (auto* homing = dynamic_cast<IHomingProjectile*>(projectile)) {
            homing->SetTarget(TargetTransform());
        }
    }
    _onProjectileLaunched->Invoke();
}

} // namespace Game::Weapons
