#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/flow/types/UnitType.h"

namespace app {

// Levels the scripted player has never seen, made from a seed: one to three
// enemy ships of the given kinds on straight lanes across the bow of the
// player's vehicle (which starts at the origin looking along +z), each lane
// between MinLane and MaxLane metres ahead, well within the basic torpedo's
// run, every ship starting on one side and sailing to the other. The same
// seed gives the same level.
class CrossingLevelGenerator {
public:
    static constexpr float MinLane = 150.0f;
    static constexpr float MaxLane = 380.0f;
    // Lanes this far apart at least, so that two ships never meet.
    static constexpr float LaneSpacing = 45.0f;
    // How far to the side a route starts and ends.
    static constexpr float MinSide = 250.0f;
    static constexpr float MaxSide = 400.0f;

    explicit CrossingLevelGenerator(std::vector<Game::UnitType> kinds) : _kinds(std::move(kinds)) {}

    // The level file's text for design `designId` (a regular level).
    std::string Generate(uint32_t seed, int32_t designId) const;

private:
    std::vector<Game::UnitType> _kinds;
};

} // namespace app
