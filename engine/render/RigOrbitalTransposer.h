#pragma once

#include "engine/render/RigTransposer.h"

namespace engine {

// A body stage that circles its target: the follow offset turned by
// `heading` degrees about world up (clockwise seen from above), so one
// offset of height and depth serves every side of the target.
class RigOrbitalTransposer : public RigTransposer {
public:
    float heading = 0.0f;

    Vector3 EffectiveOffset() const override;
};

} // namespace engine
