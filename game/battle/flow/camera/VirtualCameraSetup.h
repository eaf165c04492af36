#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/SceneFwd.h"

namespace Game {

class VirtualCamera;

// The scene data of one virtual camera, as scene builders place it: one
// object named after the camera with its rig camera, body, aim and noise
// stages and the VirtualCamera over them, whose defaults come from these
// stages. The targets stay empty unless a follow target is given; the
// scene's owners set them.
struct VirtualCameraSetup {
    engine::Vector3 position{0.0f};
    engine::Vector3 followOffset{0.0f, 0.0f, -10.0f};
    engine::Vector3 positionDamping{1.0f, 1.0f, 1.0f};
    engine::Vector2 lookDamping{0.5f, 0.5f};
    float fieldOfView = 60.0f;
    // Whether the rig camera starts switched on; a scene starts with one.
    bool enabled = true;
    // A body that circles its target instead of keeping the offset in world axes.
    bool orbitalBody = false;
    // What the rig camera follows; none unless the scene's owners set one.
    engine::Transform* follow = nullptr;

    VirtualCamera* Create(std::string name, engine::Transform* parent = nullptr) const;
};

} // namespace Game
