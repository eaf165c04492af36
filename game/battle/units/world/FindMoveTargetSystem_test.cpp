#include "game/battle/units/world/FindMoveTargetSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/units/world/testing/ShipRig.h"

namespace Game::Units::FindMoveTargetSystem_test {
namespace {

using testing::ShipRig;
using testing::ShipSpec;

struct RouteCase {
    std::string name;
    int pointCount;
    // Where the bow starts: on the route's first point, or far from it.
    bool stemOnFirstPoint;
    // Frames to run; every frame the bow is put back on the current target.
    int frames;
    int expectedIndex;
};

// Points on a line 400 apart, so only the point the bow sits on is in reach.
std::vector<engine::Vector3> Route(int count) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(-300.0f + 400.0f * static_cast<float>(i), 0.0f, 100.0f);
    }
    return points;
}

class RouteAdvance : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteAdvance, TakesTheNextPointWithin70AndWrapsAfterTheLast) {
    const RouteCase& c = GetParam();
    ShipRig rig;
    const std::vector<engine::Vector3> route = Route(c.pointCount);
    ShipSpec spec;
    spec.MovePoints = route;
    spec.Position = c.stemOnFirstPoint ? route[0] - engine::Vector3(0.0f, 0.0f, 20.0f)
                                       : engine::Vector3(0.0f, 0.0f, -300.0f);
    ShipGameUnit* ship = rig.MakeShip(spec);
    rig.Ticks(1); // registers
    kit::ecs::Systems group(rig.World());
    group.Add(std::make_unique<FindMoveTargetSystem>(*rig.quadTree));
    group.Init();
    for (int frame = 0; frame < c.frames; ++frame) {
        group.Run();
        if (c.stemOnFirstPoint) {
            // Sail the bow onto the new target for the next run.
            const engine::Vector2 target = rig.Target(*ship).TargetPosition;
            ship->transform()->SetPosition(engine::Vector3(target.x, 0.0f, target.y - 20.0f));
        }
    }
    EXPECT_EQ(ship->MoveIndex(), c.expectedIndex);
    const engine::Vector3& expected = route[static_cast<size_t>(c.expectedIndex)];
    EXPECT_EQ(rig.Target(*ship).TargetPosition, engine::Vector2(expected.x, expected.z));
}

INSTANTIATE_TEST_SUITE_P(Cases, RouteAdvance,
                         ::testing::Values(RouteCase{"FarAwayKeepsItsTarget", 3, false, 3, 0},
                                           RouteCase{"InReachTakesTheNext", 3, true, 1, 1},
                                           RouteCase{"TwoStepsOn", 3, true, 2, 2},
                                           RouteCase{"AfterTheLastTheFirst", 3, true, 3, 0},
                                           RouteCase{"OnePointNeverChanges", 1, true, 5, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(MoveIndex, ANumberNotBelowThePointCountStoresZero) {
    ShipRig rig;
    ShipSpec spec;
    spec.MovePoints = Route(3);
    ShipGameUnit* ship = rig.MakeShip(spec);
    ship->SetMoveIndex(2);
    EXPECT_EQ(ship->MoveIndex(), 2);
    ship->SetMoveIndex(3);
    EXPECT_EQ(ship->MoveIndex(), 0);
    ship->SetMoveIndex(7);
    EXPECT_EQ(ship->MoveIndex(), 0);
}

} // namespace
} // namespace Game::Units::FindMoveTargetSystem_test
