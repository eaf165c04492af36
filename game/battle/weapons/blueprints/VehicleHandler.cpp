/*
 * Builds the handler from a container, which supplies the blueprint list and the injection.
 */
#include "game/battle/weapons/blueprints/VehicleHandler.h"

#include "kit/di/DiContainer.h"

namespace Game::Weapons {

VehicleHandler::VehicleHandler(kit::DiContainer& container)
    : VehicleHandler(container.Resolve<BlueprintContainer>(), &container) {}

} // namespace Game::Weapons
