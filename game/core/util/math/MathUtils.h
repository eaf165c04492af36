#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace Game::Core {

class MathUtils {
public:
    // The non-negative remainder: Mod(-1, 5) is 4. m = 0 is not allowed.
    static int32_t Mod(int32_t x, int32_t m);
    // Bit (index AND 31) set for every index: a layer mask from layer numbers.
    static int32_t BitFieldFromIndices(std::span<const int32_t> indices);
    static float Sqr(float v) { return v * v; }
    static int32_t Sqr(int32_t v) { return v * v; }
    // A sum made in 64 bits, kept at the edge of the int range instead of
    // wrapping (points and counts of a generous configuration).
    static int32_t SaturateToInt32(int64_t value) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
};

} // namespace Game::Core
