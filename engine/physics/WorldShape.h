#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"

namespace engine {

// A collider's shape placed in the world, with scale and the parents' poses
// already applied: what contact tests, casts and queries work on. Worked out
// from the transforms when needed, never stored on the collider.
struct WorldShape {
    enum class Kind : uint8_t { Sphere, Capsule, Box };

    // One ball of a moving shape's stand-in for swept tests.
    struct Probe {
        Vector3 center{0.0f};
        float radius = 0.0f;
    };

    Kind kind = Kind::Sphere;
    // Sphere centre, capsule mid point, box centre.
    Vector3 center{0.0f};
    // Sphere and capsule radius.
    float radius = 0.0f;
    // Capsule: from the mid point to one cap centre (the other is -halfAxis).
    Vector3 halfAxis{0.0f};
    // Box: half size along its own axes, and those axes in world space.
    Vector3 halfExtents{0.0f};
    Vector3 axes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

    static WorldShape Sphere(Vector3 center, float radius);
    // A capsule between the two cap centres.
    static WorldShape Capsule(Vector3 capA, Vector3 capB, float radius);
    static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);

    Vector3 CapA() const { return center - halfAxis; }
    Vector3 CapB() const { return center + halfAxis; }

    Bounds GetBounds() const;
    void Translate(Vector3 offset) { center += offset; }

    // The point of the shape nearest to `point`: the point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    bool Contains(Vector3 point) const;
    // Negative inside (depth below the surface), positive outside.
    float SignedDistance(Vector3 point) const;

    // The first point where the half-line origin + t * direction (a unit
    // vector) enters the shape, 0 <= t <= maxDistance. A ray that starts
    // inside hits nothing, as the engine the game was written for behaves.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance, Vector3& normal) const;
    // A ball of `ballRadius` moving from `origin` along `direction`: where it
    // first touches the shape. `point` lies on the shape's surface, `normal`
    // points from it to the ball's centre. A ball that already touches the
    // shape at the start hits nothing.
    bool SphereCast(Vector3 origin, float ballRadius, Vector3 direction, float maxDistance, float& distance,
                    Vector3& point, Vector3& normal) const;

    // Balls that lie inside the shape and cover it well enough that none of
    // them can pass through a wall as thick as the smallest of them unseen.
    void GetProbes(std::vector<Probe>& out) const;

    Vector3 ToLocal(Vector3 point) const;
    Vector3 FromLocal(Vector3 local) const;
};

} // namespace engine
