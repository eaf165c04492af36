#pragma once

#include "engine/math/MathTypes.h"

namespace Game::Core {

// An editable min/max pair kept in order.
struct ValueInterval {
    engine::Vector2 Interval{0.0f};
    float minValue = 0.0f;
    float maxValue = 0.0f;

    // minValue no larger than maxValue, then maxValue no smaller than the new
    // minValue; Interval is left alone.
    void Regulate();
};

} // namespace Game::Core
