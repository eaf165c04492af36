#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pellan::PellanKeltaIntegration::Load {

// Where a level falls among a table's scaling points (kept in the order
// given, expected to ascend by Level): the first point whose Level reaches
// the asked level is the upper end and the one before it the lower end. A
// level up to the first point holds the first point's values, one beyond the
// last point the last point's: tables never extrapolate.
struct ScalingSegment {
    size_t Lower = 0;
    size_t Upper = 0;
    // From the lower to the upper point, 0 to 1.
    float T = 0.0f;

    // points must not be empty. Tables of any length are searched: the index
    // is as wide as the list.
    template <class Point> static ScalingSegment Find(const std::vector<Point>& points, uint32_t level) {
        size_t upper = 0;
        while (upper < points.size() && points[upper].Level < level) {
            ++upper;
        }
        if (upper == 0) {
            return {0, 0, 0.0f};
        }
        if (upper == points.size()) {
            return {upper - 1, upper - 1, 0.0f};
        }
        const uint32_t from = points[upper - 1].Level;
        const float t = static_cast<float>(level - from) / static_cast<float>(points[upper].Level - from);
        return {upper - 1, upper, std::min(t, 1.0f)};
    }

    float Lerp(float lower, float upper) const { return lower + T * (upper - lower); }
};

} // namespace Pellan::PellanKeltaIntegration::Load
