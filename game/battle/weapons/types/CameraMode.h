#pragma once

#include <cstdint>

namespace Game::Weapons {

// How the player sees the battle.
enum class CameraMode : uint8_t {
    GunFP = 0,            // the gun's own camera
    GunFpWithVehicle = 1, // the camera of the gun's slot, the vehicle in view
    VehicleTP = 2,        // behind the vehicle
};

} // namespace Game::Weapons
