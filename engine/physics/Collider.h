#pragma once

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/MathFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"

namespace engine {

// The base of the sphere, box and capsule colliders. A collider takes part
// in contacts and queries while it is enabled on an active object; its layer
// is its object's. Its shape follows the object's transform (position,
// rotation and scale) and belongs to the nearest rigid body on its object or
// its parents, or to no body (a static collider, which may still be moved by
// its transform). The world finds the components that hear its contacts
// through ITriggerHandler and ICollisionHandler.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other) = default;
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The rigid body it belongs to: the first live one on its object or up
    // its parents.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape, worked out from the transform
    // whether or not the collider takes part.
    Bounds bounds() const;
    // The point of the shape nearest to `position`; the position itself when
    // it lies inside.
    Vector3 ClosestPoint(Vector3 position) const;
    Vector3 ClosestPointOnBounds(Vector3 position) const;
    // A ray against this collider alone, whatever its layer or trigger flag;
    // nothing while the collider takes no part, or from inside it.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    // Enabled on an active object, and so known to the physics world.
    bool InSimulation() const { return _registration->world != nullptr; }
    // The shape as it stands in the world now.
    virtual WorldShape GetWorldShape() const = 0;

    // Grows whenever any collider's shape, trigger flag or participation
    // changes; rigid bodies recompute their automatic inertia from it.
    static uint64_t ShapeRevision();
    static void MarkShapeChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Registration {
        PhysicsWorld* world = nullptr;
        int slot = -1;
    };

    bool _isTrigger = false;
    Transient<Registration> _registration;
};

} // namespace engine
