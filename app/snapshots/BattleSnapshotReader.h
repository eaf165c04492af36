#pragma once

#include <optional>

#include "app/snapshots/BattleSnapshot.h"

namespace app {

class BattleView;

// Gathers what a battle picture shows from the runner's view of the battle:
// the battle world's navigation area, the units with their footprints,
// routes and current paths, the player's vehicle and the projectiles in
// flight. Reads only; keeps nothing from one frame to the next.
class BattleSnapshotReader {
public:
    // Side of the square that stands for a unit without a hull or colliders
    // to measure.
    static constexpr float UnmeasuredUnitSize = 10.0f;

    // The battle as the view sees it this frame; nothing while no level is
    // live (between levels, outside a mission).
    static std::optional<BattleSnapshot> Read(const BattleView& view);
};

} // namespace app
