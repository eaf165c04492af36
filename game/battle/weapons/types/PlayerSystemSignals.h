#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

class GunSystemsController;
class IGunController;

// The player's vehicle of the level being loaded is spawned and placed; the
// player's mission systems start on it.
struct PlayerVehicleInitializedSignal {
    Player::IPlayerVehicle* Vehicle = nullptr;
};

// The guns of the level are fitted and their queue is ready.
struct PlayerGunSystemsInitializedSignal {
    Weapons::GunSystemsController* GunSystemsController = nullptr;
};

// Fired just before the guns are built: level controllers that need a gun
// the vehicle does not list ask for it here.
class PlayerGunSystemsWillInitializeSignal {
public:
    explicit PlayerGunSystemsWillInitializeSignal(std::vector<std::string>* forcedGunIds)
        : _forcedGunIds(forcedGunIds) {}

    const std::vector<std::string>* ForcedGunIds() const { return _forcedGunIds; }
    // Once per id; nothing without a list.
    void RequestForcedGun(const std::string& gunId) const {
        if (_forcedGunIds == nullptr) {
            return;
        }
        if (std::find(_forcedGunIds->begin(), _forcedGunIds->end(), gunId) == _forcedGunIds->end()) {
            _forcedGunIds->push_back(gunId);
        }
    }

private:
    std::vector<std::string>* _forcedGunIds;
};

// The vehicle went under or above the water (or into night vision).
struct PlayerVehicleEnvironmentTypeChangedSignal {
    Game::LevelEnvironmentType EnvironmentType = Game::LevelEnvironmentType::Regular;
};

// A marker: every signal that tells the enemies where the player is.
class IPlayerRevealedSignal {
public:
    virtual ~IPlayerRevealedSignal() = default;

protected:
    IPlayerRevealedSignal() = default;
    IPlayerRevealedSignal(const IPlayerRevealedSignal&) = default;
    IPlayerRevealedSignal& operator=(const IPlayerRevealedSignal&) = default;
};

// A level reveals the player without a shot (a hunt level).
class PlayerRevealedSignal final : public IPlayerRevealedSignal {};

// One shot of one of the player's guns; it reveals the player too.
class PlayerFiredSignal final : public IPlayerRevealedSignal {
public:
    PlayerFiredSignal(IGunController* gunController, const IAmmoFiredSignal* ammoFiredSignal)
        : GunController(gunController), AmmoFiredSignal(ammoFiredSignal) {}

    IGunController* GunController;
    // Valid while the signal is handled.
    const IAmmoFiredSignal* AmmoFiredSignal;
};

// The HUD's fire button went down or up.
struct FireButtonStateChangedSignal {
    bool IsPressed = false;
};

// A system that takes over the player's view blocks (false) or releases
// (true) the aim and the gun HUD; the requester tells the blocks apart.
struct PlayerGunSystemsToggleRequestSignal {
    const void* Requester = nullptr;
    bool IsEnabled = false;
};

// The aim and the gun HUD were switched on or off.
struct PlayerGunSystemsActivationStateChangedSignal {
    bool IsEnabled = false;
};

} // namespace Game::Weapons
