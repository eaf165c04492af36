/*
 * Holds a rigid body's state, screens what callers put into it and gathers forces and moves for
 * later. The pose itself lives on the Transform, while velocities and pending requests share one
 * motion record. AddForce, AddTorque and the Move methods just write to that record; nothing here
 * integrates it. A rejected value is logged and leaves the old one in place. Enabling registers
 * the body with the PhysicsWorld, and disabling or destroying it takes it off again. Unless one is
 * set by hand, the inertia tensor is derived from the body's colliders and cached.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {

// Returns a copy of v with the frozen position axes set to zero; the body is not changed. Each
// axis has its own bit, so they combine: with X and Z frozen, (1, 2, 3) becomes (0, 2, 0).
Vector3 Rigidbody::Unconstrained(Vector3 v) const {
    const auto frozen = [this](RigidbodyConstraints axis) {
        return (static_cast<uint8_t>(_constraints) & static_cast<uint8_t>(axis)) != 0;
    };
    if (frozen(RigidbodyConstraints::FreezePositionX)) {
        v.x = 0.0f;
    }
    if (frozen(RigidbodyConstraints::FreezePositionY)) {
        v.y = 0.0f;
    }
    if (frozen(RigidbodyConstraints::FreezePositionZ)) {
        v.z = 0.0f;
    }
    return v;
}
namespace {

bool AllFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool AllFinite(Quaternion q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }

std::string Text(Vector3 v) {
    // Appended piece by piece: g++ 12 warns falsely about "(" + string.
    std::string text = "(";
    text += std::to_string(v.x);
    text += ", ";
    text += std::to_string(v.y);
    text += ", ";
    text += std::to_string(v.z);
    text += ")";
    return text;
}

// Bad numbers would poison every later step of the body, so they stop here.
bool CheckVector(const Rigidbody& body, const char* what, Vector3 v) {
    if (AllFinite(v)) {
        return true;
    }
    kit::Log::Error(std::string("Rigidbody on '") + body.name() + "': " + what + " " + Text(v) +
                    " is not a finite vector; ignored");
    return false;
}

// The finite test comes first, so NaN and infinity are refused whichever limit applies. The flag
// decides about zero: mass needs more than zero because forces are divided by it, while drag may
// be zero.
bool CheckAmount(const Rigidbody& body, const char* what, float value, bool positive) {
    if (std::isfinite(value) && (positive ? value > 0.0f : value >= 0.0f)) {
        return true;
    }
    kit::Log::Error(std::string("Rigidbody on '") + body.name() + "': " + what + " " + std::to_string(value) +
                    (positive ? " must be positive" : " must not be negative") + "; ignored");
    return false;
}

// The colliders whose shape this body carries.
std::vector<const Collider*> OwnColliders(const Rigidbody& body) {
    std::vector<const Collider*> own;
    for (Collider* c : body.gameObject()->GetComponentsInChildren<Collider>(false)) {
        // A collider further down the hierarchy may belong to another body, so the owner is
        // compared. Triggers add no shape.
        if (c->InSimulation() && !c->isTrigger() && c->attachedRigidbody() == &body) {
            own.push_back(c);
        }
    }
    return own;
}

} // namespace

Rigidbody::~Rigidbody() {
    // A body that is still registered must leave the world's list before it is gone, or the world
    // would keep a dangling pointer. A null world means there is no list to leave.
    if (_registration->world) {
        _registration->world->Unregister(this);
    }
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::SetPosition(Vector3 position) {
    if (CheckVector(*this, "position", position)) {
        transform()->SetPosition(position);
    }
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetRotation(Quaternion rotation) {
    if (AllFinite(rotation)) {
        // Any finite length is accepted and scaled to one; glm turns a zero quaternion into the
        // identity.
        transform()->SetRotation(glm::normalize(rotation));
    } else {
        kit::Log::Error("Rigidbody on '" + name() + "': rotation is not finite; ignored");
    }
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (CheckVector(*this, "velocity", velocity)) {
        // Replaces the velocity at once, unlike AddForce, and does so for a kinematic body too.
        _motion->velocity = velocity;
    }
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (CheckVector(*this, "angular velocity", angularVelocity)) {
        _motion->angularVelocity = angularVelocity;
    }
}

void Rigidbody::SetMaxAngularVelocity(float maxAngularVelocity) {
    if (CheckAmount(*this, "maximum angular velocity", maxAngularVelocity, false)) {
        _maxAngularVelocity = maxAngularVelocity;
    }
}

void Rigidbody::SetMass(float mass) {
    if (CheckAmount(*this, "mass", mass, true)) {
        // Forces already gathered were divided by the mass at the time of their call and do not
        // change. The cached inertia notices the new mass by itself.
        _mass = mass;
    }
}

void Rigidbody::SetDrag(float drag) {
    if (CheckAmount(*this, "drag", drag, false)) {
        _drag = drag;
    }
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (CheckAmount(*this, "angular drag", angularDrag, false)) {
        _angularDrag = angularDrag;
    }
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Setting the same value again must not throw away forces gathered so far.
    if (_isKinematic == isKinematic) {
        return;
    }
    _isKinematic = isKinematic;
    // What was gathered for a dynamic body means nothing to a kinematic one,
    // and a pending kinematic move must not teleport a body that just
    // became dynamic.
    ClearPending();
}

Vector3 Rigidbody::inertiaTensor() const {
    if (_hasInertiaTensor) {
        return _inertiaTensor;
    }
    InertiaCache& cache = _inertiaCache.get();
    // The revision is shared by all colliders, so a shape change on any of them makes this body
    // compute again; that costs time but never leaves an old shape in use. The mass is compared
    // because it scales the result.
    if (cache.revision == Collider::ShapeRevision() && cache.mass == _mass) {
        return cache.value;
    }
    cache.revision = Collider::ShapeRevision();
    cache.mass = _mass;
    const std::vector<const Collider*> own = OwnColliders(*this);
    if (own.empty()) {
        // Without colliders the inertia is 1 on each axis, whatever the mass.
        cache.value = Vector3(1.0f);
        return cache.value;
    }
    const WorldShape first = own.front()->GetWorldShape();
    if (own.size() == 1 && first.kind == WorldShape::Kind::Sphere) {
        // A solid sphere, 2/5 m r²: mass 10 and radius 0.5 give 0.4 * 10 * 0.25 = 1 on each axis.
        cache.value = Vector3(0.4f * _mass * first.radius * first.radius);
        return cache.value;
    }
    // The box around every collider, in the body's own axes.
    const Vector3 origin = position();
    const Quaternion inverse = glm::inverse(rotation());
    // The bounds start inside out, so the first point added sets both.
    Vector3 lo(std::numeric_limits<float>::infinity());
    Vector3 hi(-std::numeric_limits<float>::infinity());
    auto add = [&](Vector3 world) {
        const Vector3 local = inverse * (world - origin);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    };
    for (const Collider* c : own) {
        const WorldShape s = c->GetWorldShape();
        switch (s.kind) {
        case WorldShape::Kind::Sphere:
        case WorldShape::Kind::Capsule:
            for (const Vector3& cap : {s.CapA(), s.CapB()}) {
                const Vector3 local = inverse * (cap - origin);
                // The radius is applied after turning into the body's axes, which is right because
                // a ball reaches equally far in every direction.
                lo = glm::min(lo, local - Vector3(s.radius));
                hi = glm::max(hi, local + Vector3(s.radius));
            }
            break;
        case WorldShape::Kind::Box:
            for (int k = 0; k < 8; ++k) {
                // The three low bits of k pick the signs, so 0 to 7 visit each corner once: k = 5
                // is +x, -y, +z.
                const Vector3 local{(k & 1) ? s.halfExtents.x : -s.halfExtents.x,
                                    (k & 2) ? s.halfExtents.y : -s.halfExtents.y,
                                    (k & 4) ? s.halfExtents.z : -s.halfExtents.z};
                add(s.FromLocal(local));
            }
            break;
        }
    }
    const Vector3 size = hi - lo;
    // The solid box formula, where each axis uses the two sizes across it. A 2 x 2 x 2 box of mass
    // 12 has k = 1 and gets 4 + 4 = 8 on each axis.
    const float k = _mass / 12.0f;
    cache.value = Vector3(k * (size.y * size.y + size.z * size.z), k * (size.x * size.x + size.z * size.z),
                          k * (size.x * size.x + size.y * size.y));
    // A flat or empty box would make the body spin without limit.
    cache.value = glm::max(cache.value, Vector3(1e-6f));
    return cache.value;
}

void Rigidbody::SetInertiaTensor(Vector3 inertia) {
    // NaN would pass the comparisons with zero, so the finite test is needed as well.
    if (!AllFinite(inertia) || inertia.x <= 0.0f || inertia.y <= 0.0f || inertia.z <= 0.0f) {
        kit::Log::Error("Rigidbody on '" + name() + "': inertia tensor " + Text(inertia) +
                        " must be positive on every axis; ignored");
        return;
    }
    // From now on this value wins over the colliders, and later mass or shape changes do not touch
    // it until ResetInertiaTensor.
    _inertiaTensor = inertia;
    _hasInertiaTensor = true;
}

void Rigidbody::ResetInertiaTensor() {
    _hasInertiaTensor = false;
    _inertiaCache.get() = InertiaCache{};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // The vector is checked first, so a bad force is logged even on a kinematic body; a good one
    // is dropped there silently.
    if (!CheckVector(*this, "force", force) || _isKinematic) {
        return;
    }
    Motion& m = _motion.get();
    switch (mode) {
    case ForceMode::Force:
        // Calls add up. A force of 10 on mass 2 adds 5 to the acceleration here; as an Impulse it
        // adds the same 5 to the velocity change instead. The other two modes leave the mass out.
        m.acceleration += force / _mass;
        break;
    case ForceMode::Acceleration:
        m.acceleration += force;
        break;
    case ForceMode::Impulse:
        m.velocityChange += force / _mass;
        break;
    case ForceMode::VelocityChange:
        m.velocityChange += force;
        break;
    }
}

// Turned from the body's axes into world axes with the rotation at the time of the call, so
// turning the body later does not redirect the force.
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!CheckVector(*this, "torque", torque) || _isKinematic) {
        return;
    }
    Motion& m = _motion.get();
    switch (mode) {
    case ForceMode::Force:
        // Unlike a force, a torque is stored undivided and kept apart from the modes that ignore
        // inertia, so the inertia tensor is still to be applied to it.
        m.torque += torque;
        break;
    case ForceMode::Acceleration:
        m.angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        m.torqueImpulse += torque;
        break;
    case ForceMode::VelocityChange:
        m.angularVelocityChange += torque;
        break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(upwardsModifier)) {
        kit::Log::Error("Rigidbody on '" + name() + "': explosion force and upwards modifier must be finite; ignored");
        return;
    }
    if (!CheckVector(*this, "explosion position", explosionPosition) ||
        !CheckAmount(*this, "explosion radius", explosionRadius, false)) {
        return;
    }
    const Vector3 center = position();
    // Starts from the body's position, so a body without colliders still has a distance; a nearer
    // collider surface then replaces it.
    float nearestDistance = glm::length(center - explosionPosition);
    for (const Collider* c : OwnColliders(*this)) {
        const float d = glm::length(c->ClosestPoint(explosionPosition) - explosionPosition);
        if (d < nearestDistance) {
            nearestDistance = d;
        }
    }
    // Radius zero means no limit: the range test is skipped and the force keeps its full strength.
    if (explosionRadius > 0.0f && nearestDistance > explosionRadius) {
        return;
    }
    // Falls off linearly to zero at the rim: radius 10 with the nearest surface at 4 gives 0.6, so
    // a force of 100 pushes with 60.
    const float falloff = explosionRadius > 0.0f ? 1.0f - nearestDistance / explosionRadius : 1.0f;
    // Lowering the source tilts the push upwards but leaves range and falloff alone. With a
    // modifier of 1, a body one unit to the side at equal height is pushed up at 45 degrees.
    const Vector3 from = explosionPosition - Vector3(0.0f, upwardsModifier, 0.0f);
    const Vector3 away = center - from;
    const float length = glm::length(away);
    // A body right at the source has no direction to flee in, and dividing by that length would
    // give NaN, so it goes straight up.
    const Vector3 direction = length > 1e-6f ? away / length : Vector3(0.0f, 1.0f, 0.0f);
    // Kinematic bodies are filtered out and mass is handled there. The push acts on the body as a
    // whole and adds no torque.
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (CheckVector(*this, "move position", position)) {
        // Targets replace each other instead of adding up: the last call before the move counts.
        // The flag is needed because the origin is a valid target too.
        _motion->movePosition = position;
        _motion->hasMovePosition = true;
    }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!AllFinite(rotation)) {
        kit::Log::Error("Rigidbody on '" + name() + "': move rotation is not finite; ignored");
        return;
    }
    _motion->moveRotation = glm::normalize(rotation);
    _motion->hasMoveRotation = true;
}

void Rigidbody::ClearPending() {
    Motion& m = _motion.get();
    // Velocity and angular velocity are left alone; just the gathered requests go.
    m.acceleration = m.velocityChange = m.torque = m.torqueImpulse = Vector3(0.0f);
    m.angularAcceleration = m.angularVelocityChange = Vector3(0.0f);
    m.hasMovePosition = m.hasMoveRotation = false;
}

void Rigidbody::OnEnable() {
    gameObject()->engine().Service<PhysicsWorld>().Register(this);
    // Which body a collider belongs to can change when a body comes or goes, so cached inertia
    // must be worked out again, for other bodies as well.
    Collider::MarkShapeChanged();
}

void Rigidbody::OnDisable() {
    if (_registration->world) {
        _registration->world->Unregister(this);
    }
    Collider::MarkShapeChanged();
}

} // namespace engine
