#pragma once

#include <cstdint>

// Forward declarations of engine/physics, for headers that only name its types.

namespace engine {

class BoxCollider;
class BroadPhase;
class CapsuleCollider;
class Collider;
struct Collision;
enum class CollisionDetectionMode : uint8_t;
struct ContactPoint;
class ContactTest;
enum class ForceMode : uint8_t;
class ICollisionHandler;
class ITriggerHandler;
class MeshCollider;
class Physics;
class PhysicsWorld;
enum class QueryTriggerInteraction : uint8_t;
struct RaycastHit;
class Rigidbody;
struct ShapeContact;
class SphereCollider;
struct WorldShape;

} // namespace engine
