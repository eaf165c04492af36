/*
 * Checks where a turned footprint's corners land, which pairs overlap, and how a footprint shifts.
 * The first two tests run a table of cases through one loop; a failed expectation does not stop
 * the loop, so the case name sent with it tells which row broke. Each row builds its own
 * footprints and shares no state with the others.
 */
#include "game/battle/units/navigation/RotatedRect.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Game::Navigation::RotatedRect_test {
namespace {

using engine::Rect;
using engine::Vector2;

constexpr float Pi = std::numbers::pi_v<float>;

// Compares within 1e-4 because a turn by the float value of pi leaves tiny sine and cosine errors,
// which the distance from the pivot multiplies.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(RotatedRect, EachCornerTurnsAboutItsOwnWholeNumberPivot) {
    struct Case {
        const char* name;
        Rect rect;
        float rotation;
        Vector2 upperLeft, upperRight, lowerLeft, lowerRight;
    };
    // In the 87.5 half turn, (0, 0) about (43, 5) lands on (86, 10) and (87.5, 0) about (44.5, 5)
    // on (1.5, 10), so the turned shape is 84.5 wide.
    const Case cases[] = {
        {"unturned corners are the rectangle's", Rect(0, 0, 87.5f, 10), 0, {0, 0}, {87.5f, 0}, {0, 10}, {87.5f, 10}},
        // Width 88: every pivot is the centre (44, 5), so a half turn maps the
        // rectangle onto itself.
        {"even width, half turn", Rect(0, 0, 88, 10), Pi, {88, 10}, {0, 10}, {88, 0}, {0, 0}},
        // Width 87.5: 87 div 2 = 43, so the left corners turn about x = 43 and
        // the right ones about 87.5 - 43 = 44.5, not 43.75.
        {"width 87.5, half turn", Rect(0, 0, 87.5f, 10), Pi, {86, 10}, {1.5f, 10}, {86, 0}, {1.5f, 0}},
    };
    for (const Case& c : cases) {
        const RotatedRect r(c.rect, c.rotation);
        ExpectNear(r.UpperLeftCorner(), c.upperLeft, c.name);
        ExpectNear(r.UpperRightCorner(), c.upperRight, c.name);
        ExpectNear(r.LowerLeftCorner(), c.lowerLeft, c.name);
        ExpectNear(r.LowerRightCorner(), c.lowerRight, c.name);
    }
}

TEST(RotatedRect, SeparatingAxesCountTouchingAsIntersecting) {
    struct Case {
        const char* name;
        Rect a;
        float rotationA;
        Rect b;
        float rotationB;
        bool intersects;
    };
    // Measured along x + y, the diamond ends at 10 + 7.07 = 17.07: the square at (10, 10) starts
    // at 20 and is clear of it, while the one at (7, 7) starts at 14.
    const Case cases[] = {
        {"overlapping", Rect(0, 0, 10, 10), 0, Rect(5, 5, 10, 10), 0, true},
        {"touching along an edge", Rect(0, 0, 10, 10), 0, Rect(10, 0, 10, 10), 0, true},
        {"touching at a corner", Rect(0, 0, 10, 10), 0, Rect(10, 10, 5, 5), 0, true},
        {"one inside the other", Rect(0, 0, 10, 10), 0, Rect(2, 2, 2, 2), 0, true},
        {"apart on x", Rect(0, 0, 10, 10), 0, Rect(10.5f, 0, 10, 10), 0, false},
        {"apart on y only", Rect(0, 0, 10, 10), 0, Rect(0, 11, 10, 10), 0, false},
        // A square turned 45 degrees is a diamond reaching 7.07 from (5, 5):
        // its bounding box holds (10, 10) but the diamond does not.
        {"beside a diamond's edge", Rect(0, 0, 10, 10), Pi / 4, Rect(10, 10, 3, 3), 0, false},
        {"inside a diamond", Rect(0, 0, 10, 10), Pi / 4, Rect(7, 7, 2, 2), 0, true},
        {"zero width", Rect(0, 0, 0, 10), 0, Rect(-5, -5, 20, 20), 0, false},
    };
    for (const Case& c : cases) {
        const RotatedRect a(c.a, c.rotationA);
        const RotatedRect b(c.b, c.rotationB);
        EXPECT_EQ(a.Intersects(b), c.intersects) << c.name;
        // The answer must not depend on which footprint asks.
        EXPECT_EQ(b.Intersects(a), c.intersects) << c.name << " (reversed)";
        // The plain overload takes no rotation, so it is comparable only where b is unturned.
        if (c.rotationB == 0) {
            EXPECT_EQ(a.Intersects(c.b), c.intersects) << c.name << " (plain rectangle)";
        }
    }
}

TEST(RotatedRect, ChangePositionMovesByWholeAmounts) {
    RotatedRect r(Rect(1.5f, 2.5f, 4, 6), 0.5f);
    r.ChangePosition(2, -3);
    // 1.5 + 2 = 3.5 and 2.5 - 3 = -0.5: the fractions survive the shift, and the rotation plays no
    // part because x() and y() read the unturned rectangle.
    EXPECT_FLOAT_EQ(r.x(), 3.5f);
    EXPECT_FLOAT_EQ(r.y(), -0.5f);
    EXPECT_FLOAT_EQ(r.width(), 4);
    EXPECT_FLOAT_EQ(r.height(), 6);
}

} // namespace
} // namespace Game::Navigation::RotatedRect_test
