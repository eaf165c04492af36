#pragma once

#include "game/battle/weapons/blueprints/BlueprintHandlerBase.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Weapons {

// The gun blueprints of the blueprint list, also by their GunType.
class GunHandler final : public BlueprintHandlerBase<GunBlueprint> {
public:
    // From the container's blueprint list, injecting them from the container.
    explicit GunHandler(kit::DiContainer& container);
    explicit GunHandler(const BlueprintContainer& blueprints, kit::DiContainer* injectFrom = nullptr)
        : BlueprintHandlerBase(blueprints, injectFrom),
          _enumToBpDictionary(IndexByEnum<Weapons::GunType>(&GunBlueprint::GunType)) {}

    using BlueprintHandlerBase::TryGetBlueprint;
    // False for Undefined and for a kind no blueprint has.
    bool TryGetBlueprint(Weapons::GunType type, GunBlueprint*& bp) const { return Find(_enumToBpDictionary, type, bp); }

private:
    kit::Dictionary<Weapons::GunType, GunBlueprint*> _enumToBpDictionary;
};

} // namespace Game::Weapons
