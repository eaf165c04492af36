#pragma once

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

// What a ray or sphere cast hit. The pointers are valid while the hit
// objects live; keep a hit no longer than the frame it was cast in.
struct RaycastHit {
    // On the collider's surface.
    Vector3 point{0.0f};
    // The surface normal there (for a sphere cast: from the point towards
    // the ball's centre at impact).
    Vector3 normal{0.0f};
    // From the cast's origin along its direction.
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The rigid body the collider belongs to, if any.
    Rigidbody* rigidbody = nullptr;
    // The rigid body's transform when there is one, else the collider's.
    Transform* transform = nullptr;
};

} // namespace engine
