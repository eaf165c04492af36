#pragma once

namespace Game::Units {

// The shapes a squad flies in, behind its leader.
enum class PlaneFormationType {
    // A V behind the leader, pairs alternating right and left.
    NeutralVShape = 0,
    // A single file behind the leader, each place higher than the one before.
    VerticalAttackLine = 1,
    // Abreast, pairs alternating right and left.
    Line = 2,
};

} // namespace Game::Units
