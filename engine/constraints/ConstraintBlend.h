#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

// The local rotation of `t` that blends `rest` (local) towards the world
// rotation `aimed` by `weight`, the short way.
inline Quaternion BlendRotation(const Transform& t, Quaternion rest, Quaternion aimed, float weight) {
    const Transform* parent = t.parent();
    const Quaternion local = parent ? Rotations::Inverse(parent->rotation()) * aimed : aimed;
    return Rotations::Slerp(rest, local, weight);
}

} // namespace engine::detail
