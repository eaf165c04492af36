/*
 * Declares the static front through which game code reaches the physics of the running engine, so
 * callers need no pointer to a world. The queries share their trailing parameters: a reach, a bit
 * mask of layers and a rule for triggers, with defaults that give an unlimited reach and leave
 * triggers to the global setting. A collider has to pass both the layer and the trigger test to be
 * found. The settings change the one shared world, so they affect later calls from everywhere.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/math/MathFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// The running engine's physics world as the game calls it: global settings
// and queries. Without a running engine every call logs an error and finds
// nothing. See PhysicsWorld for what the queries see.
class Physics {
public:
    // A mask, not a layer number: 1 << 2 is 4, the bit of layer 2. An object on that layer is
    // skipped by casts that keep the default mask.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    // All 32 bits set, so layer 2 is included as well.
    static constexpr int AllLayers = ~0;

    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // The order of the two layers does not matter. Pass false for ignore to let them collide
    // again.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The direction may have any length above zero, as the world normalises it; maxDistance is in
    // world units, not in multiples of the direction.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Looks at all layers by default, layer 2 included, while the casts and CheckSphere leave that
    // layer out. A sphere that finds a collider here can therefore fail CheckSphere with the same
    // position and radius.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills the caller's buffer and returns how many it holds.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Runs one physics step by hand (tools, tests); the engine steps on its own.
    static void Simulate(float step);
};

} // namespace engine
