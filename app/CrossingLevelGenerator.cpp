/*
 * Builds a level from a seed and returns it as level file text. It first picks the ship count and
 * spaced lanes, then gives each lane a ship, a direction and two end points. One random stream
 * feeds all of it, so adding, removing or reordering a draw changes the level that a seed gives.
 */
#include "app/CrossingLevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "kit/dotnet/SeededRandom.h"

namespace app {
namespace {

float Between(kit::SeededRandom& random, float low, float high) {
    return low + static_cast<float>(random.NextDouble()) * (high - low);
}

} // namespace

std::string CrossingLevelGenerator::Generate(uint32_t seed, int32_t designId) const {
    // The mask clears the top bit to keep the signed seed non-negative; seeds that differ in that
    // bit alone give the same level.
    kit::SeededRandom random(static_cast<int32_t>(seed & 0x7fffffff));
    Game::LevelConfig level(Game::LevelIdentifier(designId, Game::LevelType::Regular));
    level.EnvironmentType = Game::LevelEnvironmentType::Regular;
    level.Skybox = "null";
    level.UnitSpeedModifier = 1.0f;

    // The upper bound is exclusive: 1, 2 or 3.
    const int ships = random.Next(1, 4);
    std::vector<float> lanes;
    // Lanes too close to an earlier one are drawn again. The attempt cap guarantees an end, and a
    // level then simply has the lanes found so far.
    for (int attempt = 0; static_cast<int>(lanes.size()) < ships && attempt < 100; ++attempt) {
        const float lane = Between(random, MinLane, MaxLane);
        const bool clear = std::all_of(lanes.begin(), lanes.end(),
                                       [lane](float other) { return std::fabs(other - lane) >= LaneSpacing; });
        if (clear) {
            lanes.push_back(lane);
        }
    }
    for (float lane : lanes) {
        Game::LevelUnitConfig unit;
        unit.Type = _kinds.empty() ? Game::UnitType::Tanker
                                   : _kinds[static_cast<size_t>(random.Next(0, static_cast<int32_t>(_kinds.size())))];
        const float direction = random.Next(0, 2) == 0 ? 1.0f : -1.0f;
        // Direction 1 with draws of 300 and 260 sails from x = -300 to x = 260; direction -1
        // mirrors it, from 300 to -260.
        const float from = -direction * Between(random, MinSide, MaxSide);
        const float to = direction * Between(random, MinSide, MaxSide);
        const engine::Vector3 start(std::round(from), 0.0f, std::round(lane));
        const engine::Vector3 end(std::round(to), 0.0f, std::round(lane));
        // Pointing along its lane from the start, as an authored level does.
        unit.TransformData = Game::LevelSystem::TransformData(start, engine::Vector3(0.0f, direction > 0 ? 90.0f : 270.0f, 0.0f));
        unit.MovePoints = {start, end};
        level.Units.push_back(unit);
    }
    return Game::LevelConfigContainer::Serialize(level);
}

} // namespace app
