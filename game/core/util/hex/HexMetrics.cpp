/*
 * Derives the inner radius and all six corners from the outer radius in one call, so they cannot
 * disagree; 2 gives 1.7320508 and side corners at z = 1 and -1.
 */
#include "game/core/util/hex/HexMetrics.h"

namespace Utils::Hex {

void HexMetrics::SetOuterRadius(float outerRadius) {
    const float r = outerRadius * 0.8660254f;
    const float half = outerRadius * 0.5f;
    _outerRadius = outerRadius;
    _innerRadius = r;
    _corners = {engine::Vector3(0.0f, 0.0f, outerRadius), engine::Vector3(r, 0.0f, half),
                engine::Vector3(r, 0.0f, -half),          engine::Vector3(0.0f, 0.0f, -outerRadius),
                engine::Vector3(-r, 0.0f, -half),         engine::Vector3(-r, 0.0f, half)};
}

} // namespace Utils::Hex
