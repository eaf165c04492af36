/*
 * Forwards the static physics calls to the world of the running engine. Each call looks the world
 * up afresh through PhysicsWorld::Current and keeps no pointer, so it follows whichever engine is
 * current. Current logs when there is none, and the code here then falls back to a neutral answer.
 * The overloads that take a Ray unpack it and call the overload with origin and direction, so the
 * lookup and fallback sit in one place per query.
 */
#include "engine/physics/Physics.h"

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Zero without a world, which a caller cannot tell from gravity that was set to zero.
Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : Vector3(0.0f);
}

// Without a world the value is dropped, not kept for an engine that starts later.
void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->SetGravity(gravity);
    }
}

// True without a world, unlike the other yes-or-no calls here, which fall back to false.
bool Physics::queriesHitTriggers() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->queriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->SetQueriesHitTriggers(hit);
    }
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->IgnoreLayerCollision(layer1, layer2, ignore);
    }
}

// False also covers layers outside 0 to 31, which the world logs.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->GetIgnoreLayerCollision(layer1, layer2);
}

// The null hit pointer tells the world that the caller wants the yes or no alone, so no hit
// details are filled in.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

// On a miss hitInfo keeps what it held before, because the world writes it after a hit is found;
// read it when the result is true.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, &hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->SphereCast(origin, radius, direction, &hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapSphere(position, radius, layerMask, triggers) : std::vector<Collider*>{};
}

// Zero without a world, with the buffer untouched. Entries past the returned count are not written
// either, so the caller must not read them.
int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapSphereNonAlloc(position, radius, results, layerMask, triggers) : 0;
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->CheckSphere(position, radius, layerMask, triggers);
}

// Does nothing but log when called from a physics callback, because the world refuses a step
// inside a step.
void Physics::Simulate(float step) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Simulate(step);
    }
}

} // namespace engine
