#pragma once

#include <cstdint>

namespace Game::Weapons {

// The kind of a blueprint.
enum class BlueprintType : uint8_t {
    Gun = 0,
    Ammo = 1,
    Projectile = 2,
    PlayerVehicle = 3,
    EnemyCurvedProjectile = 4,
};

} // namespace Game::Weapons
