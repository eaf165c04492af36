#pragma once

#include <cstdint>

#include "game/battle/player/types/PlayerFwd.h"
#include "game/core/flow/types/MissionProgressType.h"

namespace Game {

// Where a mission's player vehicle takes its health points from: the mission
// configuration picks the provider of the mission's progress type, the menus
// read it for the selected vehicle. HP are whole numbers; base HP is the
// blueprint's HealthPoints stat without the player's effects.
//
// Reads may write: a store that has never seen a vehicle stores its base HP
// on the first read.
class IVehicleHpProvider {
public:
    virtual ~IVehicleHpProvider() = default;

    virtual bool ProvidesFor(Core::MissionProgressType type) = 0;
    virtual bool IsDefault() const = 0;
    virtual int32_t GetCurrentHpFor(const Player::PlayerVehicleBlueprint& bp) = 0;
    virtual int32_t GetCurrentHpForSelected() = 0;
    virtual int32_t GetBaseHpForSelected() = 0;
    virtual int32_t GetBaseHpFor(const Player::PlayerVehicleBlueprint& bp) = 0;

protected:
    IVehicleHpProvider() = default;
    IVehicleHpProvider(const IVehicleHpProvider&) = default;
    IVehicleHpProvider& operator=(const IVehicleHpProvider&) = default;
};

} // namespace Game
