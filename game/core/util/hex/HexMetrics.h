#pragma once

#include <array>

#include "engine/math/MathTypes.h"

namespace Utils::Hex {

// The size of a pointy-topped hexagon on the horizontal plane: the outer
// radius (centre to corner) and the inner one (centre to edge), with its
// corners clockwise from the one at +Z.
struct HexMetrics {
    float OuterRadius() const { return _outerRadius; }
    float InnerRadius() const { return _innerRadius; }
    const std::array<engine::Vector3, 6>& Corners() const { return _corners; }
    // Sets the inner radius (R x sqrt(3)/2) and the corners with it.
    void SetOuterRadius(float outerRadius);

private:
    float _outerRadius = 0.0f;
    float _innerRadius = 0.0f;
    std::array<engine::Vector3, 6> _corners{};
};

} // namespace Utils::Hex
