#pragma once

#include "game/battle/weapons/blueprints/BlueprintHandlerBase.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "kit/di/DiFwd.h"

namespace Game::Weapons {

// The gun blueprints of the blueprint list.
class GunHandler final : public BlueprintHandlerBase<GunBlueprint> {
public:
    // From the container's blueprint list.
    explicit GunHandler(kit::DiContainer& container);
    explicit GunHandler(const BlueprintContainer& blueprints) : BlueprintHandlerBase(blueprints) {}
};

} // namespace Game::Weapons
