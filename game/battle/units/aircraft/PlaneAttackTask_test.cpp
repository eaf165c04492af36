/*
 * Tests attack passes at two levels. A table of starting positions has one pass planned with no
 * frame run, and its waypoints are compared with the bearings, heights and headings that the table
 * and the pass geometry give. The flight tests start the task on a simulated captain and step
 * frames, watching the destination queue, the count of arrivals and whether the task has
 * completed. Where a task is already waiting, frames are stepped between a change and its check so
 * that it can react.
 */
#include "game/battle/units/aircraft/PlaneAttackTask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "game/battle/units/aircraft/PlaneNavigationConstants.h"
#include "game/battle/units/aircraft/testing/PlaneSquadRig.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::Units::PlaneAttackTask_test {
namespace {

using engine::Vector3;
using testing::PlaneSquadRig;
using TransformData = PlaneAttackTask::TransformData;

// The yaw of a horizontal direction, in [0, 360).
float Bearing(Vector3 v) {
    // The arguments are x then z, so 0 is along +z and 90 along +x: a captain at z = -1000 has
    // bearing 180. Repeat folds atan2's negative half into the upper half of the range.
    return engine::Mathf::Repeat(std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg, 360.0f);
}
float FlatDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector3(a.x - b.x, 0.0f, a.z - b.z));
}
Vector3 Forward(const TransformData& point) {
    return point.rotation * engine::Vectors::forward;
}

struct PassCase {
    const char* name;
    Vector3 captain;     // the target stands at the origin
    float heading;       // the captain's yaw
    // Bearings about the target: each lap's waypoint, then the run's start.
    std::vector<float> lapBearings;
    // Read with the same index as lapBearings, so both lists need the same length.
    std::vector<float> lapHeights;
    // After laps this is one turn beyond the last one: 337.5 + 52.5 = 390, which is 30. Without
    // laps it is the captain's own bearing for a direct pass, or one turn from it.
    float runBearing;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const PassCase& c, std::ostream* out) {
    *out << c.name;
}

class AttackPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(AttackPass, LapsStepRoundTheTargetToTheSideItWasOnThenTheRunDivesAndPullsUp) {
    const PassCase& c = GetParam();
    PlaneSquadRig rig;
    PlaneGameUnit* captain = rig.Plane(c.captain, c.heading);
    testing::SquadTarget* target = PlaneSquadRig::Target(Vector3(0.0f));
    PlaneMovementHandler& movement = PlaneSquadRig::Movement(*captain);
    // Starts well below full, so the check for 1.0 shows that planning the pass opened the
    // throttle.
    movement.SetThrottle(0.2f);
    PlaneAttackTask task(&movement, target, target->transform());

    task.CalculateAttackPath(Vector3(0.0f));

    EXPECT_FLOAT_EQ(movement.Throttle(), 1.0f) << "an attack is flown flat out";
    const auto points = task.PointsBuffer();
    // The three points after the laps are the run's start, the dive's end and the pull-up point.
    ASSERT_EQ(points.size(), c.lapBearings.size() + 3);
    // The signed step between waypoints, taken from the first lap: 180 to 232.5 gives +52.5, 180
    // to 127.5 gives -52.5. Without laps the value goes unused.
    const float turn = c.lapBearings.empty() ? 0.0f : engine::Mathf::DeltaAngle(Bearing(c.captain), c.lapBearings[0]);
    for (size_t lap = 0; lap < c.lapBearings.size(); ++lap) {
        const TransformData& w = points[lap];
        EXPECT_NEAR(FlatDistance(w.position, Vector3(0.0f)), PlaneNavigationConstants::DesiredStartAttackDistance, 0.05f)
            << "lap " << lap;
        // Bearings are compared as an angle difference, so values on either side of 0 do not look
        // 360 apart.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(Bearing(w.position), c.lapBearings[lap]), 0.0f, 0.01f) << "lap " << lap;
        EXPECT_NEAR(w.position.y, c.lapHeights[lap], 0.01f) << "lap " << lap;
        // Passed heading one more turn on round the target.
        const Vector3 expected =
            engine::Rotations::Euler(0.0f, turn, 0.0f) * glm::normalize(w.position - Vector3(0.0f));
        EXPECT_NEAR(glm::distance(Forward(w), expected), 0.0f, 1e-3f) << "lap " << lap;
    }

    // Counted from the end, because the number of laps before the run differs between cases.
    const TransformData& start = points[points.size() - 3];
    const TransformData& diveEnd = points[points.size() - 2];
    const TransformData& pullUp = points[points.size() - 1];
    EXPECT_NEAR(FlatDistance(start.position, Vector3(0.0f)), 875.0f, 0.05f);
    EXPECT_NEAR(start.position.y, 125.0f, 0.01f) << "the run starts 125 above the target";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Bearing(start.position), c.runBearing), 0.0f, 0.01f);
    const Vector3 d = glm::normalize(start.position);
    EXPECT_NEAR(glm::distance(Forward(start), -d), 0.0f, 1e-3f) << "the run heads at the target";
    // The dive follows the sloping line from the run's start to the target. From (0, 125, -875) it
    // ends at about (0, 35.4, -247.5), which puts the pull-up point at about (0, 85.4, 247.5).
    EXPECT_NEAR(glm::distance(diveEnd.position, 250.0f * d), 0.0f, 0.01f) << "the dive ends 250 before it";
    EXPECT_NEAR(glm::distance(Forward(diveEnd), -d), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(pullUp.position, Vector3(-250.0f * d.x, 250.0f * d.y + 50.0f, -250.0f * d.z)), 0.0f,
                0.01f)
        << "the pull-up point lies 250 beyond it, 50 higher than the dive's end";
    // The slope is dropped before normalising, since the plane leaves the pull-up point level
    // although it dived along a slope.
    const Vector3 level = glm::normalize(Vector3(d.x, 0.0f, d.z));
    EXPECT_NEAR(glm::distance(Forward(pullUp), -level), 0.0f, 1e-3f) << "level, away from the approach";
}

// The captain south of the target (bearing 180). A yaw of 52.5 adds to a
// bearing: a target on the captain's right steps the laps by +52.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackPass,
    ::testing::Values(
        PassCase{"direct: 1,000 out at 120, flying at the target", {0, 120, -1000}, 0.0f, {}, {}, 180.0f},
        PassCase{"ten degrees off, target on the right", {0, 120, -1000}, -10.0f, {232.5f}, {125.0f}, 285.0f},
        PassCase{"ten degrees off, target on the left", {0, 120, -1000}, 10.0f, {127.5f}, {125.0f}, 75.0f},
        PassCase{"500 out: a lap, then a turned run", {0, 120, -500}, 0.0f, {232.5f}, {125.0f}, 285.0f},
        PassCase{"at 400: three laps down to the attack height",
                 {0, 400, -1000},
                 0.0f,
                 {232.5f, 285.0f, 337.5f},
                 {300.0f, 200.0f, 125.0f},
                 30.0f},
        PassCase{"at 30, close in on the left: a lap up", {0, 30, -600}, 20.0f, {127.5f}, {125.0f}, 75.0f},
        PassCase{"at the attack height, off the line: a turned run only", {0, 125, -1000}, -10.0f, {}, {}, 232.5f},
        PassCase{"at the attack height, close in: a turned run only", {0, 125, -500}, 0.0f, {}, {}, 232.5f}));

// From 400 the laps go 300, 200 and then 125, as only 75 is left for the third. From -60 they go
// 40 and then 125, a last step of 85. The same rule serves climbing and sinking.
TEST(PlaneAttackTask, LapHeightsMakeUpToAHundredEachTowardsTheAttackHeight) {
    EXPECT_FLOAT_EQ(PlaneAttackTask::LapHeight(400.0f, 1), 300.0f);
    EXPECT_FLOAT_EQ(PlaneAttackTask::LapHeight(400.0f, 3), 125.0f);
    EXPECT_FLOAT_EQ(PlaneAttackTask::LapHeight(-60.0f, 1), 40.0f);
    EXPECT_FLOAT_EQ(PlaneAttackTask::LapHeight(-60.0f, 2), 125.0f);
    EXPECT_FLOAT_EQ(PlaneAttackTask::LapHeight(120.0f, 1), 125.0f);
}

// A captain 1,000 south of a target at the origin, flying at it.
struct AttackFlight : PlaneSquadRig {
    // Members are initialised in the order declared, after the rig base: movement needs the
    // captain, and the task needs both movement and the target. Keep that order when adding
    // fields.
    PlaneGameUnit* captain = FlyingPlane(Vector3(0, 120, -1000), 0.0f, 40.0f);
    PlaneMovementHandler& movement = Movement(*captain);
    testing::SquadTarget* target = Target(Vector3(0.0f));
    PlaneAttackTask task{&movement, target, target->transform()};
    kit::CancellationTokenSource cts;
    int reached = 0;
    // The callback holds this object's address, so a flight must stay where it was built.
    kit::Disposable listener = movement.OnAllDestinationsReached().Subscribe([this] { ++reached; });
};

TEST(PlaneAttackTask, FliesPassesUntilTheTargetDiesAndEndsWithThePassItWasFlying) {
    AttackFlight flight;
    // Run goes on to its first wait before returning, so the first pass is already queued on the
    // next lines.
    kit::Task<> run = flight.task.Run(flight.cts.Token());
    EXPECT_TRUE(flight.task.IsRunning());
    ASSERT_EQ(flight.movement.DestinationQueue().size(), 3u) << "a direct pass at once";
    // Copied out of the queue, whose contents change as the captain flies; index 1 is the dive's
    // end in a direct pass.
    const Vector3 diveEnd = flight.movement.DestinationQueue()[1].position;

    float closestToDiveEnd = 1e9f;
    int frames = 0;
    // The frame limit, two minutes at 60 a second, turns a pass that never ends into a failed
    // check instead of an endless loop.
    for (; frames < 60 * 120 && flight.reached == 0; ++frames) {
        flight.Ticks(1);
        closestToDiveEnd =
            std::min(closestToDiveEnd, glm::distance(flight.captain->transform()->position(), diveEnd));
    }
    ASSERT_EQ(flight.reached, 1) << "the first pass is flown through";
    EXPECT_LT(closestToDiveEnd, 100.0f) << "the captain dives at the target";
    // Lets the waiting task resume after the arrival and plan the next pass.
    flight.Ticks(2);
    EXPECT_FALSE(run.IsCompleted()) << "the target lives: another pass";
    ASSERT_TRUE(flight.movement.HasDestination());

    // Shot dead during the second pass: that pass is still flown to its end.
    flight.Seconds(1.0f);
    flight.target->currentHealth = 0;
    flight.Seconds(1.0f);
    EXPECT_FALSE(run.IsCompleted());
    // The second arrival is what ends the task: the target's health matters between passes, not
    // during one, so the count finishes at 2.
    for (frames = 0; frames < 60 * 120 && !run.IsCompleted(); ++frames) {
        flight.Ticks(1);
    }
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(flight.reached, 2);
    EXPECT_FALSE(flight.movement.HasDestination());
}

TEST(PlaneAttackTask, ACancelledTaskEndsQuietlyAndATaskObjectRunsOnce) {
    AttackFlight flight;
    kit::Task<> run = flight.task.Run(flight.cts.Token());
    flight.Seconds(1.0f);
    flight.cts.Cancel();
    flight.Ticks(2);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << "no cancellation is raised";
    // The flag doubles as the mark that this object has been used, which is why the second run
    // below returns at once.
    EXPECT_TRUE(flight.task.IsRunning()) << "never cleared";
    // Remembered to show that the refused run leaves the queue untouched, where an accepted one
    // would clear it.
    const size_t left = flight.movement.DestinationQueue().size();
    EXPECT_GT(left, 0u) << "the last destinations stay for the next task";

    kit::CancellationTokenSource again;
    kit::Task<> second = flight.task.Run(again.Token());
    EXPECT_TRUE(second.IsCompleted()) << "a second run ends at once";
    EXPECT_EQ(flight.movement.DestinationQueue().size(), left) << "and clears nothing";
}

TEST(PlaneAttackTask, ADeadTargetEndsTheTaskAtOnce) {
    AttackFlight flight;
    flight.target->currentHealth = 0;
    // No frame is stepped: the task finds the target dead before its first wait.
    kit::Task<> run = flight.task.Run(flight.cts.Token());
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(flight.movement.HasDestination()) << "the captain's destinations are cleared first";
}

TEST(PlaneAttackTask, ACaptainWhoseObjectIsGoneEndsThePassAndTheTask) {
    AttackFlight flight;
    kit::Task<> run = flight.task.Run(flight.cts.Token());
    flight.Seconds(0.5f);
    // The task is by now waiting for an arrival that can no longer happen, so it has to notice the
    // missing captain itself.
    engine::Object::Destroy(flight.captain->gameObject());
    flight.Ticks(3);
    EXPECT_TRUE(run.IsCompleted()) << "no pass is waited for without a captain";
}

} // namespace
} // namespace Game::Units::PlaneAttackTask_test
