/*
 * Builds the projectile handler from a container, which supplies both the blueprints and their
 * injection.
 */
#include "game/battle/weapons/blueprints/ProjectileHandler.h"

#include "kit/di/DiContainer.h"

namespace Game::Weapons {

ProjectileHandler::ProjectileHandler(kit::DiContainer& container)
    : ProjectileHandler(container.Resolve<BlueprintContainer>(), &container) {}

} // namespace Game::Weapons
