#pragma once

#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintHandlerBase.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Weapons {

// The ammunition blueprints of the blueprint list, also by their AmmoType.
class AmmoHandler final : public BlueprintHandlerBase<AmmoBlueprint> {
public:
    // From the container's blueprint list, injecting them from the container.
    explicit AmmoHandler(kit::DiContainer& container);
    explicit AmmoHandler(const BlueprintContainer& blueprints, kit::DiContainer* injectFrom = nullptr)
        : BlueprintHandlerBase(blueprints, injectFrom),
          _enumToBpDictionary(IndexByEnum<Weapons::AmmoType>(&AmmoBlueprint::AmmoType)) {}

    using BlueprintHandlerBase::TryGetBlueprint;
    // False for Undefined and for a kind no blueprint has.
    bool TryGetBlueprint(Weapons::AmmoType type, AmmoBlueprint*& bp) const {
        return Find(_enumToBpDictionary, type, bp);
    }

private:
    kit::Dictionary<Weapons::AmmoType, AmmoBlueprint*> _enumToBpDictionary;
};

} // namespace Game::Weapons
