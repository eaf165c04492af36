#pragma once

#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintHandlerBase.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Weapons {

// The player vehicles' blueprints of the blueprint list, also by their PlayerVehicleType.
class VehicleHandler final : public BlueprintHandlerBase<Player::PlayerVehicleBlueprint> {
public:
    // From the container's blueprint list, injecting them from the container.
    explicit VehicleHandler(kit::DiContainer& container);
    explicit VehicleHandler(const BlueprintContainer& blueprints, kit::DiContainer* injectFrom = nullptr)
        : BlueprintHandlerBase(blueprints, injectFrom), _enumToBpDictionary(IndexByEnum<Player::PlayerVehicleType>(
                                                            &Player::PlayerVehicleBlueprint::PlayerVehicleType)) {}

    using BlueprintHandlerBase::TryGetBlueprint;
    // False for Undefined and for a kind no blueprint has.
    bool TryGetBlueprint(Player::PlayerVehicleType type, Player::PlayerVehicleBlueprint*& bp) const {
        return Find(_enumToBpDictionary, type, bp);
    }

private:
    kit::Dictionary<Player::PlayerVehicleType, Player::PlayerVehicleBlueprint*> _enumToBpDictionary;
};

} // namespace Game::Weapons
