/*
 * Draws an index by turning the weights into running sums and scanning for the first one that a
 * single uniform draw does not exceed.
 */
#include "game/core/util/collections/EnumerableWeightedRandom.h"

#include <vector>

#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::EnumerableExtensions {

int GetWeightedRandomIndex(std::span<const float> weights) {
    return GetWeightedRandomIndex(weights, kit::EngineRandom::Shared());
}

int GetWeightedRandomIndex(std::span<const float> weights, kit::EngineRandom& random) {
    if (weights.size() < 2) {
        return 0;
    }
    std::vector<float> sums(weights.size());
    sums[0] = weights[0];
    for (size_t i = 1; i < weights.size(); ++i) {
        sums[i] = sums[i - 1] + weights[i];
    }
    const float r = random.Range(0.0f, sums.back());
    // Weights {1, 3, 2} give sums {1, 4, 6}: a draw of 2.5 passes 1, stops at 4 and returns index
    // 1.
    for (size_t i = 0; i < sums.size(); ++i) {
        if (r <= sums[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(sums.size()) - 1;
}

} // namespace Game::Core::EnumerableExtensions
