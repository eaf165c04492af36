#pragma once

namespace engine {
class Transform;
}

namespace Game::Units {

// Where the player's vehicle of the running level is, for units that steer
// at it (icebergs drift towards it). The player's side answers it; the
// units cannot name the vehicle itself.
class IPlayerVehicleProvider {
public:
    virtual ~IPlayerVehicleProvider() = default;
    // The vehicle's root; null while no vehicle is in the level.
    virtual engine::Transform* PlayerVehicleTransform() const = 0;

protected:
    IPlayerVehicleProvider() = default;
    IPlayerVehicleProvider(const IPlayerVehicleProvider&) = default;
    IPlayerVehicleProvider& operator=(const IPlayerVehicleProvider&) = default;
};

} // namespace Game::Units
