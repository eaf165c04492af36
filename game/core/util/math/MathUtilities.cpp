/*
 * Interpolates points between two ends by index fraction, leaving out both ends.
 */
#include "game/core/util/math/MathUtilities.h"

namespace Game::Core {

std::vector<engine::Vector3> MathUtilities::Parse(engine::Vector3 start, engine::Vector3 end, uint32_t count) {
    if (count == 0) {
        count = 1;
    }
    std::vector<engine::Vector3> points;
    points.reserve(count);
    // Widened before adding 1, so the largest count cannot wrap the divisor to 0.
    const float parts = static_cast<float>(static_cast<uint64_t>(count) + 1);
    for (uint32_t i = 1; i <= count; ++i) {
        points.push_back(start + (end - start) * (static_cast<float>(i) / parts));
    }
    return points;
}

} // namespace Game::Core
