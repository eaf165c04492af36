/*
 * Checks the plane mover from outside, first its curve as a function of the parameter, then its
 * flight frame by frame. Every test builds its own PlaneRig, has it make a plane over a list of
 * move points and takes the BezierMover from the plane's object. The flight tests keep one order:
 * at least one tick before StartLevel, then the level's start, then ticks whose results are read
 * from the plane's position and the mover's parameter. Nothing is shared between tests but the
 * constant routes.
 */
#include "game/battle/units/kinds/BezierMover.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Rotations.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"

namespace Game::Units::BezierMover_test {
namespace {

using engine::Vector3;
using engine::testing::ExpectNear;
using testing::PlaneRig;

struct CurveCase {
    // Also becomes the suffix of the test's name, so it must be unique in its suite and hold just
    // letters, digits and underscores.
    const char* name;
    std::vector<Vector3> points;
    float t;
    Vector3 expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurveCase. Without it a failure would print the case as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<Vector3> Triangle{{0, 0, 0}, {100, 0, 0}, {100, 0, 100}};
// With two points a segment's outer neighbours are its own ends swapped, so the tangent is zero at
// both points and the run eases in and out. At 1.25, a quarter of the way back, the curve has
// covered 15.625 of the 100 units, not 25.
const std::vector<Vector3> Pair{{0, 0, 0}, {100, 0, 0}};

class BezierCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(BezierCurve, IsTheClosedCatmullRomCurveThroughTheMovePoints) {
    const CurveCase& c = GetParam();
    PlaneRig rig;
    // The plane stands at (7, 8, 9), which lies on none of the curves, so the case without points
    // can tell the mover's own position from a curve point.
    PlaneGameUnit* plane = rig.MakePlane(PlaneRig::Model(), c.points, Vector3(7, 8, 9));
    auto* mover = plane->gameObject()->GetComponent<BezierMover>();
    ASSERT_NE(mover, nullptr);
    ExpectNear(mover->Position(c.t), c.expected, 1e-3f);
}

// Halfway along a segment the curve is nine times the sum of its two ends, less the two outer
// neighbours, over 16. For Triangle at 0.5 both neighbours are (100, 0, 100), so x is (900 - 200)
// / 16 = 43.75 and z is -200 / 16 = -12.5. Three points make a lap of 3, so 3.5 is the same place.
INSTANTIATE_TEST_SUITE_P(
    Cases, BezierCurve,
    ::testing::Values(CurveCase{"FirstPoint", Triangle, 0.0f, {0, 0, 0}},
                      CurveCase{"SecondPoint", Triangle, 1.0f, {100, 0, 0}},
                      CurveCase{"LastPoint", Triangle, 2.0f, {100, 0, 100}},
                      CurveCase{"BackToTheFirstAfterTheLast", Triangle, 3.0f, {0, 0, 0}},
                      CurveCase{"BeforeTheFirstIsTheLastSegment", Triangle, -1.0f, {100, 0, 100}},
                      // Between the first two points, pulled away from the third.
                      CurveCase{"MidFirstSegment", Triangle, 0.5f, {43.75f, 0, -12.5f}},
                      CurveCase{"MidFirstSegmentALapOn", Triangle, 3.5f, {43.75f, 0, -12.5f}},
                      CurveCase{"MidSecondSegment", Triangle, 1.5f, {112.5f, 0, 56.25f}},
                      // Two points close into a run there and back.
                      CurveCase{"PairThere", Pair, 0.5f, {50, 0, 0}},
                      CurveCase{"PairBack", Pair, 1.25f, {84.375f, 0, 0}},
                      CurveCase{"OnePoint", {{3, 4, 5}}, 0.7f, {3, 4, 5}},
                      CurveCase{"NoPointsIsWhereTheMoverIs", {}, 2.5f, {7, 8, 9}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

// A square route with long sides, so a frame's step stays inside a segment
// most of the time and crosses into the next one now and then.
const std::vector<Vector3> Square{{0, 100, 0}, {400, 100, 0}, {400, 100, 400}, {0, 100, 400}};

struct StepCase {
    const char* name;
    float speed;
    float multiplier;
    float dt;
    // Units flown in one frame: speed times multiplier times dt, for example 10 * 2 * 0.1 = 2.
    float distance;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class BezierStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(BezierStep, CoversSpeedTimesMultiplierTimesFrameTimeAlongTheCurveEachFrame) {
    const StepCase& c = GetParam();
    PlaneRig rig;
    PlaneGameUnit* plane = rig.MakePlane(PlaneRig::Model(c.speed), Square);
    plane->SpeedMultiplier = c.multiplier;
    auto* mover = plane->gameObject()->GetComponent<BezierMover>();
    rig.Ticks(2, c.dt);
    {
        SCOPED_TRACE("it waits for the level");
        ExpectNear(plane->transform()->position(), Square[0], 1e-4f);
    }
    rig.StartLevel();
    Vector3 last = plane->transform()->position();
    // Forty frames cover at most 80 units, so the whole run lies in the first 400-unit side;
    // crossing into other segments is left to the lap test.
    for (int frame = 0; frame < 40; ++frame) {
        rig.Ticks(1, c.dt);
        const Vector3 now = plane->transform()->position();
        // This measures the straight chord between two frames, which is never longer than the
        // curve between them; the tolerance also takes in the mover's approximate parameter
        // search.
        EXPECT_NEAR(glm::distance(now, last), c.distance, 0.02f) << "frame " << frame;
        // Equal steps alone would not show a plane that has drifted off its curve, so its place is
        // also compared with the curve at the mover's parameter.
        ExpectNear(now, mover->Position(mover->time), 1e-3f);
        last = now;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BezierStep,
                         ::testing::Values(StepCase{"Speed10At10Fps", 10.0f, 1.0f, 0.1f, 1.0f},
                                           StepCase{"DoubledByTheLevel", 10.0f, 2.0f, 0.1f, 2.0f},
                                           StepCase{"Speed45At60Fps", 45.0f, 1.0f, 1.0f / 60.0f, 0.75f}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(BezierMover, LapsRoundTheCurveWithoutAJumpKeepingItsParameterWithinALap) {
    PlaneRig rig;
    // About 1,700 units round; 200 units a second for 30 s is three laps and
    // a half.
    PlaneGameUnit* plane = rig.MakePlane(PlaneRig::Model(200.0f), Square);
    auto* mover = plane->gameObject()->GetComponent<BezierMover>();
    rig.Ticks(1);
    rig.StartLevel();
    Vector3 last = plane->transform()->position();
    float previousTime = mover->time;
    int laps = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        rig.Ticks(1);
        const Vector3 now = plane->transform()->position();
        // An assertion that ends the test, so one jump is reported once and not for each of the
        // frames after it.
        ASSERT_NEAR(glm::distance(now, last), 200.0f / 60.0f, 0.05f) << "frame " << frame;
        ASSERT_GE(mover->time, 0.0f);
        // Four points make a lap of 4. A parameter of 4 is the first point again and has to come
        // out as 0.
        ASSERT_LT(mover->time, 4.0f);
        // The parameter falls when it wraps, so one fall is one finished lap. The run is 1800 *
        // 200 / 60 = 6,000 units, and the unfinished half lap at its end adds no fall.
        laps += mover->time < previousTime ? 1 : 0;
        previousTime = mover->time;
        last = now;
    }
    EXPECT_EQ(laps, 3);
}

TEST(BezierMover, AStartParameterFarAlongTheCurveIsTakenWithinALap) {
    PlaneRig rig;
    UnitModelData model = PlaneRig::Model(10.0f);
    // A float this large has no digits left for the parameter search.
    model.Plane.StartTime = 1.0e6f + 1.0f;
    PlaneGameUnit* plane = rig.MakePlane(model, Square);
    auto* mover = plane->gameObject()->GetComponent<BezierMover>();
    rig.Ticks(1, 0.1f);
    // 1,000,001 segments on, past 250,000 laps, is the second point.
    ExpectNear(plane->transform()->position(), Square[1], 1e-3f);
    // The level has not started yet, so the parameter must be brought within a lap even while the
    // plane stands still.
    EXPECT_FLOAT_EQ(mover->time, 1.0f);
    rig.StartLevel();
    const Vector3 before = plane->transform()->position();
    rig.Ticks(1, 0.1f);
    // Floats near 1,000,001 lie 0.0625 apart, while one unit here is only a few thousandths of a
    // segment. Without the wrap the step would be lost in rounding.
    EXPECT_NEAR(glm::distance(plane->transform()->position(), before), 1.0f, 0.02f);
}

TEST(BezierMover, StandsStillWhileTheLevelIsPausedOrOverAndGoesOnFromTheSameParameter) {
    PlaneRig rig;
    PlaneGameUnit* plane = rig.MakePlane(PlaneRig::Model(30.0f), Square);
    auto* mover = plane->gameObject()->GetComponent<BezierMover>();
    rig.Ticks(1);
    rig.StartLevel();
    rig.Ticks(20);

    struct Stop {
        const char* what;
        std::function<void()> stop;
        std::function<void()> go;
    };
    const Stop stops[] = {
        {"a pause", [&] { rig.bus->Fire(LevelPauseStateChangedSignal(true)); },
         [&] { rig.bus->Fire(LevelPauseStateChangedSignal(false)); }},
        {"the level's end and a continue", [&] { rig.bus->Fire(Core::LevelEndedSignal()); },
         [&] { rig.bus->Fire(LevelResumeSignal()); }},
    };
    // Both stops act on the same plane in turn, so the second one also shows that the first left
    // the mover able to fly.
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.what);
        s.stop();
        EXPECT_FALSE(mover->IsActive());
        const float time = mover->time;
        const Vector3 position = plane->transform()->position();
        rig.Ticks(30);
        // Exact equality on purpose: a stopped mover must not creep even by a rounding error.
        EXPECT_EQ(mover->time, time);
        EXPECT_EQ(plane->transform()->position(), position);
        s.go();
        rig.Ticks(1);
        // The comparison holds because the parameter does not wrap here: 22 flown frames of half a
        // unit make 11 units, far short of a lap.
        EXPECT_GT(mover->time, time);
        EXPECT_NEAR(glm::distance(plane->transform()->position(), position), 0.5f, 0.02f)
            << "one frame on from where it stopped";
    }
}

// The angle between the plane's up and the world's, leaning towards the
// inside of the turn (positive) or the outside.
float BankTowards(const PlaneGameUnit& plane, Vector3 centre) {
    const engine::Transform& t = *plane.transform();
    Vector3 inside = centre - t.position();
    // Flattened so that a difference in height does not count as lean. The centre must not be
    // straight above or below the plane, or there is no direction to normalise.
    inside.y = 0.0f;
    // Both vectors have length one, so the dot product is the sine of the lean: 0.5 gives 30
    // degrees, and a negative value means leaning outwards.
    const float lean = glm::dot(t.up(), glm::normalize(inside));
    return std::asin(lean) * 57.29578f;
}

TEST(BezierMover, FacesAlongTheCurveAndBanksIntoTheTurnMoreForAMoreTilt) {
    const std::vector<Vector3> circle{{300, 100, 0}, {0, 100, 300}, {-300, 100, 0}, {0, 100, -300}};
    float banks[2] = {0.0f, 0.0f};
    const float tilts[2] = {1.0f, 3.0f};
    // A fresh rig per tilt leaves the tilt as the sole difference between the two flights.
    for (int i = 0; i < 2; ++i) {
        PlaneRig rig;
        UnitModelData model = PlaneRig::Model(40.0f);
        model.Plane.TiltAmount = tilts[i];
        PlaneGameUnit* plane = rig.MakePlane(model, circle);
        auto* mover = plane->gameObject()->GetComponent<BezierMover>();
        rig.Ticks(1);
        rig.StartLevel();
        rig.Ticks(60);
        // A short step ahead on the curve stands in for its tangent. A dot product above 0.999
        // keeps the nose within about 2.6 degrees of it.
        const Vector3 along = glm::normalize(mover->Position(mover->time + 0.001f) - mover->Position(mover->time));
        EXPECT_GT(glm::dot(plane->transform()->forward(), along), 0.999f);
        banks[i] = BankTowards(*plane, Vector3(0, 100, 0));
        EXPECT_GT(banks[i], 0.0f) << "tilt " << tilts[i];
    }
    // Just the order of the two banks is fixed, not their size, so the banking formula can be
    // tuned without touching this test.
    EXPECT_GT(banks[1], banks[0]);
}

TEST(BezierMover, AWreckBelowTheSeaGivesUpItsMover) {
    PlaneRig rig;
    // The whole route lies at a height of -10, below WreckDepth, so the depth condition is met
    // from the start and health is what decides.
    PlaneGameUnit* plane = rig.MakePlane(PlaneRig::Model(10.0f), {{0, -10, 0}, {100, -10, 0}, {100, -10, 100}});
    rig.Ticks(1);
    rig.StartLevel();
    rig.Ticks(2);
    ASSERT_NE(plane->gameObject()->GetComponent<BezierMover>(), nullptr) << "a live plane keeps it anywhere";
    plane->SetCurrentHealthPoints(0);
    rig.Ticks(1);
    // The component is looked up again because a pointer kept from before would dangle once the
    // mover is destroyed.
    EXPECT_EQ(plane->gameObject()->GetComponent<BezierMover>(), nullptr);
}

} // namespace
} // namespace Game::Units::BezierMover_test
