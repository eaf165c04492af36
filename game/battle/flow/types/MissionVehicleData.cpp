#include "game/battle/flow/types/MissionVehicleData.h"

#include <algorithm>

namespace Game {

MissionVehicleData::MissionVehicleData(const Player::PlayerVehicleBlueprint* playerVehicleBp, int32_t baseHealth,
                                       std::optional<int32_t> currentHealth)
    : PlayerVehicleBp(playerVehicleBp), BaseHealth(baseHealth), CurrentHp(currentHealth.value_or(baseHealth)) {}

void MissionVehicleData::SetHp(int32_t hp) {
    // A negative base would make the range empty; the vehicle then has none.
    CurrentHp = std::clamp(hp, 0, std::max(BaseHealth, 0));
}

} // namespace Game
