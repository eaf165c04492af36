#pragma once

#include "engine/math/MathTypes.h"

namespace Game::Core {

// The game's names for the engine's curve formulas (engine::Curves), which the
// path tweens use too: one set of formulas for every curve in the game.
class SplineUtils {
public:
    // The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1); t is not clamped.
    static engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                      float t);
    // The cubic Bezier point, t clamped to [0, 1].
    static engine::Vector3 CubicBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                       float t);
    static engine::Vector3 CubicBezierDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                 engine::Vector3 p3, float t);
    static engine::Vector3 CubicBezierSecondDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                       engine::Vector3 p3, float t);
};

} // namespace Game::Core
