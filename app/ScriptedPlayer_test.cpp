#include "app/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>
#include <optional>

#include "app/BattleView.h"

namespace app {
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
    const StraightRunCase cases[] = {
        {"HeadingEast", {-100.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, shuttle, 350.0f - reach},
        {"HeadingWestBack", {-100.0f, 0.0f, 250.0f}, {-6.0f, 0.0f, 0.0f}, shuttle, 150.0f - reach},
        {"AlreadyWithinReach", {200.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, shuttle, 0.0f},
        {"TurningBetweenLegs", {260.0f, 0.0f, 250.0f}, {0.0f, 0.0f, 6.0f}, shuttle, 0.0f},
        {"AtAnchor", {0.0f, 0.0f, 250.0f}, {0.0f, 0.0f, 0.0f}, shuttle, Sails},
        {"NoRoute", {0.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, {}, Sails},
        {"OnePointOnly", {0.0f, 0.0f, 250.0f}, {6.0f, 0.0f, 0.0f}, {{300.0f, 0.0f, 250.0f}}, Sails},
    };
    for (const StraightRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(ScriptedPlayer::StraightRunLeft(c.position, c.velocity, c.route), c.left);
    }
}

TEST(BattleView, HeadingsAreDegreesClockwiseFromPlusZ) {
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({0.0f, 0.0f, 1.0f}), 0.0f);
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({1.0f, 0.0f, 0.0f}), 90.0f);
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({0.0f, 5.0f, -2.0f}), 180.0f) << "the height does not count";
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({-1.0f, 0.0f, 0.0f}), 270.0f);
    EXPECT_FLOAT_EQ(BattleView::HeadingOf({0.0f, 1.0f, 0.0f}), 0.0f) << "straight up has no heading";
}

} // namespace
} // namespace app
