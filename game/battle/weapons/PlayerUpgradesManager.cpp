#include "game/battle/weapons/PlayerUpgradesManager.h"

#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "kit/core/Log.h"

namespace Game::Weapons {

void PlayerUpgradesManager::RegisterUpgrades(const Player::PlayerVehicleBlueprint& vehicle) {
    if (!_standInNoticed) {
        _standInNoticed = true;
        kit::Log::Info("PlayerUpgradesManager is a stand-in: the upgrades of " + vehicle.Identifier() +
                       " are not laid on its stats yet");
    }
}

} // namespace Game::Weapons
