#include "game/core/util/splines/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Curves.h"
#include "engine/math/testing/ExpectVector.h"
#include "game/core/util/splines/SplineUtils.h"

namespace Game::Core::Spline_test {
namespace {

using engine::Vector3;
using engine::testing::ExpectNear;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A straight spline from (0,0,0) to (10,0,0) whose handles split it in
// thirds: its position is exactly 10 t along X.
Spline Straight(int32_t sampleRate = 10) {
    Spline spline;
    spline.sampleRate = sampleRate;
    spline.points = {SplinePoint({0, 0, 0}, {0, 0, 0}, {10.0f / 3, 0, 0}, {0, 1, 0}, 1.0f),
                     SplinePoint({10, 0, 0}, {20.0f / 3, 0, 0}, {10, 0, 0}, {1, 0, 0}, 3.0f)};
    return spline;
}

// The same line with both handles on the first point: x = 10 t^3, so even
// fractions bunch near the start.
Spline Bunched(int32_t sampleRate) {
    Spline spline;
    spline.sampleRate = sampleRate;
    spline.points = {SplinePoint({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 1.0f),
                     SplinePoint({10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, 1.0f)};
    return spline;
}

TEST(SplineUtils, AreTheEngineCurves) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 1), p3(4, 0, 1);
    for (float t : {-0.5f, 0.0f, 0.3f, 1.0f, 1.5f}) {
        EXPECT_EQ(SplineUtils::CatmullRom(p0, p1, p2, p3, t), engine::Curves::CatmullRom(p0, p1, p2, p3, t));
        EXPECT_EQ(SplineUtils::CubicBezierDerivative(p0, p1, p2, p3, t),
                  engine::Curves::CubicBezierDerivative(p0, p1, p2, p3, t));
        EXPECT_EQ(SplineUtils::CubicBezierSecondDerivative(p0, p1, p2, p3, t),
                  engine::Curves::CubicBezierSecondDerivative(p0, p1, p2, p3, t));
    }
    EXPECT_EQ(SplineUtils::CubicBezier(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(SplineUtils::CubicBezier(p0, p1, p2, p3, 1.0f), p3);
    EXPECT_EQ(SplineUtils::CubicBezier(p0, p1, p2, p3, 1.5f), p3);
    EXPECT_EQ(SplineUtils::CatmullRom(p0, p1, p2, p3, 0.0f), p1);
    EXPECT_EQ(SplineUtils::CatmullRom(p0, p1, p2, p3, 1.0f), p2);
}

struct PositionCase {
    double percent;
    float x;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
    *out << "percent " << c.percent;
}

class StraightSplinePositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(StraightSplinePositions, AreClampedFractionsOfTheWay) {
    ExpectNear(Straight().EvaluatePosition(GetParam().percent), Vector3(GetParam().x, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, StraightSplinePositions,
                         ::testing::Values(PositionCase{0.0, 0.0f}, PositionCase{0.25, 2.5f}, PositionCase{1.0, 10.0f},
                                           PositionCase{-1.0, 0.0f}, PositionCase{1.5, 10.0f},
                                           PositionCase{NaN, 0.0f}));

TEST(Spline, CountsSegmentsAndSamples) {
    Spline spline;
    EXPECT_EQ(spline.sampleRate, 10);
    EXPECT_FALSE(spline.closed);
    EXPECT_EQ(spline.EvaluatePosition(0.5), Vector3(0.0f));
    EXPECT_EQ(Straight().Iterations(), 10);

    spline = Straight(5);
    spline.points.push_back(SplinePoint({10, 0, 10}, {10, 0, 8}, {10, 0, 12}, {0, 1, 0}, 1.0f));
    spline.closed = true;
    EXPECT_EQ(spline.Segments(), 3);
    EXPECT_EQ(spline.Iterations(), 13);
    // The closing segment ends on the first point.
    ExpectNear(spline.EvaluatePosition(1.0), Vector3(0, 0, 0));

    std::vector<SplineSample> samples;
    std::vector<double> percents;
    Spline two = Straight();
    two.EvaluateUniform(samples, percents);
    EXPECT_EQ(samples.size(), 10u) << "a two-point open spline at the default rate";
    ExpectNear(samples.back().position, Vector3(10, 0, 0));
}

TEST(Spline, EvaluateFillsTheSample) {
    Spline spline = Straight();
    SplineSample sample;
    spline.Evaluate(0.5, sample);
    ExpectNear(sample.position, Vector3(5, 0, 0));
    ExpectNear(sample.forward, Vector3(1, 0, 0));
    // The normals turn from up to right, the sizes from 1 to 3.
    ExpectNear(sample.up, Vector3(std::sqrt(0.5f), std::sqrt(0.5f), 0));
    EXPECT_FLOAT_EQ(sample.size, 2.0f);
    EXPECT_EQ(sample.percent, 0.5);
    spline.Evaluate(7.0, sample);
    EXPECT_EQ(sample.percent, 1.0);
    ExpectNear(sample.position, Vector3(10, 0, 0));

    // A closed spline of two points is an open one from then on.
    spline.closed = true;
    spline.Evaluate(0.5, sample);
    EXPECT_FALSE(spline.closed);

    Spline one;
    one.points = {SplinePoint({1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, -1}, 4.0f)};
    one.Evaluate(0.3, sample);
    EXPECT_EQ(sample.position, Vector3(1, 2, 3));
    EXPECT_EQ(sample.up, Vector3(0, 0, -1));
    EXPECT_EQ(sample.forward, Vector3(0, 0, 1));
    EXPECT_EQ(sample.size, 4.0f);
    EXPECT_EQ(one.EvaluatePosition(0.9), Vector3(1, 2, 3));

    // Handles on the points themselves leave no tangent at the ends.
    Spline flat = Bunched(10);
    flat.Evaluate(0.0, sample);
    EXPECT_EQ(sample.forward, Vector3(0.0f));

    Spline empty;
    empty.Evaluate(0.5, sample);
    EXPECT_EQ(sample.position, Vector3(0.0f));
    EXPECT_EQ(sample.up, Vector3(0.0f));
    EXPECT_EQ(sample.size, 0.0f);
    EXPECT_EQ(sample.percent, 0.0);
}

struct LengthCase {
    const char* name;
    double from;
    double to;
    double resolution;
    float length;
};

void PrintTo(const LengthCase& c, std::ostream* out) {
    *out << c.name;
}

class StraightSplineLengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(StraightSplineLengths, MeasureTheSampledCurve) {
    const LengthCase& c = GetParam();
    EXPECT_NEAR(Straight().CalculateLength(c.from, c.to, c.resolution), c.length, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StraightSplineLengths,
    ::testing::Values(LengthCase{"Whole", 0.0, 1.0, 1.0, 10.0f}, LengthCase{"Middle", 0.25, 0.75, 1.0, 5.0f},
                      LengthCase{"ClampedEnds", -3.0, 4.0, 1.0, 10.0f},
                      LengthCase{"ToBeforeFromIsEmpty", 0.75, 0.25, 1.0, 0.0f},
                      LengthCase{"CoarserResolution", 0.0, 1.0, 0.3, 10.0f},
                      LengthCase{"ResolutionAboveOneIsOne", 0.0, 1.0, 5.0, 10.0f},
                      LengthCase{"NoResolution", 0.0, 1.0, 0.0, 0.0f},
                      LengthCase{"NegativeResolution", 0.0, 1.0, -1.0, 0.0f},
                      LengthCase{"ResolutionNotANumber", 0.0, 1.0, NaN, 0.0f},
                      LengthCase{"FromNotANumberIsTheStart", NaN, 0.5, 1.0, 5.0f}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(Spline, LengthOfACurveIsItsChords) {
    // A quarter circle of radius 10 from Bezier handles: the chords of ten
    // samples fall a little short of the arc (15.708).
    Spline arc;
    const float k = 0.5523f * 10.0f;
    arc.points = {SplinePoint({10, 0, 0}, {10, 0, -k}, {10, 0, k}, {0, 1, 0}, 1.0f),
                  SplinePoint({0, 0, 10}, {k, 0, 10}, {-k, 0, 10}, {0, 1, 0}, 1.0f)};
    const float coarse = arc.CalculateLength();
    arc.sampleRate = 200;
    const float fine = arc.CalculateLength();
    EXPECT_LT(coarse, fine);
    EXPECT_NEAR(fine, 15.708f, 0.01f);
    EXPECT_NEAR(coarse, 15.708f, 0.1f);
}

struct TravelCase {
    const char* name;
    double start;
    float distance;
    double reached;
    float moved;
};

void PrintTo(const TravelCase& c, std::ostream* out) {
    *out << c.name;
}

class StraightSplineTravel : public ::testing::TestWithParam<TravelCase> {};

TEST_P(StraightSplineTravel, GoesForwardAlongTheLength) {
    const TravelCase& c = GetParam();
    float moved = -1.0f;
    EXPECT_NEAR(Straight().Travel(c.start, c.distance, moved), c.reached, 1e-6);
    EXPECT_NEAR(moved, c.moved, 1e-4f);
}

// The samples of the straight spline are 10/9 apart, and `moved` counts the
// whole sample steps walked.
INSTANTIATE_TEST_SUITE_P(
    Cases, StraightSplineTravel,
    ::testing::Values(TravelCase{"NoDistanceStays", 0.25, 0.0f, 0.25, 0.0f},
                      TravelCase{"PastTheEndIsTheEnd", 1.2, 5.0f, 1.0, 0.0f},
                      TravelCase{"FromTheStartHalfWay", 0.0, 5.0f, 0.5, 50.0f / 9},
                      TravelCase{"BetweenSamples", 0.1, 2.5f, 0.35, 1.0f / 9 + 30.0f / 9},
                      TravelCase{"MoreThanIsLeft", 0.5, 8.0f, 1.0, 5.0f},
                      TravelCase{"BackwardsGoesNowhere", 0.4, -2.0f, 0.4, 0.0f},
                      TravelCase{"StartNotANumberIsTheStart", NaN, 1.0f, 0.1, 10.0f / 9}),
    [](const ::testing::TestParamInfo<TravelCase>& info) { return std::string(info.param.name); });

TEST(Spline, EvaluateUniformSpacesSamplesByLength) {
    // Even fractions of this curve bunch at the start (x = 10 t^3).
    Spline spline = Bunched(50);
    ASSERT_LT(spline.EvaluatePosition(1.0 / 49).x, 0.001f);

    std::vector<SplineSample> samples;
    std::vector<double> reached;
    spline.EvaluateUniform(samples, reached);
    ASSERT_EQ(samples.size(), 50u);
    ASSERT_EQ(reached.size(), 50u);
    // Each walk goes one step of chords from where the last one stopped; the
    // point it stops at lies on the curve, a little behind its chord, so the
    // small shortfalls gather into the last gap.
    const float step = 10.0f / 49.0f;
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].position.x - samples[i - 1].position.x, step, 0.005f) << "sample " << i;
        EXPECT_NEAR(reached[i], std::cbrt(samples[i].position.x / 10.0f), 1e-3) << "sample " << i;
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].percent, static_cast<double>(i) / 49.0, 1e-12) << "sample " << i;
    }
    EXPECT_EQ(samples.back().position, Vector3(10, 0, 0));
    EXPECT_LT(samples.back().position.x - samples[48].position.x, 1.5f * step);
    EXPECT_EQ(samples.front().percent, 0.0);
    EXPECT_EQ(samples.back().percent, 1.0);
    EXPECT_EQ(reached.back(), 1.0);

    // Arrays of the right length are filled in place; others are replaced.
    const SplineSample* storage = samples.data();
    spline.EvaluateUniform(samples, reached);
    EXPECT_EQ(samples.data(), storage);
    spline.sampleRate = 10;
    spline.EvaluateUniform(samples, reached);
    EXPECT_EQ(samples.size(), 10u);
    EXPECT_EQ(reached.size(), 10u);
}

TEST(Spline, EvaluateUniformOverPartOfTheSpline) {
    // From 0.1 to 0.5 of the straight spline (samples 10/9 apart): six samples
    // over the 4 units between x 1 and x 5, so 0.8 apart, the last one included.
    // (A step of the whole spline's 9 gaps would leave 4/9 between the first
    // five and a jump of 2.2 to the last.)
    Spline spline = Straight();
    std::vector<SplineSample> samples;
    std::vector<double> reached;
    spline.EvaluateUniform(samples, reached, 0.1, 0.5);
    ASSERT_EQ(samples.size(), 6u);
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].position.x, 1.0f + 0.8f * static_cast<float>(i), 1e-4f) << "sample " << i;
        EXPECT_NEAR(samples[i].percent, 0.1 + 0.08 * static_cast<double>(i), 1e-12) << "sample " << i;
        EXPECT_NEAR(reached[i], 0.1 + 0.08 * static_cast<double>(i), 1e-5) << "sample " << i;
    }

    // A range of one fraction is one sample; to before from means from.
    spline.EvaluateUniform(samples, reached, 0.0, 0.0);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].position, Vector3(0.0f));
    spline.EvaluateUniform(samples, reached, 0.7, 0.2);
    ASSERT_EQ(samples.size(), 2u);
    ExpectNear(samples[1].position, Vector3(7, 0, 0));
    EXPECT_EQ(samples[1].percent, 0.7);
}

TEST(Spline, InputsWithoutAnAnswerGiveNeutralOnes) {
    std::vector<SplineSample> samples(3);
    std::vector<double> reached(3, 0.5);
    float moved = -1.0f;

    Spline empty;
    EXPECT_EQ(empty.CalculateLength(), 0.0f);
    EXPECT_EQ(empty.Travel(0.3, 1.0f, moved), 0.0);
    EXPECT_EQ(moved, 0.0f);
    empty.EvaluateUniform(samples, reached);
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(reached.size(), 3u) << "only the samples change";

    // A sample rate below 2 cuts no segment into steps.
    for (int32_t rate : {1, 0, -5}) {
        Spline spline = Straight(rate);
        EXPECT_EQ(spline.CalculateLength(), 0.0f) << rate;
        EXPECT_EQ(spline.Travel(0.3, 1.0f, moved), 0.3) << rate;
        samples.resize(3);
        spline.EvaluateUniform(samples, reached);
        EXPECT_TRUE(samples.empty()) << rate;
        ExpectNear(spline.EvaluatePosition(0.5), Vector3(5, 0, 0));
    }

    // One point has no length and nowhere to go.
    Spline one;
    one.points = {SplinePoint({1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 1.0f)};
    EXPECT_EQ(one.CalculateLength(), 0.0f);
    EXPECT_EQ(one.Travel(0.0, 1.0f, moved), 0.0);
    one.EvaluateUniform(samples, reached);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].position, Vector3(1, 2, 3));
    one.closed = true;
    EXPECT_EQ(one.CalculateLength(), 0.0f);

    Spline straight = Straight();
    straight.EvaluateUniform(samples, reached, NaN, NaN);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].position, Vector3(0.0f));
}

} // namespace
} // namespace Game::Core::Spline_test
