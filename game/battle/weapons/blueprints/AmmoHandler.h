#pragma once

#include "game/battle/weapons/blueprints/BlueprintHandlerBase.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "kit/di/DiFwd.h"

namespace Game::Weapons {

// The ammunition blueprints of the blueprint list.
class AmmoHandler final : public BlueprintHandlerBase<AmmoBlueprint> {
public:
    // From the container's blueprint list.
    explicit AmmoHandler(kit::DiContainer& container);
    explicit AmmoHandler(const BlueprintContainer& blueprints) : BlueprintHandlerBase(blueprints) {}
};

} // namespace Game::Weapons
