/*
 * Tests the circling task from its first planned point to long simulated flights. The table tests
 * check where the first positioning leg leads and how many legs a starting height needs. The
 * remaining flights check cancellation and a circle round a moving target. The captain's throttle
 * serves as the sign of the current stage, because positioning and circling each set their own
 * value.
 */
#include "game/battle/units/aircraft/PlaneCircleAroundTask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <ostream>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Vectors.h"
#include "game/battle/units/aircraft/PlaneNavigationConstants.h"
#include "game/battle/units/aircraft/testing/PlaneSquadRig.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::Units::PlaneCircleAroundTask_test {
namespace {

using engine::Vector3;
using testing::PlaneSquadRig;

float Bearing(Vector3 v) {
    // Measured from +z towards +x, and folded into 0 to 360 because atan2 also returns negative
    // angles.
    return engine::Mathf::Repeat(std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg, 360.0f);
}

struct PositionCase {
    float captainHeight;
    float heading;       // the captain's yaw, 1,000 south of the target
    float pointHeight;   // of the positioning point, the target at 0
    // +1 for a target on the captain's right. The cases with heading 0 have it dead ahead, which
    // counts as +1 too.
    float polarity;
    // The far side lies at bearing 0 here, so the heading is 120 for polarity +1 and -120, which
    // is 240, for -1.
    float pointHeadingBearing;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
    *out << "captain at " << c.captainHeight << ", heading " << c.heading;
}

class CirclePositioning : public ::testing::TestWithParam<PositionCase> {};

TEST_P(CirclePositioning, TheFirstLegGoesToTheFarSideClimbingAtMostAHundredNeverSinking) {
    const PositionCase& c = GetParam();
    PlaneSquadRig rig;
    PlaneGameUnit* captain = rig.Plane(Vector3(0.0f, c.captainHeight, -1000.0f), c.heading);
    PlaneMovementHandler& movement = PlaneSquadRig::Movement(*captain);
    movement.SetIsActive(true);
    testing::SquadTarget* target = PlaneSquadRig::Target(Vector3(0.0f));
    PlaneCircleAroundTask task(&movement, target->transform());
    kit::CancellationTokenSource cts;

    // Runs up to the first wait. No frame is stepped afterwards, so the checks see the leg as
    // planned from the starting position.
    kit::Task<> run = task.Run(cts.Token());

    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FLOAT_EQ(task.SidePolarity(), c.polarity);
    EXPECT_FLOAT_EQ(movement.Throttle(), PlaneCircleAroundTask::PositioningThrottle);
    ASSERT_EQ(movement.DestinationQueue().size(), 1u);
    const PlaneCircleAroundTask::TransformData& point = movement.DestinationQueue()[0];
    // Heights from the table: 50 climbs by 75 to 125, 0 climbs by the full 100, and 300 stays at
    // 300.
    EXPECT_NEAR(glm::distance(point.position, Vector3(0.0f, c.pointHeight, 450.0f)), 0.0f, 1e-3f)
        << "450 beyond the target on the line from the captain";
    const Vector3 heading = point.rotation * engine::Vectors::forward;
    EXPECT_NEAR(heading.y, 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Bearing(heading), c.pointHeadingBearing), 0.0f, 0.01f);
    cts.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Heights, CirclePositioning,
                         ::testing::Values(PositionCase{50.0f, 0.0f, 125.0f, 1.0f, 120.0f},
                                           PositionCase{0.0f, 0.0f, 100.0f, 1.0f, 120.0f},
                                           PositionCase{300.0f, 0.0f, 300.0f, 1.0f, 120.0f},
                                           // The target on the captain's left: the other sense.
                                           PositionCase{50.0f, 30.0f, 125.0f, -1.0f, 240.0f}));

TEST(PlaneCircleAroundTask, ALegIsFlownAgainOnlyWhileTheCaptainIsMoreThanAHundredBelowTheCirclingHeight) {
    EXPECT_TRUE(PlaneCircleAroundTask::ShouldFlyAnotherLeg(0.0f));
    EXPECT_TRUE(PlaneCircleAroundTask::ShouldFlyAnotherLeg(24.0f));
    // The comparison is strict: 125 - 25 is exactly 100 and needs no more legs, while 24 leaves
    // 101 and does.
    EXPECT_FALSE(PlaneCircleAroundTask::ShouldFlyAnotherLeg(25.0f));
    EXPECT_FALSE(PlaneCircleAroundTask::ShouldFlyAnotherLeg(100.0f));
    EXPECT_FALSE(PlaneCircleAroundTask::ShouldFlyAnotherLeg(300.0f)) << "a leg never sinks: another would not help";
}

// Leg counts are given as a range, since a captain may end a leg somewhat off the height it aimed
// for.
struct LegCase {
    float captainHeight;
    int fewestLegs;
    int mostLegs;
};

class CircleLegs : public ::testing::TestWithParam<LegCase> {};

TEST_P(CircleLegs, TheCaptainFliesLegsUntilWithinAHundredOfTheCirclingHeightThenCircles) {
    PlaneSquadRig rig;
    PlaneGameUnit* captain = rig.FlyingPlane(Vector3(0.0f, GetParam().captainHeight, -1000.0f));
    PlaneMovementHandler& movement = PlaneSquadRig::Movement(*captain);
    testing::SquadTarget* target = PlaneSquadRig::Target(Vector3(0.0f));
    PlaneCircleAroundTask task(&movement, target->transform());
    kit::CancellationTokenSource cts;
    // The captain's height at the end of each positioning leg.
    std::vector<float> legEnds;
    const kit::Disposable listener = movement.OnAllDestinationsReached().Subscribe([&] {
        // Circle points raise the same signal, so arrivals are kept only while the positioning
        // throttle is set. Exact comparison works because the handler returns the constant it was
        // given, which its clamp leaves unchanged.
        if (movement.Throttle() == PlaneCircleAroundTask::PositioningThrottle) {
            legEnds.push_back(captain->transform()->position().y);
        }
    });

    kit::Task<> run = task.Run(cts.Token());
    // CircleUpdate sets its throttle before it picks a point, so the loop stops as circling
    // begins. The limit is 150 seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 150 && movement.Throttle() != PlaneCircleAroundTask::CirclingThrottle; ++frame) {
        rig.Ticks(1);
    }
    EXPECT_FLOAT_EQ(movement.Throttle(), PlaneCircleAroundTask::CirclingThrottle) << "circling";
    ASSERT_GE(legEnds.size(), static_cast<size_t>(GetParam().fewestLegs));
    EXPECT_LE(legEnds.size(), static_cast<size_t>(GetParam().mostLegs));
    // Each leg but the last has to end low enough to call for another, and the last must not.
    // Writing leg + 1 avoids subtracting from an unsigned size that could be 0.
    for (size_t leg = 0; leg + 1 < legEnds.size(); ++leg) {
        EXPECT_TRUE(PlaneCircleAroundTask::ShouldFlyAnotherLeg(legEnds[leg])) << "leg " << leg << " at " << legEnds[leg];
    }
    EXPECT_FALSE(PlaneCircleAroundTask::ShouldFlyAnotherLeg(legEnds.back())) << "circling from " << legEnds.back();
    EXPECT_FALSE(run.IsCompleted()) << "circling goes on until cancelled";
    cts.Cancel();
    rig.Ticks(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

// From 0 the first leg aims at 100, only 25 short, so one is enough. From -120 it aims at -20,
// still 145 short, and a second aims at 80.
INSTANTIATE_TEST_SUITE_P(Heights, CircleLegs,
                         ::testing::Values(LegCase{0.0f, 1, 1}, LegCase{300.0f, 1, 1}, LegCase{-120.0f, 2, 4}));

TEST(PlaneCircleAroundTask, CancelledWhilePositioningTheTaskEndsWithoutCircling) {
    PlaneSquadRig rig;
    PlaneGameUnit* captain = rig.FlyingPlane(Vector3(0.0f, 100.0f, -1000.0f));
    PlaneMovementHandler& movement = PlaneSquadRig::Movement(*captain);
    PlaneCircleAroundTask task(&movement, Vector3(0.0f));
    kit::CancellationTokenSource cts;
    // Called without Run, so the stage's own result can be read: false after a cancel.
    kit::Task<bool> positioning = task.GetInPosition(cts.Token());
    rig.Seconds(2.0f);
    cts.Cancel();
    rig.Ticks(2);
    ASSERT_TRUE(positioning.IsCompleted());
    EXPECT_FALSE(positioning.Result());

    kit::CancellationTokenSource second;
    PlaneCircleAroundTask other(&movement, Vector3(0.0f));
    kit::Task<> run = other.Run(second.Token());
    rig.Seconds(1.0f);
    second.Cancel();
    rig.Ticks(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // CircleUpdate changes the throttle before it looks at the token, so the positioning value
    // shows that it was never entered.
    EXPECT_FLOAT_EQ(movement.Throttle(), PlaneCircleAroundTask::PositioningThrottle) << "never circled";
}

TEST(PlaneCircleAroundTask, TheCircleFollowsAMovingTargetAtItsRadiusAndHeight) {
    PlaneSquadRig rig;
    PlaneGameUnit* captain = rig.FlyingPlane(Vector3(0.0f, 120.0f, -900.0f));
    PlaneMovementHandler& movement = PlaneSquadRig::Movement(*captain);
    testing::SquadTarget* target = PlaneSquadRig::Target(Vector3(0.0f));
    PlaneCircleAroundTask task(&movement, target->transform());
    kit::CancellationTokenSource cts;
    kit::Task<> run = task.Run(cts.Token());
    for (int frame = 0; frame < 60 * 150 && movement.Throttle() != PlaneCircleAroundTask::CirclingThrottle; ++frame) {
        rig.Ticks(1);
    }
    ASSERT_FLOAT_EQ(movement.Throttle(), PlaneCircleAroundTask::CirclingThrottle);
    rig.Seconds(20.0f); // settling on the circle

    // The target sails east at 8 units a second for two minutes.
    float turned = 0.0f;
    // Bearings and distances are taken relative to the target, so its own movement does not count
    // as turning.
    float lastBearing = Bearing(captain->transform()->position() - target->transform()->position());
    float nearest = 1e9f;
    float farthest = 0.0f;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        // Over 7,200 frames this adds up to 960 units. A circle left behind at the starting place
        // would break the distance limits below.
        target->transform()->SetPosition(target->transform()->position() + Vector3(8.0f / 60.0f, 0.0f, 0.0f));
        rig.Ticks(1);
        const Vector3 offset = captain->transform()->position() - target->transform()->position();
        const float flat = glm::length(Vector3(offset.x, 0.0f, offset.z));
        nearest = std::min(nearest, flat);
        farthest = std::max(farthest, flat);
        ASSERT_NEAR(offset.y, PlaneNavigationConstants::DesiredFlightHeight, 40.0f) << "frame " << frame;
        const float bearing = Bearing(offset);
        // Adds the signed short way between frames: 350 to 10 counts as +20. Whole rounds
        // therefore add up instead of wrapping back to 0.
        turned += engine::Mathf::DeltaAngle(lastBearing, bearing);
        lastBearing = bearing;
    }
    // The limits allow 150 either side of the 450 radius.
    EXPECT_GT(nearest, 300.0f);
    EXPECT_LT(farthest, 600.0f);
    // The sign depends on the side chosen during positioning, and either sense is accepted.
    EXPECT_GT(std::abs(turned), 360.0f) << "round the target, more than once";
    EXPECT_FALSE(run.IsCompleted());
    cts.Cancel();
}

} // namespace
} // namespace Game::Units::PlaneCircleAroundTask_test
