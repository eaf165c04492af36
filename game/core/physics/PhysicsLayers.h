#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/CoreFwd.h"

namespace Game::Core {

// One row of the game's layer table: a physics layer's number and name.
struct PhysicsLayer {
    int Number;
    std::string_view Name;
};

// The game's physics layers and their collision matrix, in one table that
// every collider reads through its object's layer number. The engine knows
// only its built-in layers; Apply names these in an engine and sets which
// pairs never touch. Layer 12 is the player vehicle's body: the enemies'
// line-of-fire mask leaves out exactly that number, so it must not move.
class PhysicsLayers {
public:
    // Enemy aircraft: the flak shell's proximity fuse looks for them (with
    // the enemies' projectiles) and for nothing else.
    static constexpr int Plane = 7;
    static constexpr int Ship = 8;
    static constexpr int ShipAttachment = 9;
    static constexpr int Projectile = 10;
    static constexpr int EnemyProjectile = 11;
    static constexpr int Player = 12;
    static constexpr int CameraCollider = 13;
    static constexpr int Ocean = 14;
    static constexpr int Land = 15;

    // The table, by number.
    static std::span<const PhysicsLayer> Table();
    // Pairs of layers whose colliders never touch (contacts and triggers;
    // ray casts still see both).
    static std::span<const std::pair<int, int>> IgnoredPairs();

    // Names the table's layers in `engine` and sets its collision matrix.
    // Start-up runs it before the first scene, so every object the game
    // makes can be put on these layers.
    static void Apply(engine::Engine& engine);

    // The number of a layer of the table; -1, with a logged error, for a name
    // the table does not have.
    static int Layer(std::string_view name);
    // The mask of the named layers of the table; an unknown name is logged
    // and adds nothing.
    static int Mask(std::initializer_list<std::string_view> names);
};

} // namespace Game::Core
