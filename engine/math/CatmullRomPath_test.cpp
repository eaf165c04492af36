/*
 * Checks the curve formulas at their ends and their slope in the middle, then the measured path
 * built on them: its length, its even pace, closing, and the inputs with too few points.
 */
#include "engine/math/CatmullRomPath.h"

#include <gtest/gtest.h>

#include "engine/math/Curves.h"

namespace engine::CatmullRomPath_test {
namespace {

TEST(Curves, EndsAndMiddles) {
    const Vector3 p0(0, 0, 0), p1(1, 0, 0), p2(2, 1, 0), p3(3, 1, 0);
    EXPECT_EQ(Curves::CatmullRom(p0, p1, p2, p3, 0.0f), p1);
    EXPECT_EQ(Curves::CatmullRom(p0, p1, p2, p3, 1.0f), p2);
    EXPECT_EQ(Curves::CubicBezier(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(Curves::CubicBezier(p0, p1, p2, p3, 1.0f), p3);
    EXPECT_EQ(Curves::CubicBezier(p0, p1, p2, p3, 1.5f), p3); // clamped
    // The derivative is the slope of the curve.
    const float h = 1e-3f;
    // A central difference around t = 0.5. Dividing by 0.002 magnifies float rounding, so the
    // tolerance below is loose.
    const Vector3 slope = (Curves::CatmullRom(p0, p1, p2, p3, 0.5f + h) - Curves::CatmullRom(p0, p1, p2, p3, 0.5f - h)) /
                          (2.0f * h);
    const Vector3 d = Curves::CatmullRomDerivative(p0, p1, p2, p3, 0.5f);
    EXPECT_NEAR(slope.x, d.x, 1e-2f);
    EXPECT_NEAR(slope.y, d.y, 1e-2f);
}

TEST(CatmullRomPath, MeasuresAndWalksEvenly) {
    // Unequal segments tell the two ways of walking apart: half the length is x = 20, while half
    // the segments would be the middle point, x = 10.
    const CatmullRomPath line({{0, 0, 0}, {10, 0, 0}, {40, 0, 0}}, false, 10);
    EXPECT_EQ(line.SegmentCount(), 2u);
    EXPECT_NEAR(line.Length(), 40.0f, 1e-3f);
    EXPECT_NEAR(line.PointAt(0.5).x, 20.0f, 0.05f);
    EXPECT_EQ(line.PointAt(-1.0), Vector3(0, 0, 0));
    EXPECT_EQ(line.PointAt(2.0), Vector3(40, 0, 0));

    // Closed needs three points; two make an open path.
    EXPECT_FALSE(CatmullRomPath({{0, 0, 0}, {1, 0, 0}}, true, 3).closed());
    // The fourth segment leads from the last point back to the first, so fraction 1 lands on the
    // start.
    const CatmullRomPath loop({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true, 10);
    EXPECT_EQ(loop.SegmentCount(), 4u);
    EXPECT_NEAR(glm::distance(loop.PointAt(1.0), Vector3(0, 0, 0)), 0.0f, 1e-4f);

    // No points give the origin; a single point is returned whatever the fraction.
    EXPECT_EQ(CatmullRomPath({}, false, 3).PointAt(0.5), Vector3(0.0f));
    EXPECT_EQ(CatmullRomPath({{1, 2, 3}}, false, 3).PointAt(0.5), Vector3(1, 2, 3));
}

} // namespace
} // namespace engine::CatmullRomPath_test
