/*
 * Maps a vehicle's upgrade configuration to its JSON keys. Each level is described by
 * VehicleLevelData itself, including its hook before writing, so changes to the level format
 * belong there.
 */
#include "game/battle/player/types/VehicleUpgradeConfigurationData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void VehicleUpgradeConfigurationData::Describe(kit::TypeBuilder<VehicleUpgradeConfigurationData>& type) {
    using C = VehicleUpgradeConfigurationData;
    type.Name("Game.Player.VehicleUpgradeConfigurationData");
    type.Field("VehicleId", &C::VehicleId).Json("vehicle_id");
    // The file holds the upgrade types' numbers.
    type.Field("UpgradeTypes", &C::UpgradeTypes).Json("upgrade_types").EnumAsNumber();
    type.Field("LevelData", &C::LevelData).Json("level_data");
}

} // namespace Game::Player
