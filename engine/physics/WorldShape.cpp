/*
 * Answers geometric questions about one placed sphere, capsule or box by switching on its kind.
 * The factories fill only the fields their kind uses; the others keep their defaults. Box queries
 * move the point or ray into the box's own frame, where the box is axis-aligned, and turn
 * positions and normals back afterwards. Contains rests on SignedDistance, both casts use these to
 * turn away starts that already touch, and SphereCast gets its contact point from ClosestPoint.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ShapeMath.h"

namespace engine {

using shape_math::ClosestOnSegment;

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Capsule(Vector3 capA, Vector3 capB, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.center = (capA + capB) * 0.5f;
    s.halfAxis = (capB - capA) * 0.5f;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfExtents = halfExtents;
    // Normalized first, since ToLocal undoes the rotation with dot products alone, which holds
    // only for perpendicular unit axes. Column i is the world direction of the box's own axis i.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    s.axes[0] = m[0];
    s.axes[1] = m[1];
    s.axes[2] = m[2];
    return s;
}

Vector3 WorldShape::ToLocal(Vector3 point) const {
    const Vector3 d = point - center;
    return {glm::dot(d, axes[0]), glm::dot(d, axes[1]), glm::dot(d, axes[2])};
}

Vector3 WorldShape::FromLocal(Vector3 local) const {
    return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
}

Bounds WorldShape::GetBounds() const {
    Bounds b;
    switch (kind) {
    case Kind::Sphere:
        b.center = center;
        b.extents = Vector3(radius);
        break;
    case Kind::Capsule:
        b.center = center;
        b.extents = glm::abs(halfAxis) + Vector3(radius);
        break;
    case Kind::Box:
        b.center = center;
        // Each axis adds its full reach whichever way it points: half extents of 1 turned 45
        // degrees about y reach 0.7071 + 0.7071 = 1.41421 along x and z.
        b.extents = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                    glm::abs(axes[2]) * halfExtents.z;
        break;
    }
    return b;
}

Vector3 WorldShape::ClosestPoint(Vector3 point) const {
    switch (kind) {
    case Kind::Sphere:
    case Kind::Capsule: {
        float t = 0.0f;
        const Vector3 core = kind == Kind::Sphere ? center : ClosestOnSegment(CapA(), CapB(), point, t);
        const Vector3 d = point - core;
        const float distance = glm::length(d);
        // Besides leaving inner points alone, this keeps the division below from meeting zero:
        // past it the distance is greater than a radius of zero or more.
        if (distance <= radius) {
            return point;
        }
        return core + d * (radius / distance);
    }
    case Kind::Box: {
        const Vector3 local = ToLocal(point);
        const Vector3 clamped = glm::clamp(local, -halfExtents, halfExtents);
        // Handing back the caller's own point avoids the rounding of a trip through the box's
        // frame.
        if (clamped == local) {
            return point;
        }
        return FromLocal(clamped);
    }
    }
    return point;
}

bool WorldShape::Contains(Vector3 point) const { return SignedDistance(point) <= 0.0f; }

float WorldShape::SignedDistance(Vector3 point) const {
    switch (kind) {
    case Kind::Sphere:
        return glm::length(point - center) - radius;
    case Kind::Capsule: {
        float t = 0.0f;
        return glm::length(point - ClosestOnSegment(CapA(), CapB(), point, t)) - radius;
    }
    case Kind::Box:
        return shape_math::BoxSignedDistance(ToLocal(point), halfExtents);
    }
    return 0.0f;
}

bool WorldShape::Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                         Vector3& normal) const {
    // The negated comparison also refuses a NaN distance. A start exactly on the surface counts as
    // inside, because Contains includes zero.
    if (!(maxDistance >= 0.0f) || Contains(origin)) {
        return false;
    }
    float t = 0.0f;
    bool hit = false;
    switch (kind) {
    case Kind::Sphere:
        hit = shape_math::RaySphere(origin, direction, center, radius, t, normal);
        break;
    case Kind::Capsule:
        hit = shape_math::RayCapsule(origin, direction, CapA(), CapB(), radius, t, normal);
        break;
    case Kind::Box: {
        Vector3 localNormal{0.0f};
        const Vector3 localOrigin = ToLocal(origin);
        // A direction is only turned, not shifted by the centre as ToLocal would do. Its length
        // stays the same, so t is a world distance too.
        const Vector3 localDirection{glm::dot(direction, axes[0]), glm::dot(direction, axes[1]),
                                     glm::dot(direction, axes[2])};
        hit = shape_math::RayBox(localOrigin, localDirection, halfExtents, t, localNormal);
        normal = axes[0] * localNormal.x + axes[1] * localNormal.y + axes[2] * localNormal.z;
        break;
    }
    }
    if (!hit || t > maxDistance) {
        return false;
    }
    distance = t;
    return true;
}

bool WorldShape::SphereCast(Vector3 origin, float ballRadius, Vector3 direction, float maxDistance,
                            float& distance, Vector3& point, Vector3& normal) const {
    // Past this test the ball's centre lies outside the grown shape, which the shape_math rays
    // require of their start.
    if (!(maxDistance >= 0.0f) || SignedDistance(origin) <= ballRadius) {
        return false;
    }
    // The ball touches the shape exactly when its centre enters the shape
    // grown by the ball's radius, so the cast is a ray against that.
    float t = std::numeric_limits<float>::infinity();
    Vector3 unused{0.0f};
    bool hit = false;
    switch (kind) {
    case Kind::Sphere:
        hit = shape_math::RaySphere(origin, direction, center, radius + ballRadius, t, unused);
        break;
    case Kind::Capsule:
        hit = shape_math::RayCapsule(origin, direction, CapA(), CapB(), radius + ballRadius, t, unused);
        break;
    case Kind::Box: {
        // A box grown by a ball is three boxes grown along one axis each and
        // a capsule round each of the twelve edges.
        const Vector3 o = ToLocal(origin);
        const Vector3 d{glm::dot(direction, axes[0]), glm::dot(direction, axes[1]), glm::dot(direction, axes[2])};
        const Vector3 h = halfExtents;
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 grown = h;
            grown[axis] += ballRadius;
            float ti = 0.0f;
            if (shape_math::RayBox(o, d, grown, ti, unused) && ti < t) {
                t = ti;
                hit = true;
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            // u and v are the two axes across the edge, and the two bits of corner pick their
            // signs. A ball of radius 1 whose centre passes 0.5 outside an edge 8 ahead enters a
            // grown box at 8 but the edge's capsule at 8 - 0.86603, so both sets must be tried and
            // the smallest t kept.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            for (int corner = 0; corner < 4; ++corner) {
                Vector3 a{0.0f};
                a[u] = (corner & 1) ? h[u] : -h[u];
                a[v] = (corner & 2) ? h[v] : -h[v];
                Vector3 b = a;
                a[axis] = -h[axis];
                b[axis] = h[axis];
                float ti = 0.0f;
                if (shape_math::RayCapsule(o, d, a, b, ballRadius, ti, unused) && ti < t) {
                    t = ti;
                    hit = true;
                }
            }
        }
        break;
    }
    }
    if (!hit || t > maxDistance) {
        return false;
    }
    const Vector3 ballCenter = origin + direction * t;
    // The contact is worked out from where the ball stopped, so the three kinds share this step
    // and the rays' own normals are not needed.
    point = ClosestPoint(ballCenter);
    const Vector3 out = ballCenter - point;
    const float length = glm::length(out);
    // A ball of almost no radius stops with its centre on the surface, where the difference gives
    // no usable direction.
    normal = length > 1e-6f ? out / length : -direction;
    distance = t;
    return true;
}

// Appends to `out` without clearing it.
void WorldShape::GetProbes(std::vector<Probe>& out) const {
    constexpr int kMaxProbes = 64;
    switch (kind) {
    case Kind::Sphere:
        out.push_back({center, radius});
        return;
    case Kind::Capsule: {
        const float length = glm::length(halfAxis) * 2.0f;
        // Neighbours sit at most one radius apart until the cap: length 6 and radius 1 give 7
        // balls. A capsule of no length gets a single ball, placed at t = 0.5 so that nothing is
        // divided by count - 1 = 0.
        int count = radius > 1e-6f ? static_cast<int>(std::ceil(length / radius)) + 1 : 2;
        count = std::clamp(count, 1, kMaxProbes);
        for (int i = 0; i < count; ++i) {
            const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
            out.push_back({CapA() + (CapB() - CapA()) * t, radius});
        }
        return;
    }
    case Kind::Box: {
        const float r = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
        int counts[3] = {1, 1, 1};
        float inner[3] = {0.0f, 0.0f, 0.0f};
        for (int axis = 0; axis < 3; ++axis) {
            // How far a ball of radius r can move from the middle without sticking out. Half
            // extents (0.25, 0.25, 5) leave (0, 0, 4.75), hence ceil(9.5 / 0.25) + 1 = 39 balls
            // along z.
            inner[axis] = halfExtents[axis] - r;
            if (inner[axis] > 1e-6f && r > 1e-6f) {
                counts[axis] = static_cast<int>(std::ceil(2.0f * inner[axis] / r)) + 1;
            } else if (inner[axis] > 1e-6f) {
                counts[axis] = 2;
            }
        }
        // A long thin plate would need thousands of balls; past the cap the
        // balls spread out, which can only miss a graze.
        while (counts[0] * counts[1] * counts[2] > kMaxProbes) {
            // Halving the largest count keeps the counts close to each other: 40 x 40 x 1 comes
            // down step by step to 5 x 10 x 1, which is 50 balls.
            int largest = 0;
            for (int axis = 1; axis < 3; ++axis) {
                if (counts[axis] > counts[largest]) {
                    largest = axis;
                }
            }
            counts[largest] = std::max(2, counts[largest] / 2);
            if (counts[0] * counts[1] * counts[2] > kMaxProbes && counts[largest] == 2) {
                break;
            }
        }
        for (int i = 0; i < counts[0]; ++i) {
            for (int j = 0; j < counts[1]; ++j) {
                for (int k = 0; k < counts[2]; ++k) {
                    const int index[3] = {i, j, k};
                    Vector3 local{0.0f};
                    for (int axis = 0; axis < 3; ++axis) {
                        // A lone ball stays in the middle of its axis; otherwise the first and
                        // last land on -inner and +inner.
                        if (counts[axis] > 1) {
                            const float t = static_cast<float>(index[axis]) / static_cast<float>(counts[axis] - 1);
                            local[axis] = -inner[axis] + 2.0f * inner[axis] * t;
                        }
                    }
                    out.push_back({FromLocal(local), r});
                }
            }
        }
        return;
    }
    }
}

} // namespace engine
