/*
 * Answers closest-point, distance and ray questions for spheres, capsules and boxes, without
 * keeping any state. The box functions expect points and directions in the box's own axes, with
 * its centre at the origin. The ray functions report the first entry from outside: a start inside
 * or on the shape is a miss, and `t` and `normal` are meaningful only when they return true.
 * RaySphere, and RayCapsule through it, need a direction of unit length.
 */
#include "engine/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine::shape_math {

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p, float& t) {
    const Vector3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // `t` is the fraction along the segment: for a = (0, 0, 0), b = (4, 0, 0) and p = (1, 3, 0) it
    // is 4 / 16 = 0.25. A segment of almost no length yields `a` rather than a division by zero.
    t = length2 > 1e-12f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

void ClosestBetweenSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& onFirst, Vector3& onSecond) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    constexpr float kTiny = 1e-12f;
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        onFirst = p1;
        onSecond = p2;
        return;
    }
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments have no single answer, so s starts at 0 and the steps below settle
            // t and, if needed, s again.
            s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The best t on the endless second line may lie past an end. It is then pinned to that
            // end and s is found again by projecting that end onto the first segment, since the
            // old s belonged to the unpinned t.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    onFirst = p1 + d1 * s;
    onSecond = p2 + d2 * t;
}

// Positive outside, negative inside. With half extents of 1, (3, 0, 0) gives 2, and (0.5, 0, 0)
// gives -0.5, the depth below the nearest face. One of the two terms is always zero.
float BoxSignedDistance(Vector3 local, Vector3 halfExtents) {
    const Vector3 q = glm::abs(local) - halfExtents;
    const float outside = glm::length(glm::max(q, Vector3(0.0f)));
    const float inside = std::min(std::max({q.x, q.y, q.z}), 0.0f);
    return outside + inside;
}

bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t, Vector3& normal) {
    const Vector3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    // Past this test the start is outside and the ray does not lead away, so the smaller root is
    // the entry. From the origin along +z to a unit ball at z = 10: b = -10, c = 99, t = 10 - 1 =
    // 9.
    if (c <= 0.0f || b > 0.0f) {
        return false;
    }
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return false;
    }
    t = std::max(0.0f, -b - std::sqrt(discriminant));
    const Vector3 out = origin + direction * t - center;
    const float length = glm::length(out);
    normal = length > 1e-12f ? out / length : -direction;
    return true;
}

bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 capA, Vector3 capB, float radius, float& t,
                Vector3& normal) {
    float along = 0.0f;
    const Vector3 nearest = ClosestOnSegment(capA, capB, origin, along);
    // The cap tests alone would not catch a start in the middle of the capsule, outside both end
    // spheres; they would report a far cap hit from within.
    if (glm::length(origin - nearest) <= radius) {
        return false;
    }
    float best = std::numeric_limits<float>::infinity();
    const Vector3 ab = capB - capA;
    const float length2 = glm::dot(ab, ab);
    if (length2 > 1e-12f) {
        // The side: a cylinder about the segment, cut to its length.
        const float length = std::sqrt(length2);
        const Vector3 u = ab / length;
        const Vector3 m = origin - capA;
        const float md = glm::dot(m, u);
        const float dd = glm::dot(direction, u);
        const Vector3 mp = m - u * md;
        const Vector3 dp = direction - u * dd;
        const float a = glm::dot(dp, dp);
        const float b = glm::dot(mp, dp);
        const float c = glm::dot(mp, mp) - radius * radius;
        // A ray along the axis never crosses the side, so only the caps can stop it.
        if (a > 1e-12f) {
            const float discriminant = b * b - a * c;
            if (discriminant >= 0.0f) {
                const float ti = (-b - std::sqrt(discriminant)) / a;
                const float s = md + ti * dd;
                // `s` is where the hit falls along the axis. Hits beyond either end lie on the
                // endless cylinder only and are left to the caps.
                if (ti >= 0.0f && s >= 0.0f && s <= length) {
                    best = ti;
                    const Vector3 out = mp + dp * ti;
                    const float outLength = glm::length(out);
                    normal = outLength > 1e-12f ? out / outLength : -direction;
                }
            }
        }
    }
    for (const Vector3& cap : {capA, capB}) {
        float ti = 0.0f;
        Vector3 ni{0.0f};
        if (RaySphere(origin, direction, cap, radius, ti, ni) && ti < best) {
            best = ti;
            normal = ni;
        }
    }
    if (best == std::numeric_limits<float>::infinity()) {
        return false;
    }
    t = best;
    return true;
}

bool RayBox(Vector3 origin, Vector3 direction, Vector3 halfExtents, float& t, Vector3& normal) {
    if (BoxSignedDistance(origin, halfExtents) <= 0.0f) {
        return false;
    }
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        const float h = halfExtents[axis];
        // A ray parallel to this pair of faces either misses for good or is not limited by them;
        // dividing by d would be meaningless.
        if (std::fabs(d) < 1e-12f) {
            if (o < -h || o > h) {
                return false;
            }
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        float sign = -1.0f;
        // A ray going down the axis meets the positive face first, so the normal flips. From x = 5
        // along -x with half extent 1, t1 = 6 and t2 = 4 swap, giving entry at 4 with normal +x.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t2);
        // The ray has left one pair of faces before entering another, so it passes the box by.
        if (enter > exit) {
            return false;
        }
    }
    // A negative entry means the box lies behind the start; no entry axis means the direction was
    // practically zero.
    if (enterAxis < 0 || enter < 0.0f) {
        return false;
    }
    t = enter;
    normal = Vector3(0.0f);
    normal[enterAxis] = enterSign;
    return true;
}

} // namespace engine::shape_math
