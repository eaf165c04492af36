#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"

namespace engine {

// How AddForce and AddTorque read their vector.
enum class ForceMode : uint8_t {
    Force = 0,          // continuous, divided by mass (inertia), over the step
    Impulse = 1,        // at once, divided by mass (inertia)
    VelocityChange = 2, // at once, mass ignored
    Acceleration = 5,   // continuous, mass ignored
};

// Continuous modes sweep the body's colliders along its motion in each step,
// so a fast body stops at the first solid collider in its path and enters
// the triggers it crosses; Discrete tests the end of the step only.
enum class CollisionDetectionMode : uint8_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

// The axes along which the physics world never moves a body: its velocity
// and its pushes out of contacts lose those components (a boat pressed by a
// wreck stays on the water). Its owner still may, through the transform.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
};

// A body that the physics world moves in its fixed step: velocity, gravity,
// drag, forces and torques, and contacts with the other colliders. It moves
// its own transform; the colliders on its object and its children (down to
// the next rigid body) make its shape. A kinematic body is moved only by its
// owner (MovePosition, MoveRotation or its transform) and pushes dynamic
// bodies without being pushed. Position and rotation are the transform's.
//
// Forces and impulses gather until the next step, as the engine the game was
// written for does: reading `velocity` right after an impulse still shows
// the old value.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) = default;
    ~Rigidbody() override;

    Vector3 position() const;
    // Moves the body (and its transform) at once, without a sweep.
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);

    Vector3 velocity() const { return _motion->velocity; }
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const { return _motion->angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity);
    // The step clamps the angular speed to this (radians per second, 7 by
    // default).
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float maxAngularVelocity);

    float mass() const { return _mass; }
    // Must be positive and finite; anything else is logged and ignored.
    void SetMass(float mass);
    // Each step scales the velocity by max(0, 1 - drag * dt), after gravity
    // and forces.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);

    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    // Off: its colliders take no part in contacts (queries still see them).
    bool detectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detectCollisions) { _detectCollisions = detectCollisions; }
    CollisionDetectionMode collisionDetectionMode() const { return _collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { _collisionDetectionMode = mode; }
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { _constraints = constraints; }
    // `v` without the components along the frozen axes.
    Vector3 Unconstrained(Vector3 v) const;

    // The diagonal inertia in the body's own axes. Worked out from its solid
    // colliders (a ball for a single sphere, else the box around them) unless
    // set; (1, 1, 1) without colliders. The centre of mass is the body's
    // position.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(Vector3 inertia);
    void ResetInertiaTensor();

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // In the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` (lowered by `upwardsModifier` for
    // the direction, so that the body is also thrown up), falling off
    // linearly to nothing at `explosionRadius` from the body's nearest
    // collider surface; a radius of 0 pushes at full strength at any
    // distance. Applied at the centre of mass, so it does not spin the body.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Kinematic: moves there during the next step, pushing what is in the
    // way. Dynamic: placed there at the start of the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // On an active object, and so simulated by the physics world.
    bool InSimulation() const { return _registration->world != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Runtime state: a copy made by Instantiate starts at rest.
    struct Motion {
        Vector3 velocity{0.0f};
        Vector3 angularVelocity{0.0f};
        // Gathered until the next step: continuous accelerations (Force is
        // already divided by mass), instant velocity changes, and torques
        // that still need the inertia.
        Vector3 acceleration{0.0f};
        Vector3 velocityChange{0.0f};
        Vector3 torque{0.0f};
        Vector3 torqueImpulse{0.0f};
        Vector3 angularAcceleration{0.0f};
        Vector3 angularVelocityChange{0.0f};
        Vector3 movePosition{0.0f};
        Quaternion moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool hasMovePosition = false;
        bool hasMoveRotation = false;
    };
    struct Registration {
        PhysicsWorld* world = nullptr;
        int slot = -1;
    };
    struct InertiaCache {
        uint64_t revision = 0;
        float mass = 0.0f;
        Vector3 value{1.0f};
    };

    void ClearPending();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _maxAngularVelocity = 7.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _detectCollisions = true;
    bool _hasInertiaTensor = false;
    CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _inertiaTensor{1.0f};
    Transient<Motion> _motion;
    Transient<Registration> _registration;
    mutable Transient<InertiaCache> _inertiaCache;
};

} // namespace engine
