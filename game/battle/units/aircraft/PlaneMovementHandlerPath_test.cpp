/*
 * Checks the path a plane gets to one destination, both the numbers worked out on the way and the
 * points left to fly. Each test puts a plane at the origin with a velocity, generates a path to a
 * position and heading, then reads the shape and the queue. The tests never tick the physics, so
 * the path starts from what the rig has set up. Most expected numbers can be worked by hand from
 * the angle between the flight and the line to the destination.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Rotations.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"

namespace Game::Units::PlaneMovementHandlerPath_test {
namespace {

using engine::Vector3;
using engine::testing::ExpectNear;
using Path = PlaneMovementHandler::Path;
using TransformData = PlaneMovementHandler::TransformData;
using testing::PlaneRig;

// A plane at the origin with a velocity, and a path to make for it.
struct PathRig : PlaneRig {
    PlaneMovementHandler* handler = nullptr;
    Path path;

    // The path takes only a direction from the velocity, which it normalizes, so 40 and 1 give the
    // same curve; zero is the special case.
    explicit PathRig(Vector3 velocity) {
        PlaneGameUnit* plane = MakePlane(Model(), {});
        handler = plane->gameObject()->GetComponent<PlaneMovementHandler>();
        handler->SetIsActive(true);
        handler->Rigidbody()->SetVelocity(velocity);
    }

    // The result refers to the path's own shape, which the next call overwrites.
    const Path::Shape& Generate(Vector3 destination, float heading, int sampleOverride = 0) {
        path.GeneratePath(*handler, TransformData(destination, engine::Rotations::Euler(0.0f, heading, 0.0f)),
                          sampleOverride);
        return path.LastShape();
    }
    std::vector<Vector3> Points() const { return {path.PointQueue().begin(), path.PointQueue().end()}; }
};

TEST(PlanePath, WithSampleOverrideOneIsTheDestinationAlone) {
    PathRig rig(Vector3(0, 0, 40));
    rig.Generate(Vector3(300, 50, 900), 90.0f);
    // The first path must hold several points, or the second call could not show that old points
    // are dropped.
    ASSERT_GT(rig.Points().size(), 1u);
    rig.Generate(Vector3(300, 50, 900), 90.0f, 1);
    EXPECT_EQ(rig.Points(), std::vector<Vector3>{Vector3(300, 50, 900)});
}

TEST(PlanePath, StraightAheadIsNinePointsEvenlyToTheDestination) {
    PathRig rig(Vector3(0, 0, 40));
    // The angle is 0, so the curviness is 0 and both handles fall back to 5. The rate of 0 becomes
    // 1, which makes the length the plain distance: 1650 / 165 gives 10 samples, and the first,
    // the plane's own position, is left out.
    const Path::Shape& shape = rig.Generate(Vector3(0, 0, 1650), 0.0f);
    EXPECT_FLOAT_EQ(shape.StartHandle, 5.0f);
    EXPECT_FLOAT_EQ(shape.EndHandle, 5.0f);
    EXPECT_EQ(shape.SampleRate, 1);
    EXPECT_NEAR(shape.Length, 1650.0f, 0.01f);
    const std::vector<Vector3> points = rig.Points();
    ASSERT_EQ(points.size(), 9u);
    // About 183 units apart: the spline walks its chords, which bunch where
    // the short handles slow the curve down.
    Vector3 previous(0.0f);
    for (const Vector3& point : points) {
        EXPECT_NEAR(glm::distance(point, previous), 1650.0f / 9.0f, 0.04f * 1650.0f / 9.0f);
        EXPECT_NEAR(point.x, 0.0f, 1e-3f);
        previous = point;
    }
    ExpectNear(points.back(), Vector3(0, 0, 1650), 1e-3f);
}

struct ShortCase {
    float distance;
    int spacings; // the rounded length over 165
};

class PlanePathShort : public ::testing::TestWithParam<ShortCase> {};

TEST_P(PlanePathShort, ADestinationWithinTwoSpacingsIsTheWholePath) {
    PathRig rig(Vector3(0, 0, 40));
    const Path::Shape& shape = rig.Generate(Vector3(0, 0, GetParam().distance), 0.0f);
    EXPECT_EQ(static_cast<int>(std::nearbyint(shape.Length / Path::PointSpacing)), GetParam().spacings);
    EXPECT_EQ(rig.Points(), std::vector<Vector3>{Vector3(0, 0, GetParam().distance)});
}

// The lengths divide to 0.36, 0.91 and 1.497 spacings. Two are needed before the spline is
// sampled, so 247.5 is about where the single point ends.
INSTANTIATE_TEST_SUITE_P(Cases, PlanePathShort,
                         ::testing::Values(ShortCase{60.0f, 0}, ShortCase{150.0f, 1}, ShortCase{247.0f, 1}));

TEST(PlanePath, AtRightAnglesThereIsNoCrossingAndTheHandlesAreLong) {
    PathRig rig(Vector3(0, 0, 40));
    const float d = 1000.0f;
    // 90 degrees is over the limit of 60 for a crossing. The curviness, 90 / 35, is capped at 1,
    // so the handles are the smaller of 2500 and 0.5 * 1000 / 0.3827, about 1306.6.
    const Path::Shape& shape = rig.Generate(Vector3(d, 0, 0), 90.0f);
    EXPECT_NEAR(shape.Angle, 90.0f, 1e-3f);
    EXPECT_FALSE(shape.HasCrossing);
    EXPECT_FLOAT_EQ(shape.Curviness, 1.0f);
    EXPECT_NEAR(shape.StartHandle, 1.3066f * d, 0.5f);
    EXPECT_NEAR(shape.EndHandle, 1.3066f * d, 0.5f);
    // The curve leaves along the flight and arrives along the heading.
    const std::vector<Vector3> points = rig.Points();
    ASSERT_GE(points.size(), 3u);
    EXPECT_GT(points.front().z, points.front().x) << "first still mostly ahead";
    ExpectNear(points.back(), Vector3(d, 0, 0), 1e-3f);
    const Vector3 arrival = glm::normalize(points.back() - points[points.size() - 2]);
    EXPECT_GT(arrival.x, 0.9f);
}

TEST(PlanePath, AGentleTurnCrossesTheArrivalLineAndSizesItsHandlesByTheCrossing) {
    PathRig rig(Vector3(0, 0, 40));
    // The flight line runs up z and the arrival line runs back along x from the destination, so
    // they meet at (0, 0, 1000). The angle is about 26.6 degrees and the curviness 0.76. With
    // handles of 500 and 175 the rate is 0.76 * (2 + 5) = 5.3, rounded to 5.
    const Path::Shape& shape = rig.Generate(Vector3(500, 0, 1000), 90.0f);
    ASSERT_TRUE(shape.HasCrossing);
    ExpectNear(shape.Crossing, Vector3(0, 0, 1000), 1e-2f);
    EXPECT_NEAR(shape.Curviness, std::atan(0.5f) * 57.29578f / 35.0f, 1e-4f);
    EXPECT_NEAR(shape.StartHandle, 500.0f, 1e-2f) << "half the way to the crossing";
    EXPECT_NEAR(shape.EndHandle, 175.0f, 1e-2f) << "0.35 of the crossing's distance back";
    EXPECT_EQ(shape.SampleRate, 5);
    // Spaced evenly along the curve, as evenly as the spline's chords measure
    // it (the last gap takes what the walk along the chords fell short by).
    const std::vector<Vector3> points = rig.Points();
    const int count = static_cast<int>(std::nearbyint(shape.Length / Path::PointSpacing));
    ASSERT_EQ(points.size(), static_cast<size_t>(count - 1));
    // The samples include both ends, so `count` of them leave one gap fewer.
    const float spacing = shape.Length / static_cast<float>(count - 1);
    Vector3 previous(0.0f);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(glm::distance(previous, points[i]), spacing, 0.1f * spacing) << i;
        previous = points[i];
    }
    ExpectNear(points.back(), Vector3(500, 0, 1000), 1e-3f);

    // Arriving the other way, the crossing would lie beyond the destination.
    const Path::Shape& beyond = rig.Generate(Vector3(500, 0, 1000), 270.0f);
    // Both references name the same shape, so the first path has to be checked before the second
    // is generated.
    EXPECT_FALSE(beyond.HasCrossing);
}

TEST(PlanePath, ShortHandlesForAnyOtherSampleOverride) {
    PathRig rig(Vector3(0, 0, 40));
    // Without the override this turn would get handles of about 1307, as in the right-angle test.
    const Path::Shape& shape = rig.Generate(Vector3(1000, 0, 0), 90.0f, 4);
    EXPECT_FLOAT_EQ(shape.StartHandle, 5.0f);
    EXPECT_FLOAT_EQ(shape.EndHandle, 5.0f);
    EXPECT_EQ(shape.SampleRate, 4);
    EXPECT_EQ(rig.Points().back(), Vector3(1000, 0, 0));
}

TEST(PlanePath, AClimbIsFlattenedByItsPitch) {
    const Vector3 climb = engine::Rotations::Euler(-20.0f, 0.0f, 0.0f) * Vector3(0, 0, 1);
    // The climb's pitch reads as 340 degrees and is folded to 20, so its vertical part of 0.342
    // shrinks to about 0.017 before normalizing. A pitch under 1 returns the vector untouched,
    // hence the exact comparison for level flight.
    const Vector3 flattened = Path::FlattenedDirection(climb);
    ExpectNear(flattened, glm::normalize(Vector3(climb.x, climb.y / 20.0f, climb.z)), 1e-3f);
    EXPECT_EQ(Path::FlattenedDirection(Vector3(0, 0, 1)), Vector3(0, 0, 1));
    const Vector3 dive = engine::Rotations::Euler(30.0f, 0.0f, 0.0f) * Vector3(0, 0, 1);
    ExpectNear(Path::FlattenedDirection(dive), glm::normalize(Vector3(dive.x, dive.y / 30.0f, dive.z)), 1e-3f);

    PathRig rig(climb * 40.0f);
    const Path::Shape& shape = rig.Generate(Vector3(0, 0, 2000), 0.0f);
    ExpectNear(shape.StartDirection, flattened, 1e-3f);
}

TEST(PlanePath, APlaneAtRestLeavesInNoDirection) {
    PathRig rig(Vector3(0.0f));
    // A zero direction has no angle to anything, so the angle counts as 0 and the turn as
    // straight, although the destination lies off to the side.
    const Path::Shape& shape = rig.Generate(Vector3(700, 0, 700), 180.0f);
    EXPECT_EQ(shape.StartDirection, Vector3(0.0f));
    EXPECT_EQ(shape.Angle, 0.0f);
    EXPECT_FALSE(shape.HasCrossing);
    EXPECT_FLOAT_EQ(shape.StartHandle, 5.0f);
    EXPECT_FLOAT_EQ(shape.EndHandle, 5.0f);
    ExpectNear(rig.Points().back(), Vector3(700, 0, 700), 1e-3f);
}

TEST(PlanePath, AFarDestinationOfNoNumberIsTheDestinationAlone) {
    PathRig rig(Vector3(0, 0, 40));
    // The value fits in a float, but its square does not, so the distance overflows to infinity.
    // The spacing count then becomes 0 and only the fallback point is pushed.
    const float far = 3.0e38f;
    rig.Generate(Vector3(far, 0, far), 90.0f);
    EXPECT_EQ(rig.Points().size(), 1u);
}

} // namespace
} // namespace Game::Units::PlaneMovementHandlerPath_test
