#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

// One point where two colliders touch.
struct ContactPoint {
    Vector3 point{0.0f};
    // Points away from the other collider, towards this one.
    Vector3 normal{0.0f};
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    // Negative while the two overlap.
    float separation = 0.0f;
};

// A contact as one of the two sides hears it: everything names the other
// side. Handed to the collision callbacks; valid for the step it was made
// in (the signals that carry it on are handled at once).
struct Collision {
    Collider* collider = nullptr;
    // The other side's rigid body, if it has one.
    Rigidbody* rigidbody = nullptr;
    // The rigid body's object and transform when there is one, else the
    // collider's.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The other side's velocity seen from this side, as the contact began.
    Vector3 relativeVelocity{0.0f};
    // The impulse the contact gave this side in the step (N s).
    Vector3 impulse{0.0f};
    // Empty on exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Out of range is logged and gives an empty contact.
    const ContactPoint& GetContact(int index) const;
};

} // namespace engine
