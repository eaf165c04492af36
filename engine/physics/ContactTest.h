#pragma once

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"

namespace engine {

// Where two shapes touch: `normal` points from the second shape towards the
// first (the way to push the first out), `depth` is how far they overlap.
struct ShapeContact {
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float depth = 0.0f;
};

// Overlap tests between any two collider shapes. Shapes that only touch
// count as overlapping, with depth 0; with a `margin`, so do shapes up to
// that far apart (depth 0 again).
class ContactTest {
public:
    static bool Overlap(const WorldShape& a, const WorldShape& b, ShapeContact& contact, float margin = 0.0f);
    static bool Overlap(const WorldShape& a, const WorldShape& b);
};

} // namespace engine
