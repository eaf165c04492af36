/*
 * Checks the ray casts, ball sweeps, closest points, bounds and probes of WorldShape, and the
 * overlaps found by ContactTest, against fixed expected values. The casts and contacts are driven
 * by tables whose row names SCOPED_TRACE adds to a failure. Rays and sweeps share three shapes
 * centred at z = 10, and their rows hold pointers to them, so the shapes stand before the tables.
 */
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/physics/ContactTest.h"

namespace engine::WorldShape_test {
namespace {

// Compares each component on its own, so a failure shows which axis is off. The tolerance is
// absolute.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Spans z = 8 to z = 12, so a ray from the world origin along z travels 8.
const WorldShape kSphere = WorldShape::Sphere({0, 0, 10}, 2);
// Along x from -3 to 3, radius 1.
const WorldShape kCapsule = WorldShape::Capsule({-3, 0, 10}, {3, 0, 10}, 1);
// 4 x 2 x 6 at z = 10, turned 90 degrees about y: 6 wide along x, 4 deep along z.
const WorldShape kTurnedBox = WorldShape::Box({0, 0, 10}, Rotations::Euler(0, 90, 0), {2, 1, 3});

// In rows with `hit` false, `distance` and `normal` are placeholders that the test does not read.
struct RayCase {
    const char* name;
    const WorldShape* shape;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool hit;
    float distance;
    Vector3 normal;
};

// The ray off the cap runs at x = 3.9, which is 0.9 from the cap centre at x = 3, so it meets the
// surface sqrt(1 - 0.81) = 0.43589 before z = 10. The turned box rows prove the rotation is
// applied: from x = 10 the side is 7 away, where an unturned box would give 8.
const RayCase kRays[] = {
    {"sphere front", &kSphere, {0, 0, 0}, {0, 0, 1}, 100, true, 8, {0, 0, -1}},
    {"sphere beyond reach", &kSphere, {0, 0, 0}, {0, 0, 1}, 7.5f, false, 0, {}},
    {"sphere passes beside", &kSphere, {2.5f, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
    {"sphere from inside", &kSphere, {0, 0, 10}, {0, 0, 1}, 100, false, 0, {}},
    {"sphere behind the origin", &kSphere, {0, 0, 20}, {0, 0, 1}, 100, false, 0, {}},
    {"capsule side", &kCapsule, {0, 0, 0}, {0, 0, 1}, 100, true, 9, {0, 0, -1}},
    {"capsule cap", &kCapsule, {10, 0, 10}, {-1, 0, 0}, 100, true, 6, {1, 0, 0}},
    {"capsule off the cap", &kCapsule, {3.9f, 0, 0}, {0, 0, 1}, 100, true, 10 - 0.43589f, {0.9f, 0, -0.43589f}},
    {"turned box face", &kTurnedBox, {0, 0, 0}, {0, 0, 1}, 100, true, 8, {0, 0, -1}},
    {"turned box side", &kTurnedBox, {10, 0, 10}, {-1, 0, 0}, 100, true, 7, {1, 0, 0}},
    {"turned box missed", &kTurnedBox, {3.5f, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
    {"turned box from inside", &kTurnedBox, {0, 0, 10}, {1, 0, 0}, 100, false, 0, {}},
};

TEST(WorldShape, RaysHitTheFirstSurfaceAndNeverFromInside) {
    for (const RayCase& c : kRays) {
        SCOPED_TRACE(c.name);
        float distance = -1;
        Vector3 normal{0};
        const bool hit = c.shape->Raycast(c.origin, glm::normalize(c.direction), c.maxDistance, distance, normal);
        // ASSERT ends the whole test at the first wrong answer, so the rows after it do not run.
        ASSERT_EQ(hit, c.hit);
        if (hit) {
            EXPECT_NEAR(distance, c.distance, 1e-3f);
            ExpectNear(normal, c.normal, 1e-3f);
        }
    }
}

// `distance` is how far the ball's centre travels, while `point` is where its rim touches the
// shape. In the first row a ball of radius 1 moves 7 and touches at z = 8.
struct SweepCase {
    const char* name;
    const WorldShape* shape;
    Vector3 origin;
    float radius;
    Vector3 direction;
    bool hit;
    float distance;
    Vector3 point;
};

// The grazing ball touches when the centres are 2 + 1 = 3 apart. With 2.9 of that sideways, sqrt(9
// - 8.41) = 0.76811 is left along z, and the contact lies two thirds of the way from the sphere's
// centre to the ball's. On the box edge, 0.5 sideways leaves sqrt(1 - 0.25) = 0.86603. The ball
// beside the box stays 1.1 away, just more than its radius.
const SweepCase kSweeps[] = {
    {"ball onto a sphere", &kSphere, {0, 0, 0}, 1, {0, 0, 1}, true, 7, {0, 0, 8}},
    {"ball grazing a sphere", &kSphere, {2.9f, 0, 0}, 1, {0, 0, 1}, true, 10 - 0.76811f,
     {2 * 2.9f / 3, 0, 10 - 2 * 0.76811f / 3}},
    {"ball onto a box face", &kTurnedBox, {0, 0, 0}, 0.5f, {0, 0, 1}, true, 7.5f, {0, 0, 8}},
    // The edge at x = 3, z = 8 is met by the ball's rim, not by a face.
    {"ball onto a box edge", &kTurnedBox, {3.5f, 0, 0}, 1, {0, 0, 1}, true, 8 - 0.86603f, {3, 0, 8}},
    {"ball beside a box", &kTurnedBox, {4.1f, 0, 0}, 1, {0, 0, 1}, false, 0, {}},
    {"ball already touching", &kTurnedBox, {0, 0, 7.5f}, 1, {0, 0, 1}, false, 0, {}},
    {"ball onto a capsule", &kCapsule, {0, 5, 10}, 1, {0, -1, 0}, true, 3, {0, 1, 10}},
};

TEST(WorldShape, SphereCastsStopWhereTheBallFirstTouches) {
    for (const SweepCase& c : kSweeps) {
        SCOPED_TRACE(c.name);
        float distance = -1;
        Vector3 point{0};
        Vector3 normal{0};
        const bool hit = c.shape->SphereCast(c.origin, c.radius, glm::normalize(c.direction), 100, distance, point,
                                             normal);
        ASSERT_EQ(hit, c.hit);
        if (hit) {
            EXPECT_NEAR(distance, c.distance, 1e-3f);
            ExpectNear(point, c.point, 1e-3f);
            // Ties the two results together: at the reported distance, the ball's centre must be
            // one radius from the reported point.
            const Vector3 ballCenter = c.origin + glm::normalize(c.direction) * distance;
            EXPECT_NEAR(glm::length(ballCenter - point), c.radius, 1e-3f);
        }
    }
}

TEST(WorldShape, ClosestPointsAndBounds) {
    ExpectNear(kSphere.ClosestPoint({0, 0, 0}), {0, 0, 8});
    // A point inside comes back unchanged instead of being pushed to the surface.
    ExpectNear(kSphere.ClosestPoint({0.5f, 0, 10}), {0.5f, 0, 10});
    ExpectNear(kCapsule.ClosestPoint({5, 0, 10}), {4, 0, 10});
    ExpectNear(kCapsule.ClosestPoint({0, 5, 10}), {0, 1, 10});
    ExpectNear(kTurnedBox.ClosestPoint({10, 10, 10}), {3, 1, 10});
    ExpectNear(kTurnedBox.ClosestPoint({0, 0, 0}), {0, 0, 8});

    ExpectNear(kCapsule.GetBounds().extents, {4, 1, 1});
    // The quarter turn about y swaps the half sizes along x and z, from (2, 1, 3) to (3, 1, 2).
    ExpectNear(kTurnedBox.GetBounds().extents, {3, 1, 2});
    const WorldShape diagonal = WorldShape::Box({0, 0, 0}, Rotations::Euler(0, 45, 0), {1, 1, 1});
    ExpectNear(diagonal.GetBounds().extents, {1.41421f, 1, 1.41421f});
}

TEST(WorldShape, ProbesStayInsideAndCoverTheLength) {
    // The smallest half size, 0.25, becomes the ball radius, so centres run from -4.75 to 4.75 in
    // 38 steps of 0.25. That makes 39 balls, below the cap that would widen the spacing.
    const WorldShape rod = WorldShape::Box({0, 0, 0}, Rotations::identity, {0.25f, 0.25f, 5});
    std::vector<WorldShape::Probe> probes;
    rod.GetProbes(probes);
    ASSERT_GE(probes.size(), 20u);
    float lowest = 1e9f;
    float highest = -1e9f;
    for (const auto& p : probes) {
        // A ball is inside when its centre is at least its radius deep; here that is -0.25 + 0.25
        // = 0, hence the tolerance.
        EXPECT_LE(rod.SignedDistance(p.center) + p.radius, 1e-4f);
        lowest = std::min(lowest, p.center.z);
        highest = std::max(highest, p.center.z);
    }
    EXPECT_NEAR(lowest, -4.75f, 1e-4f);
    EXPECT_NEAR(highest, 4.75f, 1e-4f);
    // No gap along the rod wider than a probe's radius.
    for (size_t i = 1; i < probes.size(); ++i) {
        // Relies on GetProbes adding the balls in order of rising z.
        EXPECT_LE(probes[i].center.z - probes[i - 1].center.z, 0.25f + 1e-4f);
    }
}

// `normal` depends on the order of the pair: the sphere on a box and the box under a sphere are
// the same contact swapped, and the sign flips.
struct ContactCase {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlap;
    Vector3 normal; // from b towards a
    float depth;
};

// Touching counts as an overlap of depth 0. A sphere centre inside the box, 0.2 from the face at x
// = 2, gives depth 0.2 + 0.5 = 0.7. The crossed capsules have axes 0.75 apart and radii that sum
// to 1, so 0.25. The sphere off the corner is sqrt(3) from it, more than its radius, although its
// bounds touch the box's.
const ContactCase kContacts[] = {
    {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2.5f, 0, 0}, 1), false, {}, 0},
    {"spheres overlapping", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({1.5f, 0, 0}, 1), true, {-1, 0, 0},
     0.5f},
    {"spheres just touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 2, 0}, 1), true, {0, -1, 0},
     0},
    {"sphere on a box", WorldShape::Sphere({0, 1.75f, 0}, 1), WorldShape::Box({0, 0, 0}, Rotations::identity, {2, 1, 2}),
     true, {0, 1, 0}, 0.25f},
    {"box under a sphere", WorldShape::Box({0, 0, 0}, Rotations::identity, {2, 1, 2}), WorldShape::Sphere({0, 1.75f, 0}, 1),
     true, {0, -1, 0}, 0.25f},
    {"sphere centre inside a box", WorldShape::Sphere({1.8f, 0, 0}, 0.5f),
     WorldShape::Box({0, 0, 0}, Rotations::identity, {2, 1, 2}), true, {1, 0, 0}, 0.7f},
    {"sphere off a box corner", WorldShape::Sphere({3, 2, 3}, 1), WorldShape::Box({0, 0, 0}, Rotations::identity, {2, 1, 2}),
     false, {}, 0},
    {"crossed capsules", WorldShape::Capsule({-2, 0.5f, 0}, {2, 0.5f, 0}, 0.5f),
     WorldShape::Capsule({0, -0.25f, -2}, {0, -0.25f, 2}, 0.5f), true, {0, 1, 0}, 0.25f},
    {"capsule across a box", WorldShape::Capsule({-5, 1.25f, 0}, {5, 1.25f, 0}, 0.5f),
     WorldShape::Box({0, 0, 0}, Rotations::identity, {1, 1, 1}), true, {0, 1, 0}, 0.25f},
    {"capsule end into a box", WorldShape::Capsule({0, 0, 1.25f}, {0, 0, 6}, 0.5f),
     WorldShape::Box({0, 0, 0}, Rotations::identity, {1, 1, 1}), true, {0, 0, 1}, 0.25f},
    {"boxes stacked", WorldShape::Box({0, 1.9f, 0}, Rotations::identity, {1, 1, 1}),
     WorldShape::Box({0, 0, 0}, Rotations::identity, {3, 1, 3}), true, {0, 1, 0}, 0.1f},
    {"turned box against a box", WorldShape::Box({2.2f, 0, 0}, Rotations::Euler(0, 45, 0), {1, 1, 1}),
     WorldShape::Box({0, 0, 0}, Rotations::identity, {1, 1, 1}), true, {1, 0, 0}, 1.41421f + 1 - 2.2f},
    {"turned box apart", WorldShape::Box({3, 0, 0}, Rotations::Euler(0, 45, 0), {1, 1, 1}),
     WorldShape::Box({0, 0, 0}, Rotations::identity, {0.5f, 1, 1}), false, {}, 0},
};

TEST(ContactTest, PairsOfShapes) {
    for (const ContactCase& c : kContacts) {
        SCOPED_TRACE(c.name);
        ShapeContact contact;
        ASSERT_EQ(ContactTest::Overlap(c.a, c.b, contact), c.overlap);
        if (c.overlap) {
            ExpectNear(contact.normal, c.normal, 1e-3f);
            EXPECT_NEAR(contact.depth, c.depth, 1e-3f);
        }
    }
}

} // namespace
} // namespace engine::WorldShape_test
