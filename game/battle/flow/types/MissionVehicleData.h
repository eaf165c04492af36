#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/battle/player/types/PlayerFwd.h"

namespace Game {

// The player's vehicle of one mission with its health for that mission.
class MissionVehicleData {
public:
    // CurrentHp is currentHealth when given, else baseHealth.
    MissionVehicleData(const Player::PlayerVehicleBlueprint* playerVehicleBp, int32_t baseHealth,
                       std::optional<int32_t> currentHealth = std::nullopt);

    // Not owned: the vehicle definitions live for the whole run.
    const Player::PlayerVehicleBlueprint* PlayerVehicleBp = nullptr;
    // The vehicle's full health for this mission.
    int32_t BaseHealth = 0;
    int32_t CurrentHp = 0;

    // What this record needs of the blueprint while it knows the blueprint
    // only by name: its identifier and whether its primary ammunition is a
    // torpedo type. The mission's builder, which holds the blueprint, fills
    // them in; they go once the blueprint can be asked here.
    std::string VehicleIdentifier;
    bool IsPrimaryAmmoTorpedoType = false;

    // hp kept within [0, BaseHealth].
    void SetHp(int32_t hp);
};

} // namespace Game
