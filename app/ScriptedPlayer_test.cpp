#include "app/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>
#include <optional>
#include <string>

#include "app/BattleView.h"

namespace app::ScriptedPlayer_test {
namespace {

struct InterceptCase {
    const char* name;
    engine::Vector3 target;
    engine::Vector3 velocity;
    float speed;
    bool catches;
    float time; // the torpedo's run, when it catches
};

// From the origin: the torpedo and the ship must be at the meeting point at
// the same time, and a ship that outruns the torpedo is never aimed at ahead.
TEST(ScriptedPlayer, InterceptMeetsTheShipWhereTheTorpedoGetsAtTheSameTime) {
    const InterceptCase cases[] = {
        {"AShipAtAnchor", {0.0f, 0.0f, 360.0f}, {0.0f, 0.0f, 0.0f}, 18.0f, true, 20.0f},
        {"AShipCrossingAhead", {-100.0f, 0.0f, 400.0f}, {6.0f, 0.0f, 0.0f}, 18.0f, true, 0.0f},
        {"AShipComingStraightOn", {0.0f, 0.0f, 400.0f}, {0.0f, 0.0f, -7.0f}, 18.0f, true, 400.0f / 25.0f},
        {"AShipFasterThanTheTorpedoSailingAway", {0.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 20.0f}, 18.0f, false, 0.0f},
        {"AShipAsFastAsTheTorpedoSailingAway", {0.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 18.0f}, 18.0f, false, 0.0f},
        {"NoTorpedoLoaded", {0.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 0.0f}, 0.0f, false, 0.0f},
    };
    for (const InterceptCase& c : cases) {
        SCOPED_TRACE(c.name);
        float time = -1.0f;
        const std::optional<engine::Vector3> meet =
            ScriptedPlayer::Intercept(engine::Vector3(0.0f, 2.7f, 0.0f), c.target, c.velocity, c.speed, time);
        ASSERT_EQ(meet.has_value(), c.catches);
        if (!meet) {
            continue;
        }
        const engine::Vector3 ship = c.target + c.velocity * time;
        EXPECT_NEAR(meet->x, ship.x, 1e-3f);
        EXPECT_NEAR(meet->z, ship.z, 1e-3f);
        EXPECT_NEAR(std::hypot(meet->x, meet->z), c.speed * time, 1e-2f) << "the torpedo runs as far";
        if (c.time > 0.0f) {
            EXPECT_NEAR(time, c.time, 1e-3f);
        }
    }
}

struct AirInterceptCase {
    const char* name;
    engine::Vector3 target;
    engine::Vector3 velocity;
    float speed;
    bool catches;
};

// Against an aircraft the lead is in three dimensions: a plane climbing or
// diving across the gun's line is met where it will be, height and all,
// not where its shadow on the water will be.
TEST(ScriptedPlayer, AirInterceptLeadsAClimbingOrDivingPlaneInThreeDimensions) {
    const engine::Vector3 gun(0.0f, 3.0f, 0.0f);
    const AirInterceptCase cases[] = {
        {"AHoveringTarget", {0.0f, 120.0f, 300.0f}, {0.0f, 0.0f, 0.0f}, 400.0f, true},
        {"APlaneCrossingLevel", {-200.0f, 150.0f, 400.0f}, {60.0f, 0.0f, 0.0f}, 400.0f, true},
        {"APlaneDivingAtTheBoat", {0.0f, 300.0f, 600.0f}, {0.0f, -40.0f, -80.0f}, 400.0f, true},
        {"APlaneClimbingAway", {100.0f, 80.0f, 300.0f}, {0.0f, 50.0f, 70.0f}, 400.0f, true},
        {"APlaneOutrunningTheRounds", {0.0f, 100.0f, 300.0f}, {0.0f, 0.0f, 500.0f}, 400.0f, false},
        {"NoRoundLoaded", {0.0f, 100.0f, 300.0f}, {10.0f, 0.0f, 0.0f}, 0.0f, false},
    };
    for (const AirInterceptCase& c : cases) {
        SCOPED_TRACE(c.name);
        float time = -1.0f;
        const std::optional<engine::Vector3> meet = ScriptedPlayer::Intercept3D(gun, c.target, c.velocity, c.speed, time);
        ASSERT_EQ(meet.has_value(), c.catches);
        if (!meet) {
            continue;
        }
        const engine::Vector3 plane = c.target + c.velocity * time;
        EXPECT_NEAR(meet->x, plane.x, 1e-2f);
        EXPECT_NEAR(meet->y, plane.y, 1e-2f) << "the height is led too";
        EXPECT_NEAR(meet->z, plane.z, 1e-2f);
        EXPECT_NEAR(glm::length(*meet - gun), c.speed * time, 0.5f) << "the round flies as far";
        // The flat lead alone would aim at the wrong height for a plane that
        // climbs or dives.
        if (c.velocity.y != 0.0f) {
            EXPECT_GT(std::fabs(meet->y - c.target.y), 1.0f);
        }
    }
}

struct GuidanceCase {
    const char* name;
    engine::Vector3 forward;
    engine::Vector3 target;
    engine::Vector3 velocity;
    float turn; // the stick's sideways deflection
};

// A guided shot at the origin running at 20 m/s is turned onto where it meets
// its ship, not onto where the ship is: full stick far off the line, eased off
// close to it, none on it, and the turn's side from the error's.
TEST(ScriptedPlayer, GuidanceTurnSteersTheShotOntoWhereItMeetsItsShip) {
    const float full = ScriptedPlayer::FullStickError;
    const GuidanceCase cases[] = {
        {"OnItsWay", {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"TheShipFarToTheRight", {0.0f, 0.0f, 1.0f}, {300.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 0.0f}, 1.0f},
        {"TheShipFarToTheLeft", {0.0f, 0.0f, 1.0f}, {-300.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 0.0f}, -1.0f},
        // Two degrees off: half the stick.
        {"SlightlyOff", {0.0f, 0.0f, 1.0f}, {300.0f * std::tan(glm::radians(2.0f)), 0.0f, 300.0f},
         {0.0f, 0.0f, 0.0f}, 2.0f / full},
        // Dead ahead but crossing to the left: the shot is led left of it.
        {"ACrossingShipIsLed", {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 300.0f}, {-8.0f, 0.0f, 0.0f}, -1.0f},
        // Running off to the right of a ship dead ahead: turned back left.
        {"RunningOffTheLine", {std::sin(glm::radians(3.0f)), 0.0f, std::cos(glm::radians(3.0f))},
         {0.0f, 0.0f, 300.0f}, {0.0f, 0.0f, 0.0f}, -3.0f / full},
    };
    for (const GuidanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ScriptedPlayer::GuidanceTurn(engine::Vector3(0.0f, -5.0f, 0.0f), c.forward, c.target, c.velocity,
                                                 20.0f),
                    c.turn, 0.02f);
    }
}

struct GunChoiceCase {
    const char* name;
    std::vector<BattleView::UnitState> units;
    std::vector<std::string> guns;
    std::string current;
    std::string wanted;
};

// A player takes the gun for what is there: a gun against aircraft while an
// enemy flies, the launcher again once only ships are left, and keeps the
// current gun when the vehicle has nothing better.
TEST(ScriptedPlayer, WantedGunIsTheOneForWhatTheLevelHolds) {
    const auto unit = [](bool aerial, bool ship, bool alive, bool enemy = true) {
        BattleView::UnitState state;
        state.Aerial = aerial;
        state.Ship = ship;
        state.Alive = alive;
        state.Enemy = enemy;
        return state;
    };
    const std::vector<std::string> both{"TorpedoLauncher", "BraunM2"};
    const std::vector<std::string> torpedoesOnly{"TorpedoLauncher"};
    const GunChoiceCase cases[] = {
        {"APlaneComesWhileTheLauncherIsUp", {unit(false, true, true), unit(true, false, true)}, both, "TorpedoLauncher",
         "BraunM2"},
        {"ThePlaneIsStillUp", {unit(true, false, true)}, both, "BraunM2", ""},
        {"ThePlaneIsDownAShipSails", {unit(true, false, false), unit(false, true, true)}, both, "BraunM2",
         "TorpedoLauncher"},
        {"OnlyShips", {unit(false, true, true)}, both, "TorpedoLauncher", ""},
        {"AFriendlyPlaneIsNoReason", {unit(true, false, true, false), unit(false, true, true)}, both,
         "TorpedoLauncher", ""},
        {"NoGunAgainstAircraft", {unit(true, false, true)}, torpedoesOnly, "TorpedoLauncher", ""},
        {"AForcedGunWithNothingAfloat", {unit(true, false, false)}, {"BraunM2"}, "BraunM2", ""},
    };
    for (const GunChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScriptedPlayer::WantedGun(c.units, c.guns, c.current), c.wanted);
    }
}

struct StraightRunCase {
    const char* name;
    engine::Vector3 position;
    engine::Vector3 velocity;
    std::vector<engine::Vector3> route;
    float left;
};

// A ship shuttling between two route points takes the next one
// RoutePointReach metres short of the one it heads for, and turns there: the
// torpedo must meet it before. Infinity: it sails on.
TEST(ScriptedPlayer, StraightRunEndsWhereTheShipTurnsForItsNextRoutePoint) {
    constexpr float Sails = std::numeric_limits<float>::infinity();
    const float reach = ScriptedPlayer::RoutePointReach;
    const std::vector<engine::Vector3> shuttle = {{-250.0f, 0.0f, 250.0f}, {250.0f, 0.0f, 250.0f}};
    const std::vector<engine::Vector3> convoy = {{-280.0f, 0.0f, 320.0f}, {0.0f, 0.0f, 340.0f}, {280.0f, 0.0f, 320.0f}};
    const std::vector<engine::Vector3> corner = {{-250.0f, 0.0f, 250.0f}, {0.0f, 0.0f, 250.0f}, {0.0f, 0.0f, 450.0f}};
    const StraightRunCase cases[] = {
        {"HeadingEast", {-100.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, shuttle, 350.0f - reach},
        {"HeadingWestBack", {-100.0f, 0.0f, 250.0f}, {-6.0f, 0.0f, 0.0f}, shuttle, 150.0f - reach},
        {"AlreadyWithinReach", {200.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, shuttle, 0.0f},
        {"TurningBetweenLegs", {260.0f, 0.0f, 250.0f}, {0.0f, 0.0f, 6.0f}, shuttle, 0.0f},
        {"AtAnchor", {0.0f, 0.0f, 250.0f}, {0.0f, 0.0f, 0.0f}, shuttle, Sails},
        {"NoRoute", {0.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, {}, Sails},
        {"OnePointOnly", {0.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, {{300.0f, 0.0f, 250.0f}}, Sails},
        // A convoy lane bending by 8 degrees is sailed through to its end,
        // where the lane turns back.
        {"ThroughASlightBend", {-280.0f, 0.0f, 320.0f}, {14.0f, 0.0f, 1.0f}, convoy,
         2.0f * std::hypot(280.0f, 20.0f) - reach},
        {"ToASharpBend", {-100.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, corner, 100.0f - reach},
    };
    for (const StraightRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(ScriptedPlayer::StraightRunLeft(c.position, c.velocity, c.route), c.left);
    }
}

// A ship still getting under way: the meeting point is where its speed,
// closing on its top speed, has carried it by then, not where its present
// speed would.
TEST(ScriptedPlayer, InterceptLeadsAShipGettingUnderWayByTheSpeedItClosesOn) {
    ScriptedPlayer::Motion motion;
    motion.Direction = {1.0f, 0.0f, 0.0f};
    motion.Speed = 8.0f;
    motion.TopSpeed = 16.0f;
    motion.TimeConstant = 4.0f;
    EXPECT_FLOAT_EQ(motion.SpeedAfter(0.0f), 8.0f);
    EXPECT_NEAR(motion.SpeedAfter(40.0f), 16.0f, 1e-3f);
    EXPECT_NEAR(motion.DistanceAfter(4.0f), 16.0f * 4.0f - 8.0f * 4.0f * (1.0f - std::exp(-1.0f)), 1e-3f);

    const engine::Vector3 start(-250.0f, 0.0f, 300.0f);
    float time = 0.0f;
    const std::optional<engine::Vector3> meet =
        ScriptedPlayer::Intercept(engine::Vector3(0.0f), start, motion, 18.0f, 25.0f, time);
    ASSERT_TRUE(meet.has_value());
    EXPECT_NEAR(meet->x, start.x + motion.DistanceAfter(time), 1e-2f) << "on its lane, where it sailed to";
    EXPECT_NEAR(std::hypot(meet->x, meet->z), 18.0f * time, 0.05f) << "and the torpedo runs as far";
    float steadyTime = 0.0f;
    const std::optional<engine::Vector3> steady =
        ScriptedPlayer::Intercept(engine::Vector3(0.0f), start, motion.Direction * motion.Speed, 18.0f, steadyTime);
    ASSERT_TRUE(steady.has_value());
    EXPECT_GT(meet->x, steady->x + 10.0f) << "a lead by the present speed falls short";

    ScriptedPlayer::Motion away = motion;
    away.Direction = {0.0f, 0.0f, 1.0f};
    away.TopSpeed = 20.0f;
    EXPECT_FALSE(ScriptedPlayer::Intercept(engine::Vector3(0.0f), {0.0f, 0.0f, 300.0f}, away, 18.0f, 25.0f, time))
        << "it outruns the torpedo";
}

// A run is blocked by a hull it must not strike on its way: a wreck still
// within the torpedoes' reach, one to come of a ship a torpedo is already on its way to, or a ship of another
// side. The other enemies and the target are fair game.
TEST(ScriptedPlayer, ARunIsObstructedByWrecksShipsOfOtherSidesAndStaticUnitsOnItsWay) {
    auto ship = [](bool enemy, bool alive, engine::Vector3 position, engine::Vector3 velocity) {
        BattleView::UnitState state;
        state.Enemy = enemy;
        state.Alive = alive;
        state.Ship = true;
        state.Position = position;
        state.Velocity = velocity;
        state.Heading = BattleView::HeadingOf(velocity.x == 0.0f && velocity.z == 0.0f ? engine::Vector3(1, 0, 0)
                                                                                       : velocity);
        state.Length = 90.0f;
        state.Beam = 16.0f;
        return state;
    };
    auto fixed = [](bool enemy, engine::Vector3 position, float radius, engine::Vector3 drift) {
        BattleView::UnitState state;
        state.Enemy = enemy;
        state.Alive = true;
        state.Static = true;
        state.Position = position;
        state.Radius = radius;
        state.Velocity = drift;
        return state;
    };
    // The torpedo runs up +z to a target at 400 m.
    const engine::Vector3 meet(0.0f, 0.0f, 400.0f);
    const float run = 400.0f / 18.0f;
    // Names only, never read.
    const auto* sinkingShip = reinterpret_cast<const Game::Units::CoreGameUnit*>(0x10);
    const auto* otherShip = reinterpret_cast<const Game::Units::CoreGameUnit*>(0x20);
    const auto* target = reinterpret_cast<const Game::Units::CoreGameUnit*>(0x30);
    struct Case {
        const char* name;
        BattleView::UnitState unit;
        std::vector<ScriptedPlayer::Sinking> sinking;
        bool obstructed;
    };
    std::vector<Case> cases = {
        {"a wreck across its way", ship(true, false, {20.0f, 0.0f, 200.0f}, {}), {}, true},
        {"a wreck well to the side", ship(true, false, {120.0f, 0.0f, 200.0f}, {}), {}, false},
        {"a wreck diving, its stern still at the water line", ship(true, false, {20.0f, -60.0f, 200.0f}, {}), {},
         true},
        {"a wreck that has dived under the torpedoes", ship(true, false, {20.0f, -90.0f, 200.0f}, {}), {}, false},
        {"a live enemy across its way", ship(true, true, {0.0f, 0.0f, 200.0f}, {}), {}, false},
        {"a friendly ship sailing into its way", ship(false, true, {-100.0f, 0.0f, 200.0f}, {9.0f, 0.0f, 0.0f}), {},
         true},
        {"a friendly ship that has passed before it gets there",
         ship(false, true, {60.0f, 0.0f, 200.0f}, {9.0f, 0.0f, 0.0f}), {}, false},
        {"an enemy to sink before the torpedo passes its wreck", ship(true, true, {0.0f, 0.0f, 300.0f}, {}),
         {{sinkingShip, 5.0f}}, true},
        {"an enemy to sink after the torpedo has passed", ship(true, true, {0.0f, 0.0f, 100.0f}, {}),
         {{sinkingShip, 15.0f}}, false},
        {"a mine on its way", fixed(true, {3.0f, 0.0f, 170.0f}, 4.2f, {}), {}, true},
        {"an island reaching into its way", fixed(false, {55.0f, 0.0f, 285.0f}, 56.0f, {}), {}, true},
        {"an island well to the side", fixed(false, {120.0f, 0.0f, 285.0f}, 56.0f, {}), {}, false},
        {"an iceberg drifting into its way", fixed(true, {-60.0f, 0.0f, 200.0f}, 25.0f, {4.0f, 0.0f, 0.0f}), {},
         true},
        {"a shattered iceberg", fixed(true, {0.0f, 0.0f, 200.0f}, 0.0f, {}), {}, false},
    };
    BattleView::UnitState itself = ship(false, false, {0.0f, 0.0f, 200.0f}, {});
    itself.Unit = const_cast<Game::Units::CoreGameUnit*>(target);
    EXPECT_FALSE(ScriptedPlayer::Obstructed(engine::Vector3(0.0f), meet, 18.0f, run, {itself}, target))
        << "the target is never in its own way";
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.unit.Unit = const_cast<Game::Units::CoreGameUnit*>(c.sinking.empty() ? otherShip : sinkingShip);
        EXPECT_EQ(ScriptedPlayer::Obstructed(engine::Vector3(0.0f), meet, 18.0f, run, {c.unit}, target, c.sinking),
                  c.obstructed);
    }
}

// A ship on its navigation path is led along it: the meeting point lies on
// the leg it will be sailing, and it is still on its way while the path and
// the slight bends of its route after it last.
TEST(ScriptedPlayer, AShipOnItsPathIsLedAlongItToItsEnd) {
    const std::vector<engine::Vector3> path = {{-200.0f, 0.0f, 300.0f}, {-100.0f, 0.0f, 300.0f},
                                               {0.0f, 0.0f, 350.0f}, {100.0f, 0.0f, 350.0f}};
    const std::vector<engine::Vector3> ahead = ScriptedPlayer::PathAhead({-150.0f, 0.0f, 305.0f}, path);
    ASSERT_EQ(ahead.size(), 4u) << "from where it is to the point after its leg, and on";
    EXPECT_EQ(ahead.front(), engine::Vector3(-150.0f, 0.0f, 305.0f));
    EXPECT_EQ(ahead[1], engine::Vector3(-100.0f, 0.0f, 300.0f));

    ScriptedPlayer::Motion motion;
    motion.Speed = 10.0f;
    motion.TopSpeed = 10.0f;
    motion.Path = ScriptedPlayer::PathAhead({-100.0f, 0.0f, 300.0f}, path);
    const float bend = std::hypot(100.0f, 50.0f);
    EXPECT_NEAR(glm::length(motion.Offset(bend) - engine::Vector3(100.0f, 0.0f, 50.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(motion.Offset(bend + 150.0f) - engine::Vector3(250.0f, 0.0f, 50.0f)), 0.0f, 1e-3f)
        << "past its end, along its last leg";

    float time = 0.0f;
    const std::optional<engine::Vector3> meet =
        ScriptedPlayer::Intercept(engine::Vector3(0.0f), {-100.0f, 0.0f, 300.0f}, motion, 18.0f, 25.0f, time);
    ASSERT_TRUE(meet.has_value());
    EXPECT_NEAR(glm::length(*meet), 18.0f * time, 0.05f);
    EXPECT_NEAR(glm::length(*meet - (engine::Vector3(-100.0f, 0.0f, 300.0f) + motion.Offset(10.0f * time))), 0.0f,
                1e-2f)
        << "where its path has taken it";

    const std::vector<engine::Vector3> route = {{100.0f, 0.0f, 350.0f}, {300.0f, 0.0f, 360.0f},
                                                {300.0f, 0.0f, 600.0f}};
    EXPECT_NEAR(ScriptedPlayer::PathRunLeft(motion, &route),
                motion.PathLength() + std::hypot(200.0f, 10.0f) - ScriptedPlayer::RoutePointReach, 1e-2f)
        << "on through the slight bend, up to the sharp one";
    EXPECT_NEAR(ScriptedPlayer::PathRunLeft(motion, nullptr), motion.PathLength() - ScriptedPlayer::RoutePointReach,
                1e-2f);
}

// An iceberg drifting or a ship sailing at the vehicle is a threat; one
// moving past, or a plane, is not.
TEST(ScriptedPlayer, WhatDriftsOrSailsAtTheVehicleClosesOnIt) {
    BattleView::UnitState iceberg;
    iceberg.Static = true;
    iceberg.Radius = 25.0f;
    iceberg.Position = {250.0f, 0.0f, 350.0f};
    const engine::Vector3 toVehicle = glm::normalize(-iceberg.Position);
    iceberg.Velocity = toVehicle * 4.0f;
    float arrives = 0.0f;
    ASSERT_TRUE(ScriptedPlayer::ClosesOn(iceberg, engine::Vector3(0.0f), arrives));
    EXPECT_NEAR(arrives, (glm::length(iceberg.Position) - 25.0f) / 4.0f, 1e-2f);
    BattleView::UnitState past = iceberg;
    past.Velocity = engine::Vector3(-4.0f, 0.0f, 0.0f);
    EXPECT_FALSE(ScriptedPlayer::ClosesOn(past, engine::Vector3(0.0f), arrives));
    BattleView::UnitState still = iceberg;
    still.Velocity = engine::Vector3(0.0f);
    EXPECT_FALSE(ScriptedPlayer::ClosesOn(still, engine::Vector3(0.0f), arrives)) << "halted, or shattered";
    BattleView::UnitState ship = iceberg;
    ship.Static = false;
    ship.Ship = true;
    ship.Length = 90.0f;
    ASSERT_TRUE(ScriptedPlayer::ClosesOn(ship, engine::Vector3(0.0f), arrives)) << "a ship sailing at it rams it";
    EXPECT_NEAR(arrives, (glm::length(ship.Position) - 45.0f) / 4.0f, 1e-2f) << "its stem first";
    BattleView::UnitState plane = ship;
    plane.Ship = false;
    EXPECT_FALSE(ScriptedPlayer::ClosesOn(plane, engine::Vector3(0.0f), arrives));
}

TEST(BattleView, HeadingsAreDegreesClockwiseFromPlusZ) {
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({0.0f, 0.0f, 1.0f}), 0.0f);
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({1.0f, 0.0f, 0.0f}), 90.0f);
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({0.0f, 5.0f, -2.0f}), 180.0f) << "the height does not count";
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({-1.0f, 0.0f, 0.0f}), 270.0f);
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({0.0f, 1.0f, 0.0f}), 0.0f) << "straight up has no heading";
}

TEST(ScriptedPlayer, AShipAheadIsAnEnemyAfloatOnTheGunsBearing) {
    struct Case {
        const char* what;
        engine::Vector3 position;
        bool enemy;
        bool alive;
        bool ship;
        bool ahead;
    };
    // The gun at the origin points along +z, a little down.
    const Case cases[] = {
        {"dead ahead", {0.0f, 0.0f, 400.0f}, true, true, true, true},
        {"2 degrees off", {14.0f, 0.0f, 400.0f}, true, true, true, true},
        {"5 degrees off", {35.0f, 0.0f, 400.0f}, true, true, true, false},
        {"behind", {0.0f, 0.0f, -400.0f}, true, true, true, false},
        {"a friend ahead", {0.0f, 0.0f, 400.0f}, false, true, true, false},
        {"a wreck ahead", {0.0f, 0.0f, 400.0f}, true, false, true, false},
        {"a plane ahead", {0.0f, 80.0f, 400.0f}, true, true, false, false},
    };
    for (const Case& c : cases) {
        BattleView::UnitState state;
        state.Position = c.position;
        state.Enemy = c.enemy;
        state.Alive = c.alive;
        state.Ship = c.ship;
        state.Aerial = !c.ship;
        EXPECT_EQ(ScriptedPlayer::ShipAhead({state}, engine::Vector3(0.0f, 2.0f, 0.0f),
                                            engine::Vector3(0.0f, -0.14f, 0.99f)),
                  c.ahead)
            << c.what;
    }
}

} // namespace
} // namespace app::ScriptedPlayer_test
