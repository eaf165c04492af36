/*
 * Checks the math helpers mostly through tables of cases, each row run through the same
 * assertions. Beside distances, angles and rectangles it covers the ordering of a min/max pair and
 * the picking of an index by weight. The weighted test reseeds the shared generator before it
 * draws, so its results repeat from run to run and do not depend on what drew earlier.
 */
#include "game/core/util/math/MathExtensions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/util/collections/EnumerableWeightedRandom.h"
#include "game/core/util/math/ValueInterval.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::MathExtensions_test {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(MathExtensions, ApproximatelyIsRelative) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the magnitude: at 1000 it is about 0.001, so a gap of 0.01 fails
    // and 0.0005 passes, while at 1e6 even 0.5 is within about 1.
    const Case cases[] = {
        {1.0f, 1.0000005f, true},    {0.0f, 1e-37f, false},     {0.0f, 0.0f, true},   {1000.0f, 1000.01f, false},
        {1000.0f, 1000.0005f, true}, {1e6f, 1e6f + 0.5f, true}, {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathExtensions::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
    }
    EXPECT_TRUE(MathExtensions::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
    EXPECT_FALSE(MathExtensions::Approximately(Vector3(1, 2, 3), Vector3(1, 2.1f, 3)));
}

TEST(MathExtensions, AnglesAndDistances) {
    struct Case {
        Vector2 a, b;
        float angle, signedAngle;
    };
    // For (2, 2) and (1, 0) the cross product is 2 * 0 - 2 * 1 = -2, hence the minus on 45.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90.0f, 90.0f},    {{0, 1}, {1, 0}, 90.0f, -90.0f},
        {{1, 0}, {-1, 0}, 180.0f, 180.0f}, // zero cross product counts as positive
        {{0, 0}, {1, 0}, 0.0f, 0.0f},      {{2, 2}, {1, 0}, 45.0f, -45.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MathExtensions::AngleDegrees(c.a, c.b), c.angle, 1e-4f);
        EXPECT_NEAR(MathExtensions::SignedAngleDegrees(c.a, c.b), c.signedAngle, 1e-4f);
    }
    EXPECT_FLOAT_EQ(MathExtensions::AngleDegrees(Vector3(0, 0, 0), Vector3(1, 0, 0)), 0.0f);
    EXPECT_FLOAT_EQ(MathExtensions::Distance(Vector2(0, 0), Vector2(3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(MathExtensions::SqrDistance(Vector3(1, 1, 1), Vector3(2, 3, 4)), 14.0f);
}

TEST(MathExtensions, RectangleHelpers) {
    // x runs from 1 to 5 and y from 2 to 4, as the last two arguments are sizes, not a far corner.
    const Rect r(1, 2, 4, 2);
    const auto corners = MathExtensions::Corners(r);
    EXPECT_EQ(corners[0], Vector2(1, 2));
    EXPECT_EQ(corners[1], Vector2(1, 4));
    EXPECT_EQ(corners[2], Vector2(5, 2));
    EXPECT_EQ(corners[3], Vector2(5, 4));
    // The centre stays at (3, 3): the size 4 by 2 becomes 2 by 4, so the minimum moves to (2, 1).
    EXPECT_EQ(MathExtensions::Scaled(r, Vector2(0.5f, 2.0f)), Rect(2, 1, 2, 4));

    const Rect turned = MathExtensions::BoundsByRotating(Rect(0, 0, 2, 1), 90.0f);
    EXPECT_NEAR(turned.width, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.height, 2.0f, 1e-5f);
    EXPECT_NEAR(turned.center().x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.center().y, 0.5f, 1e-5f);
}

TEST(MathExtensions, SegmentAgainstRectangle) {
    const Rect r(0, 0, 10, 10);
    struct Case {
        Segment2D segment;
        bool expected;
        const char* what;
    };
    const Case cases[] = {
        {{{1, 1}, {20, 20}}, true, "starts inside"},      {{{-5, 5}, {15, 5}}, true, "crosses through"},
        {{{-5, 5}, {-1, 5}}, false, "stops short"},       {{{15, 5}, {20, 5}}, false, "points away"},
        {{{-5, -5}, {-5, 20}}, false, "passes beside"},   {{{-5, 10}, {15, 10}}, true, "runs along the top edge"},
        {{{-1, -1}, {-1, -1}}, false, "a point outside"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathExtensions::Intersects(r, c.segment), c.expected) << c.what;
    }
}

TEST(ValueInterval, RegulateOrdersTheBounds) {
    struct Case {
        float min, max, expectedMin, expectedMax;
    };
    // For 7 and 3 the minimum drops to 3 first and the maximum then stays at 3; the two are not
    // swapped.
    const Case cases[] = {{1, 5, 1, 5}, {7, 3, 3, 3}, {-2, -2, -2, -2}};
    for (const Case& c : cases) {
        ValueInterval v;
        v.Interval = Vector2(9, 9);
        v.minValue = c.min;
        v.maxValue = c.max;
        v.Regulate();
        EXPECT_EQ(v.minValue, c.expectedMin);
        EXPECT_EQ(v.maxValue, c.expectedMax);
        EXPECT_EQ(v.Interval, Vector2(9, 9));
    }
}

TEST(WeightedRandomIndex, FollowsTheWeightsOfASeededGenerator) {
    kit::EngineRandom::Shared().InitState(1234);
    const float single[] = {5.0f};
    EXPECT_EQ(EnumerableExtensions::GetWeightedRandomIndex(single), 0);
    EXPECT_EQ(EnumerableExtensions::GetWeightedRandomIndex({}), 0);

    // A zero weight is never picked unless the draw is exactly 0.
    const float zeroFirst[] = {0.0f, 1.0f};
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(EnumerableExtensions::GetWeightedRandomIndex(zeroFirst), 1);
    }

    const float weights[] = {1.0f, 3.0f};
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) {
        ++counts[EnumerableExtensions::GetWeightedRandomIndex(weights)];
    }
    // The expected share is 3 / (1 + 3); over 4000 draws the standard deviation is about 0.007, so
    // 0.03 leaves room for chance.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);

    // Negative weights: no running sum reaches the draw, the last index wins.
    const float negative[] = {-1.0f, -1.0f, -1.0f};
    // A second generator with the same seed foretells the draw. At -2 the first running sum, -1,
    // already reaches it and index 0 wins; at -0.5 the sums -1, -2 and -3 all stay below it.
    kit::EngineRandom probe(99);
    kit::EngineRandom::Shared().InitState(99);
    const float draw = probe.Range(0.0f, -3.0f);
    EXPECT_EQ(EnumerableExtensions::GetWeightedRandomIndex(negative), draw <= -1.0f ? 0 : 2);
}

} // namespace
} // namespace Game::Core::MathExtensions_test
