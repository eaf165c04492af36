#pragma once

#include <string>
#include <utility>

#include "game/battle/player/types/PlayerVehicle.h"
#include "game/battle/player/types/PlayerVehicleBlueprintData.h"
#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/battle/player/types/VehicleStatData.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The blueprint of one of the player's vehicles, named by its vehicle id ("VIISubmarine"). It lives below the weapons
// because the arsenal's vehicle handler holds it beside the gun and ammunition blueprints.
class PlayerVehicleBlueprint
    : public Weapons::ObjectBlueprintBase<PlayerVehicle, PlayerVehicleBlueprintData, VehicleStatData> {
public:
    explicit PlayerVehicleBlueprint(std::string identifier, PlayerVehicleBlueprintData objectData = {},
                                    VehicleStatData statData = {}, std::string templateName = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData), std::move(statData),
                              std::move(templateName)) {}

    Weapons::BlueprintType Type() const final { return Weapons::BlueprintType::PlayerVehicle; }
    Player::PlayerVehicleType PlayerVehicleType() const { return _playerVehicleType; }

    static void Describe(kit::TypeBuilder<PlayerVehicleBlueprint>& type);

protected:
    void OnInstanceCreated(const Weapons::OwnerRef& requestor, PlayerVehicle* instance) override {
        static_cast<void>(requestor);
        static_cast<void>(instance);
    }
    void OnObjectDataUpdated() override {}

private:
    Player::PlayerVehicleType _playerVehicleType = Player::PlayerVehicleType::Undefined;
};

} // namespace Game::Player
