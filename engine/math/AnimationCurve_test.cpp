/*
 * Checks curve evaluation through a table of cases, and key insertion through one separate test.
 * Each row carries a curve, a time and the value wanted there, and a single parameterised body
 * runs them all, so a new case is a new row.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine::AnimationCurve_test {
namespace {

// `name` ends up in the test's own name through the lambda below, so it must be unique and made of
// letters and digits.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

// FlatKeysEaseIn, for example, is 3t^2 - 2t^3 at t = 0.25: 0.1875 - 0.03125 = 0.15625.
TEST_P(CurveEvaluation, FollowsItsKeysAndHoldsTheEndsOutside) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
}

// Flat keys ease in and out (the Hermite curve of zero slopes); a line stays
// a line; outside the keys the curve holds its end values.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveEvaluation,
    ::testing::Values(CurveCase{"NoKey", AnimationCurve(), 3.0f, 0.0f},
                      CurveCase{"OneKey", AnimationCurve({{1.0f, 4.0f}}), -5.0f, 4.0f},
                      CurveCase{"LineMiddle", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f), 0.5f, 0.25f},
                      CurveCase{"LineBefore", AnimationCurve::Linear(0.0f, 0.2f, 2.0f, 1.0f), -1.0f, 0.2f},
                      CurveCase{"LineAfter", AnimationCurve::Linear(0.0f, 0.2f, 2.0f, 1.0f), 9.0f, 1.0f},
                      CurveCase{"FlatKeysHalfway", AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}), 0.5f, 0.5f},
                      CurveCase{"FlatKeysEaseIn", AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}), 0.25f, 0.15625f},
                      CurveCase{"UnsortedKeys", AnimationCurve({{2.0f, 1.0f}, {0.0f, 0.0f}}), 2.0f, 1.0f},
                      CurveCase{"Constant", AnimationCurve::Constant(0.0f, 1.0f, 0.3f), 0.7f, 0.3f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

TEST(AnimationCurve, AddedKeysKeepTheirOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    // Added last but timed between the other two, so it must land at index 1; the old line gave 1
    // at this time, not 5.
    curve.AddKey({1.0f, 5.0f, 0.0f, 0.0f});
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1].time, 1.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 5.0f, 1e-5f);
}

} // namespace
} // namespace engine::AnimationCurve_test
