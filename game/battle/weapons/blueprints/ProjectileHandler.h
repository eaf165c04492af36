#pragma once

#include "game/battle/weapons/blueprints/BlueprintHandlerBase.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Weapons {

// The projectile blueprints of the blueprint list, also by their ProjectileType.
class ProjectileHandler final : public BlueprintHandlerBase<ProjectileBlueprint> {
public:
    // From the container's blueprint list, injecting them from the container.
    explicit ProjectileHandler(kit::DiContainer& container);
    explicit ProjectileHandler(const BlueprintContainer& blueprints, kit::DiContainer* injectFrom = nullptr)
        : BlueprintHandlerBase(blueprints, injectFrom),
          _enumToBpDictionary(IndexByEnum<Weapons::ProjectileType>(&ProjectileBlueprint::ProjectileType)) {}

    using BlueprintHandlerBase::TryGetBlueprint;
    // False for Undefined and for a kind no blueprint has.
    bool TryGetBlueprint(Weapons::ProjectileType type, ProjectileBlueprint*& bp) const {
        return Find(_enumToBpDictionary, type, bp);
    }

private:
    kit::Dictionary<Weapons::ProjectileType, ProjectileBlueprint*> _enumToBpDictionary;
};

} // namespace Game::Weapons
