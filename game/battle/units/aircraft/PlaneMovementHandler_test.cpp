/*
 * Flies a plane through the handler's public calls and checks its throttle, when points count as
 * reached, its notices and how it stops. Some tests tick the whole rig, so that physics moves the
 * body between flight steps; others call the flight step directly, to look at single steps with
 * the plane held in place. The rig records aborted destinations and counts arrivals, which lets a
 * test tell a dropped route from a finished one.
 */
#include "game/battle/units/aircraft/PlaneMovementHandler.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Rotations.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"

namespace Game::Units::PlaneMovementHandler_test {
namespace {

using engine::Vector3;
using TransformData = PlaneMovementHandler::TransformData;
using testing::PlaneRig;

// A plane of the newer movement, flying: at `position`, its nose along
// `heading`, at `speed` along `velocityHeading` (degrees of yaw).
struct FlightRig : PlaneRig {
    PlaneGameUnit* plane = nullptr;
    PlaneMovementHandler* handler = nullptr;
    std::vector<Vector3> aborted;
    int reached = 0;
    kit::Disposable abortedListener;
    kit::Disposable reachedListener;

    // Nose and velocity have separate headings, so a test can make the plane slide at an angle to
    // its aim. The handler is activated before the velocity is set, because an inactive plane's
    // body is kinematic and not moved by physics.
    explicit FlightRig(Vector3 position = Vector3(0, 100, 0), float heading = 0.0f, float speed = 40.0f,
                       float velocityHeading = 0.0f) {
        plane = MakePlane(Model(), {}, position);
        handler = plane->gameObject()->GetComponent<PlaneMovementHandler>();
        plane->transform()->SetRotation(engine::Rotations::Euler(0.0f, heading, 0.0f));
        handler->SetIsActive(true);
        Body().SetVelocity(engine::Rotations::Euler(0.0f, velocityHeading, 0.0f) * Vector3(0, 0, speed));
        // Both listeners capture this rig's address, so the rig must stay where it was built. The
        // handles are declared after the vector and the counter, and so are destroyed before them.
        abortedListener = handler->OnDestinationAborted().Subscribe(
            [this](const TransformData& point) { aborted.push_back(point.position); });
        reachedListener = handler->OnAllDestinationsReached().Subscribe([this] { ++reached; });
    }

    engine::Rigidbody& Body() { return *handler->Rigidbody(); }
    // Adding a half rounds to the nearest tick: a quotient of 29.9999 gives 30, not 29.
    void Seconds(float seconds) { Ticks(static_cast<int>(seconds / Dt + 0.5f)); }
    static TransformData At(Vector3 position, float heading = 0.0f) {
        return TransformData(position, engine::Rotations::Euler(0.0f, heading, 0.0f));
    }
};

struct ThrottleCase {
    float requested;
    float stored;
};

class PlaneThrottle : public ::testing::TestWithParam<ThrottleCase> {};

TEST_P(PlaneThrottle, IsClampedToZeroToOne) {
    FlightRig rig;
    rig.handler->SetThrottle(GetParam().requested);
    EXPECT_FLOAT_EQ(rig.handler->Throttle(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaneThrottle,
                         ::testing::Values(ThrottleCase{1.4f, 1.0f}, ThrottleCase{-1.0f, 0.0f},
                                           ThrottleCase{0.25f, 0.25f}));

TEST(PlaneMovementHandler, AppliesTheCruiseThrottleFlyingStraightAndOpensItInATurn) {
    FlightRig rig;
    rig.handler->SetThrottle(1.0f);
    // The applied throttle starts at 1 and is smoothed, so it needs time to settle at 0.4 of the
    // request.
    rig.Seconds(3.0f);
    EXPECT_NEAR(rig.handler->CurrentThrottle(), PlaneMovementHandler::CruiseThrottle, 0.01f)
        << "no turn demand on a straight course";

    // Steering at a point far off on the right (the point alone, as a squad
    // follower does; one behind would count as reached): the sharpest turn,
    // for about two seconds.
    rig.handler->AddDestination(FlightRig::At(Vector3(3000, 100, 300), 90.0f), 1);
    // The peak is kept because the throttle changes as the turn goes on. At the cap of about 60
    // units per second the plane covers some 120 units in this time, far too few to reach the
    // point.
    float highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        rig.Ticks(1);
        highest = std::max(highest, rig.handler->CurrentThrottle());
    }
    EXPECT_GT(highest, 0.95f);
    EXPECT_LE(highest, 1.0f);
}

TEST(PlaneMovementHandler, WithNoThrottleRequestedAppliesTheFloorOnceTheSmoothedValueIsUnderIt) {
    FlightRig rig;
    rig.handler->SetThrottle(0.0f);
    std::vector<float> applied;
    for (int step = 0; step < 50; ++step) {
        // Calling the step directly gives exactly one reading per flight step.
        rig.handler->UpdateMovement();
        applied.push_back(rig.handler->CurrentThrottle());
    }
    EXPECT_EQ(applied[0], 0.0f) << "smoothed from 1, still at or above 0.3: the request";
    for (size_t step = 1; step < applied.size(); ++step) {
        ASSERT_FLOAT_EQ(applied[step], PlaneMovementHandler::MinimumThrottle) << "step " << step;
    }
}

struct ReachCase {
    float angle;    // between the velocity and the aim, degrees
    float distance; // of the point straight ahead
    bool reached;
};

void PrintTo(const ReachCase& c, std::ostream* out) {
    *out << c.distance << " ahead at " << c.angle << " degrees";
}

class PlaneReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(PlaneReach, APointCountsAsReachedInsideARadiusThatGrowsWithTheAngleOff) {
    const ReachCase& c = GetParam();
    // The velocity is turned off the aim while the nose points at it, which sets the angle that
    // widens the radius.
    FlightRig rig(Vector3(0, 100, 0), 0.0f, 1.0f, c.angle);
    rig.handler->AddDestination(FlightRig::At(Vector3(0, 100, c.distance)));
    // With a single point on the path, reaching it also finishes the destination and the queue, so
    // one step is enough to see the result.
    ASSERT_EQ(rig.handler->CurrentPath().PointQueue().size(), 1u);
    rig.handler->UpdateMovement();
    EXPECT_EQ(rig.reached, c.reached ? 1 : 0);
    EXPECT_EQ(rig.handler->HasDestination(), !c.reached);
}

// The distances bracket 75 + 45 * angle / 60: 75 straight on, 97.5 at 30 degrees and 120 at 60.
// The 90 degree cases show that the radius stops growing at 60.
INSTANTIATE_TEST_SUITE_P(Cases, PlaneReach,
                         ::testing::Values(ReachCase{0.0f, 74.5f, true}, ReachCase{0.0f, 75.5f, false},
                                           ReachCase{30.0f, 97.0f, true}, ReachCase{30.0f, 98.0f, false},
                                           ReachCase{60.0f, 119.5f, true}, ReachCase{60.0f, 120.5f, false},
                                           ReachCase{90.0f, 119.5f, true}, ReachCase{90.0f, 120.5f, false},
                                           // Behind the plane: at once.
                                           ReachCase{0.0f, -50.0f, true}));

TEST(PlaneMovementHandler, ClearTellsOfEveryQueuedDestinationInOrderAndTheFlightLevelsOut) {
    FlightRig rig(Vector3(0, 300, 0));
    // Climbing steeply at first.
    rig.plane->transform()->SetRotation(engine::Rotations::Euler(-25.0f, 0.0f, 0.0f));
    // The velocity follows the raised nose, so the plane starts by gaining about 17 units of
    // height per second.
    rig.Body().SetVelocity(rig.plane->transform()->forward() * 40.0f);
    const std::vector<TransformData> route{FlightRig::At(Vector3(2000, 500, 2000)),
                                           FlightRig::At(Vector3(-2000, 500, 4000)),
                                           FlightRig::At(Vector3(0, 500, 6000))};
    rig.handler->SetDestination(route);
    ASSERT_EQ(rig.handler->DestinationQueue().size(), 3u);
    EXPECT_TRUE(rig.aborted.empty()) << "SetDestination drops nothing it tells of";
    // The queue is full this time, so replacing it would show any abort notice.
    rig.handler->SetDestination(route);
    EXPECT_TRUE(rig.aborted.empty());
    rig.Seconds(0.5f);

    // Half a second covers about 30 units at most and the first destination is over 2800 away, so
    // all three are still queued, the current one included.
    rig.handler->Clear();
    ASSERT_EQ(rig.aborted.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rig.aborted[i], route[i].position) << i;
    }
    EXPECT_FALSE(rig.handler->HasDestination());
    // Leftover points mean that HasPath alone does not tell whether the plane is still being
    // steered; HasDestination does.
    EXPECT_TRUE(rig.handler->HasPath()) << "the path's points stay, not followed";

    rig.Seconds(8.0f);
    const engine::Transform& t = *rig.plane->transform();
    EXPECT_NEAR(t.forward().y, 0.0f, 0.01f) << "level";
    EXPECT_NEAR(t.up().y, 1.0f, 0.01f) << "wings level";
    // The height is taken only after the plane has levelled out, since the climb carries on for a
    // while after the queue is emptied.
    const float height = t.position().y;
    rig.Seconds(2.0f);
    EXPECT_NEAR(t.position().y, height, 0.5f) << "gravity offset: it holds its height";
    EXPECT_EQ(rig.reached, 0);
    EXPECT_EQ(rig.aborted.size(), 3u);
}

TEST(PlaneMovementHandler, FliesItsQueueThroughToTheEndWithinItsLimits) {
    FlightRig rig;
    const std::vector<TransformData> route{FlightRig::At(Vector3(0, 150, 1500)), FlightRig::At(Vector3(1500, 150, 1500), 90.0f),
                                           FlightRig::At(Vector3(1500, 100, 0), 180.0f)};
    rig.handler->AddDestination(route);
    std::vector<float> closest(route.size(), 1e9f);
    // The tick limit only keeps a plane that never arrives from looping forever; the arrival count
    // ends the loop.
    for (int frame = 0; frame < 60 * 240 && rig.reached == 0; ++frame) {
        rig.Ticks(1);
        const Vector3 p = rig.plane->transform()->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        ASSERT_LE(glm::length(rig.Body().velocity()), 60.0f + 0.5f) << "a speed cap, gravity aside";
        for (size_t i = 0; i < route.size(); ++i) {
            closest[i] = std::min(closest[i], glm::distance(p, route[i].position));
        }
    }
    EXPECT_EQ(rig.reached, 1) << "told once";
    EXPECT_FALSE(rig.handler->HasDestination());
    for (size_t i = 0; i < route.size(); ++i) {
        // A point behind the plane also counts as reached, so the notice alone does not prove that
        // the plane came near. 150 leaves some room over the widest reach radius of 120.
        EXPECT_LT(closest[i], 150.0f) << "destination " << i;
    }
    rig.Seconds(2.0f);
    EXPECT_EQ(rig.reached, 1);
    EXPECT_TRUE(rig.aborted.empty());
}

TEST(PlaneMovementHandler, APlaneWhoseOwnerDiesTurnsKinematicInThatStepAndStaysSo) {
    FlightRig rig;
    rig.handler->AddDestination(FlightRig::At(Vector3(0, 100, 3000)));
    rig.Seconds(1.0f);
    ASSERT_FALSE(rig.Body().isKinematic());
    rig.plane->SetCurrentHealthPoints(0);
    // No tick runs between the loss of health and the checks, so the change cannot wait for a
    // later step.
    rig.handler->UpdateMovement();
    EXPECT_FALSE(rig.handler->IsActive());
    EXPECT_TRUE(rig.Body().isKinematic());
    const Vector3 where = rig.plane->transform()->position();
    rig.Seconds(1.0f);
    EXPECT_TRUE(rig.Body().isKinematic());
    // The comparison can be exact because physics does not move a kinematic body.
    EXPECT_EQ(rig.plane->transform()->position(), where);
}

TEST(PlaneMovementHandler, WithoutABodyItNeverFlies) {
    PlaneRig rig;
    engine::GameObject* object = engine::GameObject::Create("Bodiless");
    auto* handler = object->AddComponent<PlaneMovementHandler>();
    // Activation changes nothing without a body, so the handler stays inactive.
    handler->SetIsActive(true);
    EXPECT_FALSE(handler->IsActive());
    // Nothing is checked after these ticks; running them without a crash is the test.
    rig.Ticks(10);
}

} // namespace
} // namespace Game::Units::PlaneMovementHandler_test
