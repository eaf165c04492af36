#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(Vector3 origin_, Vector3 direction_);

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
