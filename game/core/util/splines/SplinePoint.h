#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace Game::Core {

// A control point of a cubic Bezier spline: the curve passes through
// `position`; `tangent` and `tangent2` are the incoming and outgoing handles
// as absolute positions, not offsets.
struct SplinePoint {
    enum class Type : int32_t { SmoothMirrored = 0, Broken = 1, SmoothFree = 2 };

    SplinePoint() = default;
    // Handles set by the caller stay as given, so the point is Broken.
    SplinePoint(engine::Vector3 pos, engine::Vector3 tan, engine::Vector3 tan2, engine::Vector3 nor, float s)
        : _type(Type::Broken), position(pos), normal(nor), size(s), tangent(tan), tangent2(tan2) {}

    Type type() const { return _type; }

    bool isDirty = false;

private:
    Type _type = Type::SmoothMirrored;

public:
    engine::Vector3 position{0.0f};
    engine::Vector3 normal{0.0f};
    float size = 0.0f;
    engine::Vector3 tangent{0.0f};
    engine::Vector3 tangent2{0.0f};
};

} // namespace Game::Core
