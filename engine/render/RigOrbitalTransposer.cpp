/*
 * Turns the offset about world up: heading 90 takes (0, 0, -10) to (-10, 0, 0).
 */
#include "engine/render/RigOrbitalTransposer.h"

#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"

namespace engine {

Vector3 RigOrbitalTransposer::EffectiveOffset() const {
    return Rotations::AngleAxis(heading, Vectors::up) * followOffset;
}

} // namespace engine
