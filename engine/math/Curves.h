#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// The curve formulas every path in the game is made of, in single precision:
// the path tweens (CatmullRomPath) and the game's own splines use these and
// no copy of their own.
class Curves {
public:
    // The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1), with p0
    // and p3 shaping the tangents:
    //   0.5 (2 p1 + (p2 - p0) t + (2 p0 - 5 p1 + 4 p2 - p3) t^2 + (3 p1 - p0 - 3 p2 + p3) t^3).
    // t is not clamped.
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    // Its derivative with respect to t.
    static Vector3 CatmullRomDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    // The cubic Bezier point, t clamped to [0, 1]: u^3 p0 + 3 u^2 t p1 + 3 u t^2 p2 + t^3 p3 (u = 1 - t).
    static Vector3 CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    // t clamped: 3 u^2 (p1 - p0) + 6 u t (p2 - p1) + 3 t^2 (p3 - p2).
    static Vector3 CubicBezierDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    // t clamped: 6 u (p2 - 2 p1 + p0) + 6 t (p3 - 2 p2 + p1).
    static Vector3 CubicBezierSecondDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
};

} // namespace engine
