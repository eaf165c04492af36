#pragma once

#include <span>

namespace kit {
class EngineRandom;
}

// EnumerableExtensions is a namespace, not a class, so that the game's other
// sequence helpers can add to it from their own headers.
namespace Game::Core::EnumerableExtensions {

// An index drawn with the engine's shared generator, each index weighted by
// its weight: the first index whose running sum reaches a uniform draw in
// [0, total] (both ends included). Fewer than two weights give 0 without a
// draw; when no running sum reaches the draw (only with negative weights),
// the last index.
int GetWeightedRandomIndex(std::span<const float> weights);
// The same draw from the given generator.
int GetWeightedRandomIndex(std::span<const float> weights, kit::EngineRandom& random);

} // namespace Game::Core::EnumerableExtensions
