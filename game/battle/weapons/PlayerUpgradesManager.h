#pragma once

namespace Game::Player {
class PlayerVehicleBlueprint;
}

namespace Game::Weapons {

// Turns the player's bought upgrades into stat effects on the mission's
// vehicle and weapons, once a mission's vehicle is chosen. A stand-in so far
// (it says so once): it applies nothing, so every stat reads its base value.
class PlayerUpgradesManager final {
public:
    void RegisterUpgrades(const Player::PlayerVehicleBlueprint& vehicle);

private:
    bool _standInNoticed = false;
};

} // namespace Game::Weapons
