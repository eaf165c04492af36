#include "game/core/util/math/ValueInterval.h"

#include <algorithm>
#include <limits>

namespace Game::Core {

void ValueInterval::Regulate() {
    constexpr float Max = std::numeric_limits<float>::max();
    // Not std::clamp: its bounds may arrive in the wrong order here.
    minValue = std::max(-Max, std::min(minValue, maxValue));
    maxValue = std::max(minValue, std::min(maxValue, Max));
}

} // namespace Game::Core
