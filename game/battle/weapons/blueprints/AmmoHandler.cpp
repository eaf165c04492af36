#include "game/battle/weapons/blueprints/AmmoHandler.h"

#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {

AmmoHandler::AmmoHandler(kit::DiContainer& container)
    : AmmoHandler(container.Resolve<BlueprintContainer>(), &container) {
    // The ammunition finds its launch entries' projectiles through the
    // mission's projectile handler.
    const auto* projectiles = container.TryResolve<ProjectileHandler>();
    for (const std::shared_ptr<AmmoBlueprint>& blueprint : AvailableBlueprints) {
        blueprint->SetProjectileHandler(projectiles);
    }
}

} // namespace Game::Weapons
