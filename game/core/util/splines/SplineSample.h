#pragma once

#include "engine/math/MathTypes.h"

namespace Game::Core {

// One evaluated place on a Spline. The percent is a double, as every spline
// fraction is: a long path sampled finely needs more than a float's digits.
struct SplineSample {
    engine::Vector3 position{0.0f};
    engine::Vector3 up{0.0f};
    engine::Vector3 forward{0.0f};
    float size = 0.0f;
    double percent = 0.0;
};

} // namespace Game::Core
