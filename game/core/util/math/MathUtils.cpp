#include "game/core/util/math/MathUtils.h"

namespace Game::Core {

int32_t MathUtils::Mod(int32_t x, int32_t m) {
    // In 64 bits, so that Mod(INT_MIN, -1) does not trap; m = -1 gives 0.
    const int64_t wide = (static_cast<int64_t>(x) % m + m) % m;
    return static_cast<int32_t>(wide);
}

int32_t MathUtils::BitFieldFromIndices(std::span<const int32_t> indices) {
    uint32_t bits = 0;
    for (int32_t index : indices) {
        bits |= uint32_t{1} << (static_cast<uint32_t>(index) & 31u);
    }
    return static_cast<int32_t>(bits);
}

} // namespace Game::Core
