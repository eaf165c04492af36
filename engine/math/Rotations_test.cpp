/*
 * Checks the rotation helpers mainly by what they do to the axes or by the angle between results,
 * since q and -q are the same rotation and their components need not match. Two tables drive the
 * Euler and look-direction tests, including the degenerate inputs that take separate branches. The
 * remaining tests cover opposite vectors, limited steps and the short way round. Angles are in
 * degrees throughout.
 */
#include "engine/math/Rotations.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/Vectors.h"

namespace engine::Rotations_test {
namespace {

// Compares plain numbers, so 359.99 is not near 0 here; angles must read back on the expected side
// of the wrap.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct EulerCase {
    Vector3 input;
    // The expected angles, which differ from the input when pitch passes 90 degrees or an angle
    // lies outside 0 to 360.
    Vector3 readBack;
};

class EulerTable : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTable, ReadsBackInZeroTo360AndIsTheSameRotation) {
    const auto& c = GetParam();
    const Quaternion q = Rotations::Euler(c.input);
    const Vector3 e = Rotations::EulerAngles(q);
    ExpectNear(e, c.readBack, 0.02f);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(e[axis], 0.0f);
        EXPECT_LT(e[axis], 360.0f);
    }
    // Different triples can name one rotation, as (100, 0, 0) and (80, 180, 180) do, so the round
    // trip is judged by the angle between the quaternions.
    EXPECT_LT(Rotations::Angle(Rotations::Euler(e), q), 0.05f);
}

// Folding over turns pitch p into 180 - p and adds 180 to the other two, so (170, 20, 10) reads
// back as (10, 200, 190). In the gimbal lock row y is 30 - 40 = -10, which wraps to 350.
INSTANTIATE_TEST_SUITE_P(Rotations, EulerTable,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},              //
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},        //
                                           EulerCase{{-30, 0, 0}, {330, 0, 0}},          //
                                           EulerCase{{0, 370, -10}, {0, 10, 350}},       //
                                           EulerCase{{100, 0, 0}, {80, 180, 180}},       // past 90 folds over
                                           EulerCase{{170, 20, 10}, {10, 200, 190}},     //
                                           EulerCase{{90, 30, 40}, {90, 350, 0}},        // gimbal lock: all in y
                                           EulerCase{{270, 15, 0}, {270, 15, 0}},        //
                                           EulerCase{{45, 180, 270}, {45, 180, 270}}));

TEST(Rotations, EulerAppliesZThenXThenY) {
    // Z first rolls +X onto +Y; X then pitches +Y onto +Z; Y then yaws +Z onto +X.
    const Quaternion q = Rotations::Euler(90, 90, 90);
    ExpectNear(q * Vectors::right, Vectors::right);
    ExpectNear(Rotations::Euler(0, 90, 0) * Vectors::forward, Vectors::right);
    // A positive pitch tips forward downwards, not up.
    ExpectNear(Rotations::Euler(90, 0, 0) * Vectors::forward, Vectors::down);
}

struct LookCase {
    // Becomes the suffix of the test's name, so it must be unique within the table and hold no
    // spaces.
    const char* name;
    Vector3 forward;
    Vector3 up;
    Vector3 expectedForward; // where +Z ends up
    Vector3 expectedUp;      // where +Y ends up
};

class LookTable : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookTable, PointsZAlongForwardWithUpLeaningUp) {
    const auto& c = GetParam();
    const Quaternion q = Rotations::LookRotation(c.forward, c.up);
    ExpectNear(q * Vectors::forward, c.expectedForward);
    ExpectNear(q * Vectors::up, c.expectedUp);
}

// The expected vectors are unit length even where the forward given is 5 or 3 long. For TiltedUp,
// up has to lean back to (0, 0.7071, -0.7071) to stay at a right angle to forward. In
// ForwardAlongUp, the quarter turn that lifts +Z onto +Y carries +Y onto -Z.
INSTANTIATE_TEST_SUITE_P(
    Rotations, LookTable,
    ::testing::Values(LookCase{"Identity", {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
                      LookCase{"Right", {5, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
                      LookCase{"Back", {0, 0, -1}, {0, 1, 0}, {0, 0, -1}, {0, 1, 0}},
                      LookCase{"TiltedUp", {0, 1, 1}, {0, 1, 0}, {0, 0.7071f, 0.7071f}, {0, 0.7071f, -0.7071f}},
                      LookCase{"UpsideDown", {0, 0, 1}, {0, -1, 0}, {0, 0, 1}, {0, -1, 0}},
                      // Degenerate: zero forward is identity; forward along up
                      // is the shortest turn from +Z.
                      LookCase{"ZeroForward", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
                      LookCase{"ForwardAlongUp", {0, 3, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, -1}},
                      LookCase{"ForwardAgainstUp", {0, -1, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rotations, FromToHandlesOppositeVectors) {
    const Quaternion q = Rotations::FromToRotation(Vectors::forward, Vectors::back);
    // The axis of a half turn is a free choice, so the test looks just at where forward lands.
    ExpectNear(q * Vectors::forward, Vectors::back);
    ExpectNear(Rotations::FromToRotation(Vectors::up, Vectors::right) * Vectors::up, Vectors::right);
}

TEST(Rotations, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion from = Rotations::identity;
    const Quaternion to = Rotations::Euler(0, 90, 0);
    EXPECT_NEAR(Rotations::Angle(from, Rotations::RotateTowards(from, to, 30)), 30.0f, 0.01f);
    // A step of 120 exceeds the 90 degrees between the two and must stop at `to`.
    EXPECT_NEAR(Rotations::Angle(to, Rotations::RotateTowards(from, to, 120)), 0.0f, 0.01f);
    EXPECT_NEAR(Rotations::Angle(from, to), 90.0f, 0.01f);
}

TEST(Rotations, SlerpTakesTheShortWay) {
    const Quaternion a = Rotations::Euler(0, 10, 0);
    // Turning by 350 degrees is the same as turning by -10, and the minus sign changes the
    // components but not the rotation. Midway between 10 and -10 is no turn at all; the long way
    // would end at 180.
    const Quaternion b = -Rotations::Euler(0, 350, 0);
    const Quaternion mid = Rotations::Slerp(a, b, 0.5f);
    EXPECT_LT(Rotations::Angle(mid, Rotations::identity), 0.01f);
}

} // namespace
} // namespace engine::Rotations_test
