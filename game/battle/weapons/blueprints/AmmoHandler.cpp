#include "game/battle/weapons/blueprints/AmmoHandler.h"

#include "kit/di/DiContainer.h"

namespace Game::Weapons {

AmmoHandler::AmmoHandler(kit::DiContainer& container)
    : AmmoHandler(container.Resolve<BlueprintContainer>(), &container) {}

} // namespace Game::Weapons
