/*
 * Passes every call to engine::Curves with its arguments unchanged. Nothing is clamped or checked
 * here, so a t outside [0, 1] is left to the engine function: CubicBezier at t = 1.5 gives p3, as
 * at t = 1.
 */
#include "game/core/util/splines/SplineUtils.h"

#include "engine/math/Curves.h"

namespace Game::Core {

using engine::Curves;
using engine::Vector3;

Vector3 SplineUtils::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Curves::CatmullRom(p0, p1, p2, p3, t);
}

Vector3 SplineUtils::CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Curves::CubicBezier(p0, p1, p2, p3, t);
}

Vector3 SplineUtils::CubicBezierDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Curves::CubicBezierDerivative(p0, p1, p2, p3, t);
}

Vector3 SplineUtils::CubicBezierSecondDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Curves::CubicBezierSecondDerivative(p0, p1, p2, p3, t);
}

} // namespace Game::Core
