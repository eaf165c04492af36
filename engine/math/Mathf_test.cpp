/*
 * Checks the scalar helpers and the vector helpers built on the same conventions, with small cases
 * whose answers can be worked out by hand. Wrapping and rounding are tested at their borders,
 * where a wrong comparison would show. The smoothing tests run a loop of fixed 1/60 second frames
 * and pass the same velocity variable back in on each one, as a caller has to. They give the time
 * step themselves, so they do not depend on the running frame's clock.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/math/Vectors.h"

namespace engine::Mathf_test {
namespace {

struct AngleCase {
    float current;
    float target;
    float delta;
};

class DeltaAngleTable : public ::testing::TestWithParam<AngleCase> {};

TEST_P(DeltaAngleTable, ShortestSignedDifference) {
    EXPECT_NEAR(Mathf::DeltaAngle(GetParam().current, GetParam().target), GetParam().delta, 1e-4f);
}

// The pair 180 and 181 pins the border where the sign flips. From 720 to 90 the difference is
// -630, and two full turns bring it to 90.
INSTANTIATE_TEST_SUITE_P(Mathf, DeltaAngleTable,
                         ::testing::Values(AngleCase{10, 30, 20}, AngleCase{350, 10, 20}, AngleCase{10, 350, -20},
                                           AngleCase{0, 180, 180}, AngleCase{0, 181, -179}, AngleCase{720, 90, 90},
                                           AngleCase{-90, 90, 180}));

TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Ping-pong has a period of twice the length: -0.5 with length 2 wraps to 3.5 in a span of 4,
    // and 2 - |3.5 - 2| = 0.5. At t = 3 with length 3, repeat starts over at 0 while ping-pong
    // stands at its peak.
    const Case cases[] = {{0.5f, 2, 0.5f, 0.5f}, {2.5f, 2, 0.5f, 1.5f}, {4.25f, 2, 0.25f, 0.25f},
                          {-0.5f, 2, 1.5f, 0.5f}, {3.0f, 3, 0.0f, 3.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    // The short way from 350 to 10 leads up through 360; plain MoveTowards would have gone down to
    // 345.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance at this size is about 0.1, so a gap of 0.05 passes, though it is far greater
    // than the one refused near 1.
    EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.05f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Near zero the tolerance shrinks with the values: here it is about 1e-36, so 1e-30 still
    // counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, RoundingGoesToEvenOnHalves) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.51f), 3);
    // A plain cast would truncate -0.5 to 0; the floor has to be taken first.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(Mathf, RoundingSaturatesPastTheRangeOfInt) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Mathf::RoundToInt(3.0e38f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-inf), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(inf), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(nan), 0);
    // The lowest int is exactly representable as a float, so this checks the border itself, not a
    // value past it.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), std::numeric_limits<int>::min());
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // Keeps the peak of the whole run, since an overshoot that later settled would not show in
        // the final value.
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_LE(highest, 10.0f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampRespectsTheSpeedLimit) {
    float velocity = 0.0f;
    // With no starting velocity the step ends near 0.28: the limited target is 0.5, and decay is 1
    // / 6.8 for x = 2.
    const float next = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
    // At most maxSpeed * smoothTime of the distance is in play per step.
    EXPECT_LT(next, 0.5f + 1e-4f);
}

TEST(Mathf, SmoothDampAngleTurnsTheShortWay) {
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int frame = 0; frame < 120; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        // A turn the long way would drop below 350 on the first frame.
        EXPECT_GE(angle, 349.99f);
    }
    // The angle keeps counting past 360, so it settles at 370 and not at 10.
    EXPECT_NEAR(angle, 370.0f, 0.01f);
}

TEST(Vectors, SignedAngleIsPositiveClockwiseSeenAlongTheAxis) {
    EXPECT_NEAR(Vectors::SignedAngle(Vectors::forward, Vectors::right, Vectors::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vectors::SignedAngle(Vectors::forward, Vectors::left, Vectors::up), -90.0f, 1e-3f);
    // The 2D form takes no axis and counts the turn from +X to +Y as positive.
    EXPECT_NEAR(Vectors::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Vectors::Angle(Vectors::zero, Vectors::up), 0.0f);
}

TEST(Vectors, SmoothDampClampsTheWholeVector) {
    Vector3 velocity{0.0f};
    Vector3 position{0.0f};
    for (int frame = 0; frame < 600; ++frame) {
        position = Vectors::SmoothDamp(position, {3, 4, 0}, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    }
    EXPECT_TRUE(Vectors::Approximately(position, {3, 4, 0}));
    // The offset (3, 4, 0) has length 5, so a step of 2.5 covers exactly half of it.
    EXPECT_EQ(Vectors::MoveTowards(Vector3(0), Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2.0f, 0.0f));
}

TEST(Vectors, SlerpTurnsTheDirectionAndBlendsTheLength) {
    const auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-5f; };
    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(near(Vectors::Slerp({0, 1, 0}, {1, 0, 0}, 0.5f), {h, h, 0}));
    // Length 2 to length 4, a third of the way round: length 2 + 2/3.
    const Vector3 third = Vectors::Slerp({2, 0, 0}, {0, 0, 4}, 1.0f / 3.0f);
    EXPECT_NEAR(glm::length(third), 2.0f + 2.0f / 3.0f, 1e-5f);
    // The ends are 90 degrees apart in the XZ plane, so a third of the turn is 30 degrees from +X.
    EXPECT_NEAR(glm::degrees(std::atan2(third.z, third.x)), 30.0f, 1e-3f);
    EXPECT_TRUE(near(Vectors::Slerp({0, 1, 0}, {1, 0, 0}, 2.0f), {1, 0, 0})) << "t is clamped";
    // Parallel vectors leave no turn to make, and just the length blends, from 2 to 4.
    EXPECT_TRUE(near(Vectors::Slerp({0, 2, 0}, {0, 4, 0}, 0.5f), {0, 3, 0}));
    EXPECT_TRUE(near(Vectors::Slerp({0, 0, 0}, {0, 4, 0}, 0.25f), {0, 1, 0})) << "no direction: a plain lerp";
    // Opposite directions still turn, through a right angle halfway.
    const Vector3 half = Vectors::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
    // Opposite ends do not fix the plane of the turn, so the checks leave y and z open.
    EXPECT_NEAR(half.x, 0.0f, 1e-5f);
}

} // namespace
} // namespace engine::Mathf_test
