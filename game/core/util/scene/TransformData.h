#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/SceneFwd.h"

// A pose captured from a transform: world position and rotation, and the
// scale. Not the level system's record of the same name.
namespace Game::Util::Helpers {

struct TransformData {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.0f};

    TransformData() = default;
    // World position, world rotation and world (lossy) scale.
    explicit TransformData(const engine::Transform& transform);
    explicit TransformData(engine::Vector3 p) : position(p) {}
    TransformData(engine::Vector3 p, engine::Quaternion r) : position(p), rotation(r) {}
    TransformData(engine::Vector3 p, engine::Quaternion r, engine::Vector3 s) : position(p), rotation(r), scale(s) {}
};

} // namespace Game::Util::Helpers
