/*
 * Checks the plane geometry and the vector helpers with small figures whose answers can be worked
 * out by hand. Results that pass through trigonometry or division are mostly compared within a
 * tolerance, exact ones by equality. The outline tests read the squared distance after the query
 * it belongs to, and the log capture is created before the query whose message it must catch.
 */
#include "game/core/util/math/PolygonUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "game/core/util/math/VectorExtensions.h"
#include "kit/core/Log.h"

namespace Game::Core::PolygonUtils_test {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(PolygonUtils, RectangleOverlapAndContainment) {
    const Rect box(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool intersects, contains;
        const char* what;
    };
    // The box spans 0 to 10 with its maximum edges excluded, so the second rectangle, ending at 9,
    // is contained, while the box itself, ending at 10, is not.
    const Case cases[] = {
        {box, true, false, "itself: the maximum edges are outside"},
        {Rect(1, 1, 8, 8), true, true, "ends one unit inside"},
        {Rect(10, 0, 5, 5), false, false, "shares only an edge"},
        {Rect(9, 9, 5, 5), true, false, "overlaps a corner"},
        {Rect(20, 20, 1, 1), false, false, "far away"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolygonUtils::Intersects(box, c.other), c.intersects) << c.what;
        EXPECT_EQ(PolygonUtils::Contains(box, c.other), c.contains) << c.what;
    }
}

TEST(PolygonUtils, LineRectIntersectionTestsTheEdgesInOrder) {
    const Rect box(0, 0, 10, 10);
    struct Case {
        Vector2 start, end;
        bool hit;
        Vector2 point;
        const char* what;
    };
    // In the first row the line rises 7 over 10, so at x = 10 it is at 5 + 5 * 0.7 = 8.5, inside
    // the edge's span of 0 to 10.
    const Case cases[] = {
        {{5, 5}, {15, 12}, true, {10, 8.5f}, "crosses the right edge, then the top: the right one wins"},
        {{-5, 5}, {5, 5}, true, {0, 5}, "horizontal, through the left edge"},
        {{5, -5}, {5, 5}, true, {5, 0}, "vertical: only the y edges"},
        {{5, 5}, {5, 15}, true, {5, 10}, "vertical, out through the top"},
        {{-5, -5}, {-1, -1}, false, {0, 0}, "short of the box"},
    };
    for (const Case& c : cases) {
        Vector2 result(0.0f);
        EXPECT_EQ(PolygonUtils::LineRectIntersection(c.start, c.end, box, result), c.hit) << c.what;
        // The point in a row without a hit is a filler and is not compared.
        if (c.hit) {
            EXPECT_NEAR(result.x, c.point.x, 1e-5f) << c.what;
            EXPECT_NEAR(result.y, c.point.y, 1e-5f) << c.what;
        }
    }
}

TEST(PolygonUtils, NearestPointsOfListsAndOutlines) {
    // All three lie at squared distance 25 from (0, 5).
    const std::vector<Vector2> points{{0, 0}, {5, 5}, {-5, 5}};
    EXPECT_EQ(PolygonUtils::FindNearestPoint(points, Vector2(0, 5)), Vector2(0, 0)); // all tie: the earliest
    EXPECT_EQ(PolygonUtils::FindNearestPoint(points, Vector2(4, 4)), Vector2(5, 5));
    const std::vector<Vector3> none;
    EXPECT_THROW(PolygonUtils::FindNearestPoint(none, Vector3(0.0f)), std::logic_error);

    PolygonUtils::ClosePointPolygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Case {
        Vector2 from, nearest;
        float normSqr;
    };
    // From (12, 13) the corner is 2 and 3 away, 4 + 9 = 13. A point inside is not its own answer:
    // only the outline counts, so (5, 9) goes to (5, 10).
    const Case cases[] = {
        {{12, 13}, {10, 10}, 13.0f}, // outside near a corner
        {{5, -2}, {5, 0}, 4.0f},     // outside an edge
        {{5, 9}, {5, 10}, 1.0f},     // inside, nearest the top edge
    };
    for (const Case& c : cases) {
        const Vector2 nearest = square.NearestPointFrom(c.from);
        EXPECT_NEAR(nearest.x, c.nearest.x, 1e-5f);
        EXPECT_NEAR(nearest.y, c.nearest.y, 1e-5f);
        EXPECT_NEAR(square.NearestNormSqr(), c.normSqr, 1e-4f);
    }

    PolygonUtils::ClosePointPolygon single({{3, 4}});
    EXPECT_EQ(single.NearestPointFrom(Vector2(0, 0)), Vector2(3, 4));
    EXPECT_FLOAT_EQ(single.NearestNormSqr(), 25.0f);

    kit::LogCapture log;
    PolygonUtils::ClosePointPolygon empty({});
    EXPECT_TRUE(std::isinf(empty.NearestPointFrom(Vector2(0, 0)).x));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "NearestPointFrom points is empty"));
}

TEST(PolygonUtils, ConversionsAndPivotRotation) {
    EXPECT_EQ(PolygonUtils::ToQuadTreeSpace(Vector3(1, 2, 3)), Vector2(1, 3));
    EXPECT_EQ(PolygonUtils::FromQuadTreeSpace(Vector2(1, 3), 7), Vector3(1, 7, 3));
    EXPECT_EQ(PolygonUtils::SwitchYZ(Vector3(1, 2, 3)), Vector3(1, 3, 2));
    // The offset from the pivot is (1, 0, 0); turned it is (0, 0, -1), and adding the pivot back
    // gives (1, 0, 0).
    const Vector3 turned = PolygonUtils::RotatePointAroundPivot(Vector3(2, 0, 1), Vector3(1, 0, 1), Vector3(0, 90, 0));
    // A quarter turn about y takes +x to -z.
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
}

TEST(VectorExtensions, IntersectionPointsAndTheirReverseFlags) {
    // Two lines that meet at the origin, behind point1.
    const Vector2 p1(1, 0), d1(1, 0), p2(0, -1), d2(0, 1);
    // Starts at 9 to show that a refused call still overwrites the output with zero.
    Vector2 hit2(9.0f);
    EXPECT_FALSE(VectorExtensions::FindIntersectionPoint(p1, d1, p2, d2, false, hit2));
    EXPECT_EQ(hit2, Vector2(0.0f));
    // t is -1 here, so the crossing is at 1 - 1 = 0 on x: this zero is the real meeting point, not
    // the reset value.
    EXPECT_TRUE(VectorExtensions::FindIntersectionPoint(p1, d1, p2, d2, true, hit2));
    EXPECT_EQ(hit2, Vector2(0.0f));
    EXPECT_FALSE(VectorExtensions::FindIntersectionPoint(p1, d1, p2, d1, false, hit2)); // parallel

    const Vector3 q1(1, 0, 0), e1(1, 0, 0), q2(0, 0, -1), e2(0, 0, 1);
    Vector3 hit3(9.0f);
    // The flag works the other way round from the 2D overload: here false accepts a crossing
    // behind point1 and true refuses it.
    EXPECT_TRUE(VectorExtensions::FindIntersectionPoint(q1, e1, q2, e2, false, hit3));
    EXPECT_EQ(hit3, Vector3(0.0f));
    EXPECT_FALSE(VectorExtensions::FindIntersectionPoint(q1, e1, q2, e2, true, hit3));
    // The meeting point behind point2 is refused either way.
    EXPECT_FALSE(VectorExtensions::FindIntersectionPoint(q1, e1, Vector3(0, 0, 1), e2, false, hit3));
}

TEST(VectorExtensions, RotationsAndScales) {
    const auto a = engine::Quaternion(1, 0, 0, 0);
    const auto b = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    const auto q = VectorExtensions::RotationTo(a, b);
    EXPECT_NEAR(q.w, b.w, 1e-6f);
    EXPECT_NEAR(q.y, b.y, 1e-6f);
    // The zero quaternion has no direction to normalise, so identity comes back.
    EXPECT_EQ(VectorExtensions::RotationTo(engine::Quaternion(0, 0, 0, 0), b), engine::Quaternion(1, 0, 0, 0));
    const Vector3 moved = VectorExtensions::RotatePositionAroundPoint(Vector3(1, 0, 0), Vector3(0.0f), b);
    EXPECT_NEAR(moved.z, -1.0f, 1e-5f);
    EXPECT_TRUE(std::isinf(VectorExtensions::InverseScale(Vector2(0, 2)).x));
    EXPECT_EQ(VectorExtensions::InverseScale(Vector3(2, 4, 0.5f)), Vector3(0.5f, 0.25f, 2.0f));
    // This one fills y and z, unlike the PolygonUtils function of the same name, which fills x and
    // z.
    EXPECT_EQ(VectorExtensions::ToVector3YZ(Vector2(1, 2)), Vector3(0, 1, 2));
    EXPECT_EQ(VectorExtensions::GetYZVector(Vector3(1, 2, 3)), Vector2(2, 3));
}

} // namespace
} // namespace Game::Core::PolygonUtils_test
