#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace app {

// What a top-down picture of the battle shows, on the ground plane: x is the
// world's x, y is the world's z (the navigation map's space). Gathered from
// the battle by BattleSnapshotReader, or built by hand in tests.
struct BattleSnapshot {
    enum class Side { Enemy, PlayerSide, Neutral };

    struct Unit {
        Side side = Side::Enemy;
        // Out of health: its wreck still floats for a while.
        bool sunk = false;
        // The footprint's corners in order around it.
        std::array<engine::Vector2, 4> footprint{};
        // The move points it sails round (after the last, the first again).
        std::vector<engine::Vector2> route;
        // The path it follows now, from where it is.
        std::vector<engine::Vector2> path;
    };
    struct Vehicle {
        engine::Vector2 position{0.0f};
        engine::Vector2 heading{0.0f, 1.0f}; // unit length, or zero
    };
    struct Projectile {
        engine::Vector2 position{0.0f};
        engine::Vector2 heading{0.0f}; // unit length, or zero when it stands still
    };

    // The battle world's navigation area (its quadtree's rectangle): the sea
    // of the picture.
    engine::Rect area;
    std::vector<Unit> units;
    std::optional<Vehicle> vehicle;
    std::vector<Projectile> projectiles;
};

} // namespace app
