/*
 * Builds the gun handler from a container, taking blueprints and injection from it.
 */
#include "game/battle/weapons/blueprints/GunHandler.h"

#include "kit/di/DiContainer.h"

namespace Game::Weapons {

GunHandler::GunHandler(kit::DiContainer& container) : GunHandler(container.Resolve<BlueprintContainer>(), &container) {}

} // namespace Game::Weapons
