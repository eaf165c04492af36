#pragma once

#include <optional>

#include "app/snapshots/BattleSnapshot.h"

namespace Game::Player {
class PlayerVehicle;
}

namespace Game::Units {
class GameBootstrap;
class IUnitsContainer;
} // namespace Game::Units

namespace app {

// Gathers what a battle picture shows from the live battle: the battle
// world's navigation area, the units with their routes and current paths,
// the player's vehicle and the projectiles in flight. Reads only; holds
// nothing from one frame to the next.
class BattleSnapshotReader {
public:
    // Side of the square that stands for a unit without a hull or colliders
    // to measure.
    static constexpr float UnmeasuredUnitSize = 10.0f;

    // The battle being played now, found through the mission scene's
    // container; nothing while no level is live.
    static std::optional<BattleSnapshot> ReadCurrentBattle();
    // The same from the battle's parts; nothing while the world has no level.
    // The vehicle may be null (before it is placed, or in tests).
    static std::optional<BattleSnapshot> Read(const Game::Units::GameBootstrap& bootstrap,
                                              const Game::Units::IUnitsContainer& units,
                                              const Game::Player::PlayerVehicle* vehicle);
};

} // namespace app
