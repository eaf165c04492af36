#pragma once

namespace Game::Player {
class PlayerVehicleBlueprint;
}

namespace Game::Weapons {

// The mission's player vehicle. So far only the blueprint the mission plays
// with, which the vehicle's spawn sets; null before it.
class PlayerVehicleInitializationHandler {
public:
    Player::PlayerVehicleBlueprint* PlayerVehicleBp = nullptr;
};

} // namespace Game::Weapons
