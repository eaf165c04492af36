/*
 * Tests Easing::Evaluate in two ways. The first test runs over the table of families and checks
 * what the curves share: their ends, their midpoint and their symmetry. The parameterised test
 * then pins single points, since a wrong curve could still be symmetric. The last test varies the
 * overshoot, which the others leave at its default.
 */
#include "kit/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kit::Easing_test {
namespace {

// One curve shape in its three forms, so that the forms can be checked against each other.
struct Family {
    const char* name;
    Ease in;
    Ease out;
    Ease inOut;
};

// Linear has no in and out forms and is checked on its own. A family added to Ease is covered by
// the symmetry checks only once it has a row here.
const std::vector<Family> kFamilies = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndOutMirrorsIn) {
    // Exact comparison works because Linear returns its input unchanged.
    EXPECT_EQ(Easing::Evaluate(Ease::Linear, 0.3), 0.3);
    for (const auto& f : kFamilies) {
        // Adds the family's name to a failure message, which would otherwise show only numbers.
        SCOPED_TRACE(f.name);
        for (Ease e : {f.in, f.out, f.inOut}) {
            EXPECT_NEAR(Easing::Evaluate(e, 0.0), 0.0, 1e-12);
            EXPECT_NEAR(Easing::Evaluate(e, 1.0), 1.0, 1e-12);
        }
        // Both halves of an in-out curve must meet here, so a jump between its two branches shows
        // up.
        EXPECT_NEAR(Easing::Evaluate(f.inOut, 0.5), 0.5, 1e-12);
        for (double t : {0.1, 0.25, 0.6, 0.9}) {
            // For Quad at t = 0.25: out gives 1 - 0.75 * 0.75 = 0.4375, and 1 - in(0.75) = 1 -
            // 0.5625 is the same.
            EXPECT_NEAR(Easing::Evaluate(f.out, t), 1.0 - Easing::Evaluate(f.in, 1.0 - t), 1e-12) << t;
            // In-out is point-symmetric about the middle.
            EXPECT_NEAR(Easing::Evaluate(f.inOut, t), 1.0 - Easing::Evaluate(f.inOut, 1.0 - t), 1e-12) << t;
        }
    }
}

struct KnownValue {
    const char* name;
    Ease ease;
    double t;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KnownValue; without it a failure would print the raw bytes of the struct.
void PrintTo(const KnownValue& c, std::ostream* os) { *os << c.name; }

class EasingValues : public ::testing::TestWithParam<KnownValue> {};

// Values worked out by hand from the standard formulas.
TEST_P(EasingValues, MatchTheStandardFormulas) {
    const auto& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EasingValues,
    ::testing::Values(KnownValue{"InSine", Ease::InSine, 0.5, 1.0 - std::sqrt(0.5)},
                      KnownValue{"OutSine", Ease::OutSine, 0.5, std::sqrt(0.5)},
                      KnownValue{"InOutSine", Ease::InOutSine, 0.25, (1.0 - std::sqrt(0.5)) / 2.0},
                      KnownValue{"InQuad", Ease::InQuad, 0.5, 0.25}, KnownValue{"OutQuad", Ease::OutQuad, 0.5, 0.75},
                      KnownValue{"InOutQuad", Ease::InOutQuad, 0.25, 0.125},
                      KnownValue{"InOutQuadLate", Ease::InOutQuad, 0.75, 0.875},
                      KnownValue{"InCubic", Ease::InCubic, 0.5, 0.125},
                      KnownValue{"OutCubic", Ease::OutCubic, 0.5, 0.875},
                      KnownValue{"InOutCubic", Ease::InOutCubic, 0.25, 0.0625},
                      KnownValue{"InQuart", Ease::InQuart, 0.5, 0.0625},
                      KnownValue{"InOutQuart", Ease::InOutQuart, 0.25, 0.03125},
                      KnownValue{"InQuint", Ease::InQuint, 0.5, 0.03125},
                      KnownValue{"OutQuint", Ease::OutQuint, 0.5, 0.96875},
                      KnownValue{"InExpo", Ease::InExpo, 0.5, 0.03125},
                      KnownValue{"OutExpo", Ease::OutExpo, 0.5, 0.96875},
                      KnownValue{"InOutExpo", Ease::InOutExpo, 0.25, 0.015625},
                      KnownValue{"InCirc", Ease::InCirc, 0.5, 1.0 - std::sqrt(0.75)},
                      KnownValue{"OutCirc", Ease::OutCirc, 0.5, std::sqrt(0.75)},
                      KnownValue{"InBack", Ease::InBack, 0.5, 2.70158 * 0.125 - 1.70158 * 0.25},
                      KnownValue{"OutBack", Ease::OutBack, 0.5, 1.0 - 2.70158 * 0.125 + 1.70158 * 0.25},
                      KnownValue{"InOutBackOvershoots", Ease::InOutBack, 0.1,
                                 (0.2 * 0.2 * ((2.5949095 + 1.0) * 0.2 - 2.5949095)) / 2.0},
                      KnownValue{"InElastic", Ease::InElastic, 0.5, -0.015625},
                      KnownValue{"OutElastic", Ease::OutElastic, 0.5, 1.015625},
                      KnownValue{"OutBounce", Ease::OutBounce, 0.5, 0.765625},
                      KnownValue{"OutBounceFirstArc", Ease::OutBounce, 0.2, 7.5625 * 0.04},
                      KnownValue{"OutBounceLastArc", Ease::OutBounce, 0.95,
                                 7.5625 * (0.95 - 2.625 / 2.75) * (0.95 - 2.625 / 2.75) + 0.984375},
                      KnownValue{"InBounce", Ease::InBounce, 0.5, 0.234375},
                      KnownValue{"InOutBounce", Ease::InOutBounce, 0.25, 0.1171875},
                      KnownValue{"ClampedBelow", Ease::OutQuad, -1.0, 0.0},
                      KnownValue{"ClampedAbove", Ease::InQuad, 2.0, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, OvershootShapesTheBackCurves) {
    // With overshoot 0 the square term vanishes and 0.5 cubed remains.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5, 0.0), 0.125, 1e-12); // no pull: cubic
    // A larger overshoot dips lower: 4 * 0.027 - 3 * 0.09 = -0.162, against about -0.080 with the
    // default.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3, 3.0), Easing::Evaluate(Ease::InBack, 0.3));
}

} // namespace
} // namespace kit::Easing_test
