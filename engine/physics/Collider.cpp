/*
 * Holds what all collider shapes share: entering and leaving the physics world, finding the owning
 * body, and answering queries. Queries ask the derived class for its world shape on each call, so
 * they follow the transform without a cache to refresh.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// One count for all colliders, so a change to any of them shows to whoever compares revisions.
uint64_t g_shapeRevision = 1;
} // namespace

// A collider destroyed while registered must leave the world, which would otherwise keep a
// dangling pointer.
Collider::~Collider() {
    if (_registration->world) {
        _registration->world->Unregister(this);
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger != isTrigger) {
        _isTrigger = isTrigger;
        MarkShapeChanged();
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            // Bodies outside the simulation are passed over, and the search goes on up the
            // parents.
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->InSimulation()) {
                return body;
            }
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const { return GetWorldShape().GetBounds(); }

Vector3 Collider::ClosestPoint(Vector3 position) const { return GetWorldShape().ClosestPoint(position); }

Vector3 Collider::ClosestPointOnBounds(Vector3 position) const { return bounds().ClosestPoint(position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    if (!InSimulation() || ray.direction == Vector3(0.0f)) {
        return false;
    }
    float distance = 0.0f;
    Vector3 normal{0.0f};
    if (!GetWorldShape().Raycast(ray.origin, ray.direction, maxDistance, distance, normal)) {
        return false;
    }
    // hitInfo is written only from here on, so a miss leaves the caller's values alone.
    hitInfo.point = ray.GetPoint(distance);
    hitInfo.normal = normal;
    hitInfo.distance = distance;
    hitInfo.collider = const_cast<Collider*>(this);
    hitInfo.rigidbody = attachedRigidbody();
    // With a body on a parent, the hit names the body's transform, not the collider's own.
    hitInfo.transform = hitInfo.rigidbody ? hitInfo.rigidbody->transform() : transform();
    return true;
}

uint64_t Collider::ShapeRevision() { return g_shapeRevision; }

void Collider::MarkShapeChanged() { ++g_shapeRevision; }

void Collider::OnEnable() {
    gameObject()->engine().Service<PhysicsWorld>().Register(this);
    MarkShapeChanged();
}

void Collider::OnDisable() {
    if (_registration->world) {
        _registration->world->Unregister(this);
    }
    MarkShapeChanged();
}

} // namespace engine
