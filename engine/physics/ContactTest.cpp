/*
 * Decides whether two world shapes touch and describes the contact by normal, depth and point.
 * Test orders the pair by kind so that one routine serves both orders, then reduces round shapes
 * to balls at their nearest points; two boxes go through separating axes instead. The normal
 * points from the second shape towards the first, and a swapped call flips it back. `out` is
 * written only when the answer is true.
 */
#include "engine/physics/ContactTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/physics/ShapeMath.h"
#include "engine/physics/WorldShape.h"

namespace engine {
namespace {

using Kind = WorldShape::Kind;

bool Balls(Vector3 ca, float ra, Vector3 cb, float rb, float margin, ShapeContact& out) {
    const Vector3 d = ca - cb;
    const float distance = glm::length(d);
    if (distance > ra + rb + margin) {
        return false;
    }
    // Centres that coincide give no direction, so up stands in and the division by zero is
    // avoided.
    out.normal = distance > 1e-6f ? d / distance : Vector3(0.0f, 1.0f, 0.0f);
    out.depth = std::max(0.0f, ra + rb - distance);
    // The middle of the overlap: with radii 1 and centres 1.5 apart, depth is 0.5 and the point
    // lies 0.75 from cb. For a gap within the margin, depth is 0 and the point sits on b's
    // surface.
    out.point = cb + out.normal * (rb - out.depth * 0.5f);
    return true;
}

// A ball against a box; the normal points from the box to the ball.
bool BallBox(Vector3 c, float r, const WorldShape& box, float margin, ShapeContact& out) {
    const Vector3 local = box.ToLocal(c);
    const Vector3 h = box.halfExtents;
    const Vector3 clamped = glm::clamp(local, -h, h);
    // Clamping leaves a point inside or on the surface unchanged, so past this branch the distance
    // is above zero and can be divided by.
    if (clamped == local) {
        // Centre inside: leave through the nearest face.
        int axis = 0;
        float nearest = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            const float gap = h[i] - std::fabs(local[i]);
            // A tie keeps the earlier axis, x before y before z.
            if (gap < nearest) {
                nearest = gap;
                axis = i;
            }
        }
        const float sign = local[axis] >= 0.0f ? 1.0f : -1.0f;
        out.normal = box.axes[axis] * sign;
        // The ball must travel to the face and then its own radius: half extent 1, local x 0.8 and
        // radius 0.5 give 0.2 + 0.5 = 0.7.
        out.depth = nearest + r;
        Vector3 onFace = local;
        onFace[axis] = h[axis] * sign;
        out.point = box.FromLocal(onFace);
        return true;
    }
    const Vector3 diff = local - clamped;
    const float distance = glm::length(diff);
    if (distance > r + margin) {
        return false;
    }
    const Vector3 n = diff / distance;
    // n is in the box's own frame; the sum over its axes turns it into world space.
    out.normal = box.axes[0] * n.x + box.axes[1] * n.y + box.axes[2] * n.z;
    out.depth = std::max(0.0f, r - distance);
    out.point = box.FromLocal(clamped);
    return true;
}

bool CapsuleBox(const WorldShape& capsule, const WorldShape& box, float margin, ShapeContact& out) {
    // The distance from a point of the segment to a convex box is convex
    // along the segment, so a golden-section search finds the deepest point.
    const Vector3 a = capsule.CapA();
    const Vector3 b = capsule.CapB();
    auto depthAt = [&](float t) { return box.SignedDistance(a + (b - a) * t); };
    float lo = 0.0f;
    float hi = 1.0f;
    constexpr float kRatio = 0.6180339887f;
    float x1 = hi - kRatio * (hi - lo);
    float x2 = lo + kRatio * (hi - lo);
    float f1 = depthAt(x1);
    float f2 = depthAt(x2);
    // Each round keeps about 0.618 of the interval, so 40 rounds leave some 4e-9 of the segment.
    // The ratio lets one old sample serve again, so a round costs one new distance.
    for (int i = 0; i < 40; ++i) {
        // For a convex function the lower sample tells which outer part cannot hold the only
        // minimum; on a tie a minimum lies between the two samples.
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = depthAt(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = depthAt(x2);
        }
    }
    float best = (lo + hi) * 0.5f;
    float bestDepth = depthAt(best);
    // The search closes in on an end without landing on it, so both ends are tried outright.
    for (float end : {0.0f, 1.0f}) {
        const float d = depthAt(end);
        if (d < bestDepth) {
            bestDepth = d;
            best = end;
        }
    }
    // At its deepest point the capsule acts as a ball, which also gives a normal pointing from box
    // to capsule.
    return BallBox(a + (b - a) * best, capsule.radius, box, margin, out);
}

// Half the length of the box's shadow on `axis`, which must be a unit vector: a cube with half
// extents 0.5 seen along a face diagonal gives about 0.707.
float Project(const WorldShape& box, Vector3 axis) {
    return box.halfExtents.x * std::fabs(glm::dot(box.axes[0], axis)) +
           box.halfExtents.y * std::fabs(glm::dot(box.axes[1], axis)) +
           box.halfExtents.z * std::fabs(glm::dot(box.axes[2], axis));
}

// Separating axes: two boxes are apart exactly when a gap shows on one of 15 directions, three
// face axes from each and nine edge cross products. The axis of least overlap supplies normal and
// depth.
bool BoxBox(const WorldShape& a, const WorldShape& b, float margin, bool detail, ShapeContact& out) {
    const Vector3 between = b.center - a.center;
    float bestOverlap = std::numeric_limits<float>::infinity();
    Vector3 bestAxis{0.0f, 1.0f, 0.0f};
    auto test = [&](Vector3 axis, bool edge) {
        const float length = glm::length(axis);
        if (length < 1e-6f) {
            return true; // parallel edges: the face axes decide
        }
        // A cross product of unit axes is shorter than 1 unless they are perpendicular; unscaled,
        // its overlap could not be compared with the others.
        axis /= length;
        const float overlap = Project(a, axis) + Project(b, axis) - std::fabs(glm::dot(between, axis));
        if (overlap < -margin) {
            return false;
        }
        // Edge axes win only when clearly shallower: face contacts are the
        // steadier answer for boxes resting on each other.
        if (edge ? overlap + 1e-4f < bestOverlap : overlap < bestOverlap) {
            bestOverlap = overlap;
            bestAxis = axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(a.axes[i], false) || !test(b.axes[i], false)) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!test(glm::cross(a.axes[i], b.axes[j]), true)) {
                return false;
            }
        }
    }
    // `between` runs from a to b, so an axis along it is turned round to point towards a.
    out.normal = glm::dot(between, bestAxis) > 0.0f ? -bestAxis : bestAxis;
    out.depth = std::max(0.0f, bestOverlap);
    if (!detail) {
        return true;
    }
    // The contact point: the corners of one box that lie in the other, else
    // the middle of the two nearest points (edge against edge).
    auto cornersInside = [](const WorldShape& corners, const WorldShape& container, Vector3& average) {
        int count = 0;
        Vector3 sum{0.0f};
        for (int k = 0; k < 8; ++k) {
            // The three bits of k choose the signs: k = 5 is +x, -y, +z.
            const Vector3 local{(k & 1) ? corners.halfExtents.x : -corners.halfExtents.x,
                                (k & 2) ? corners.halfExtents.y : -corners.halfExtents.y,
                                (k & 4) ? corners.halfExtents.z : -corners.halfExtents.z};
            const Vector3 corner = corners.FromLocal(local);
            // The tolerance accepts corners lying on a face. A small box resting on a large one
            // has its four lower corners averaged to the middle of its underside.
            if (container.SignedDistance(corner) <= 1e-4f) {
                sum += corner;
                ++count;
            }
        }
        if (count == 0) {
            return false;
        }
        average = sum / static_cast<float>(count);
        return true;
    };
    // a's corners are tried only when none of b's lie inside; a failed try leaves the point
    // unwritten.
    if (!cornersInside(b, a, out.point) && !cornersInside(a, b, out.point)) {
        out.point = (a.ClosestPoint(b.center) + b.ClosestPoint(a.center)) * 0.5f;
    }
    return true;
}

void Flip(ShapeContact& contact) { contact.normal = -contact.normal; }

// `detail` false: only whether they overlap matters (the contact point of
// two boxes is the costly part).
bool Test(const WorldShape& a, const WorldShape& b, ShapeContact& out, float margin, bool detail) {
    // The swapped call matches neither swap condition, so the recursion goes one level deep.
    if (a.kind == Kind::Box && b.kind != Kind::Box) {
        if (!Test(b, a, out, margin, detail)) {
            return false;
        }
        Flip(out);
        return true;
    }
    if (a.kind == Kind::Capsule && b.kind == Kind::Sphere) {
        if (!Test(b, a, out, margin, detail)) {
            return false;
        }
        Flip(out);
        return true;
    }
    // From here a is a sphere with anything, a capsule with a capsule or a
    // box, or a box with a box.
    float t = 0.0f;
    switch (a.kind) {
    case Kind::Sphere:
        switch (b.kind) {
        case Kind::Sphere:
            return Balls(a.center, a.radius, b.center, b.radius, margin, out);
        case Kind::Capsule:
            // A capsule is a ball slid along its segment, so the nearest point on that segment
            // reduces the test to two balls.
            return Balls(a.center, a.radius, shape_math::ClosestOnSegment(b.CapA(), b.CapB(), a.center, t), b.radius,
                         margin, out);
        case Kind::Box:
            return BallBox(a.center, a.radius, b, margin, out);
        }
        break;
    case Kind::Capsule:
        if (b.kind == Kind::Capsule) {
            Vector3 onA{0.0f};
            Vector3 onB{0.0f};
            shape_math::ClosestBetweenSegments(a.CapA(), a.CapB(), b.CapA(), b.CapB(), onA, onB);
            return Balls(onA, a.radius, onB, b.radius, margin, out);
        }
        return CapsuleBox(a, b, margin, out);
    case Kind::Box:
        return BoxBox(a, b, margin, detail, out);
    }
    return false;
}

} // namespace

bool ContactTest::Overlap(const WorldShape& a, const WorldShape& b, ShapeContact& out, float margin) {
    return Test(a, b, out, margin, true);
}

// With margin 0, shapes that just touch still count as overlapping.
bool ContactTest::Overlap(const WorldShape& a, const WorldShape& b) {
    ShapeContact unused;
    return Test(a, b, unused, 0.0f, false);
}

} // namespace engine
