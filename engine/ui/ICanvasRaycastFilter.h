#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// A component that can refuse a pointer hit on the graphics on and below its
// object (masks clip hits to their rectangle; canvas groups let them through).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace engine
