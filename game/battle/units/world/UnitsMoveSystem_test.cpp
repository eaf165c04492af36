/*
 * Checks ship movement by sailing ships in a small simulated world and reading back their
 * velocities, roll, paths and the number of open path requests. Apart from the path conversion
 * test, which works on a bare tree, the order is: make ships, tick once, start the systems, then
 * step the engine by 0.02 s for a single physics step or by whole frames for longer runs. Some
 * tests write a Path or a velocity by hand between steps to isolate one effect. A 1000 s update
 * interval keeps a second navigation update out, and kinematic bodies hold ships still where just
 * the search matters.
 */
#include "game/battle/units/world/UnitsMoveSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "game/battle/units/navigation/RotatedRect.h"
#include "game/battle/units/world/testing/ShipRig.h"

namespace Game::Units::UnitsMoveSystem_test {
namespace {

using testing::ShipRig;
using testing::ShipSpec;

// A ship at the west end of a 400 unit lane, turned so that its first move point lies straight
// ahead. The second point is the start, so a target remains once the first is reached. The forces
// keep the ShipSpec defaults, which expectations below repeat as plain numbers.
ShipSpec Eastbound(std::string name = "Ship") {
    ShipSpec spec;
    spec.Name = std::move(name);
    spec.Position = engine::Vector3(-200.0f, 0.0f, 0.0f);
    spec.Yaw = 90.0f;
    spec.MovePoints = {engine::Vector3(200.0f, 0.0f, 0.0f), engine::Vector3(-200.0f, 0.0f, 0.0f)};
    return spec;
}

TEST(UnitsMoveSystem, TheFirstStepSetsEveryShipUnderWayAndPushesNothing) {
    ShipRig rig;
    ShipGameUnit* ship = rig.MakeShip(Eastbound());
    ShipSpec still = Eastbound("Still");
    still.Position.z = 100.0f;
    still.MovePoints.clear();
    ShipGameUnit* noRoute = rig.MakeShip(still);
    rig.Ticks(1);
    rig.StartSystems();
    // The spec's drag of 0.5 would take some speed off within the same step, more than the 1e-4
    // tolerance allows.
    ship->Rigidbody()->SetDrag(0.0f);
    rig.engine.Tick(0.02f); // exactly one physics step

    // FirstStepSpeedFactor times the default ForwardForce, 7.8. It is a speed as it stands:
    // neither the mass nor the step length enters into it.
    const float speed = 1.3f * 6.0f;
    EXPECT_NEAR(ship->Rigidbody()->velocity().x, speed, 1e-4f);
    EXPECT_NEAR(ship->Rigidbody()->velocity().z, 0.0f, 1e-4f);
    EXPECT_EQ(ship->Rigidbody()->angularVelocity(), engine::Vector3(0.0f)) << "no torque on the first step";
    EXPECT_EQ(noRoute->Rigidbody()->velocity(), engine::Vector3(0.0f)) << "a ship without route has no force";
}

TEST(UnitsMoveSystem, ADamagedShipIsLeftAlone) {
    ShipRig rig;
    ShipGameUnit* ship = rig.MakeShip(Eastbound());
    rig.Ticks(1);
    rig.StartSystems();
    rig.Seconds(0.5f); // past the first step; a path has arrived
    ASSERT_TRUE(rig.Move(*ship).Path.has_value());
    ship->IsDamaged = true;
    // Both velocities start from exactly zero, so a force or torque during the next second would
    // show up in the exact comparisons below.
    ship->Rigidbody()->SetVelocity(engine::Vector3(0.0f));
    ship->Rigidbody()->SetAngularVelocity(engine::Vector3(0.0f));
    const engine::Quaternion rotation = ship->Rigidbody()->rotation();
    rig.Seconds(1.0f);
    EXPECT_EQ(ship->Rigidbody()->velocity(), engine::Vector3(0.0f));
    EXPECT_EQ(ship->Rigidbody()->angularVelocity(), engine::Vector3(0.0f));
    EXPECT_EQ(ship->Rigidbody()->rotation(), rotation) << "no roll easing either";
}

TEST(UnitsMoveSystem, WithoutAChainAShipSteersToItsMoveTargetAtItsOwnHeight) {
    // A target outside the map has no cell: the search finds nothing.
    ShipRig rig;
    ShipSpec spec = Eastbound();
    // The target's height is 0 and the ship's is 3, so the expected point shows which part comes
    // from where: x and z from the target, y from the ship.
    spec.Position.y = 3.0f;
    spec.MovePoints = {engine::Vector3(500.0f, 0.0f, 0.0f)};
    ShipGameUnit* ship = rig.MakeShip(spec);
    ship->Rigidbody()->SetIsKinematic(true);
    rig.Ticks(1);
    // The system's timer starts at infinity, so the first update comes at once even with this long
    // interval. The single request has index 0 and no stagger to wait for, which is why 0.2 s is
    // enough to collect it.
    rig.StartSystems(1000.0f);
    rig.Seconds(0.2f);
    ASSERT_TRUE(rig.Move(*ship).Path.has_value());
    const std::vector<engine::Vector3>& path = *rig.Move(*ship).Path;
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], engine::Vector3(500.0f, 3.0f, 0.0f));
}

TEST(UnitsMoveSystem, ConvertAStarPathGivesTheEntryPointsOfTheLaterCells) {
    using Tree = UnitsMoveSystem::QuadTreeType;
    engine::Engine engine; // names the item
    Tree tree(2, 0, engine::Rect(0.0f, 0.0f, 100.0f, 100.0f), 20);
    TreeUnit item;
    item.SetPosition(engine::Vector2(10.0f, 10.0f));
    item.SetBounds(engine::Rect(5.0f, 5.0f, 10.0f, 10.0f));
    tree.Insert(item, Navigation::RotatedRect(item.Bounds(), 0.0f));
    // The insert has to split the root, or there would be no cells of depth 1 to look up.
    ASSERT_TRUE(tree.HasChildren());
    // Quadrants of side 50: NW and NE along one row share the edge x = 50.
    Tree* first = nullptr;
    Tree* second = nullptr;
    // Comparing edges with == works because 0 and 50 are exact as floats. The map's second axis is
    // the world's z, so y = 50 picks the row from z = 50 to 100.
    tree.CellsForEach([&](Tree& cell) {
        if (cell.Depth() == 1 && cell.Bounds().x == 0.0f && cell.Bounds().y == 50.0f) {
            first = &cell;
        }
        if (cell.Depth() == 1 && cell.Bounds().x == 50.0f && cell.Bounds().y == 50.0f) {
            second = &cell;
        }
    });
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    const engine::Vector3 at(1.0f, 2.5f, 1.0f);
    EXPECT_TRUE(UnitsMoveSystem::ConvertAStarPath(tree, {first}, at).empty()) << "one cell gives no point";
    // The centres are (25, 75) and (75, 75), and the line between them meets the shared edge at
    // (50, 75), which becomes world x = 50, z = 75. The starting cell adds no point, so two cells
    // give one. Of the position passed in, just the height 2.5 shows in the result.
    const std::vector<engine::Vector3> points = UnitsMoveSystem::ConvertAStarPath(tree, {first, second}, at);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, 50.0f, 1e-4f) << "where the line between the centres enters the second cell";
    EXPECT_FLOAT_EQ(points[0].y, 2.5f);
    EXPECT_NEAR(points[0].z, 75.0f, 1e-4f);
    // The item is declared after the tree and is destroyed first, so it leaves the tree before its
    // own lifetime ends.
    tree.Remove(item);
}

TEST(UnitsMoveSystem, AChainOfOneCellLeavesTheShipWithoutThrust) {
    ShipRig rig;
    ShipGameUnit* ship = rig.MakeShip(Eastbound());
    rig.Ticks(1);
    rig.StartSystems(1000.0f);
    rig.engine.Tick(0.02f); // the first step only sets the speed
    // A path that holds an empty list is not the same as no path: it stands for a finished search
    // whose chain was one cell. The ship then coasts and does not fall back to its move target.
    rig.Move(*ship).Path = std::vector<engine::Vector3>{};
    ship->Rigidbody()->SetDrag(0.0f);
    // Clears the speed of the first step, so that thrust in the second would be the one source of
    // motion.
    ship->Rigidbody()->SetVelocity(engine::Vector3(0.0f));
    rig.engine.Tick(0.02f);
    EXPECT_EQ(ship->Rigidbody()->velocity(), engine::Vector3(0.0f));
}

TEST(UnitsMoveSystem, TheLastOfFiftyStaggeredRequestsIsStillCollected) {
    ShipRig rig(engine::Rect(-1000.0f, -1000.0f, 2000.0f, 2000.0f));
    std::vector<ShipGameUnit*> ships;
    for (int i = 0; i < 50; ++i) {
        ShipSpec spec = Eastbound("Ship" + std::to_string(i));
        // Lanes run from z = -900 to -900 + 36 * 49 = 864, which fits the map's -1000 to 1000.
        spec.Position = engine::Vector3(-600.0f, 0.0f, -900.0f + 36.0f * static_cast<float>(i));
        spec.MovePoints = {engine::Vector3(600.0f, 0.0f, spec.Position.z)};
        ShipGameUnit* ship = rig.MakeShip(spec);
        ship->Rigidbody()->SetIsKinematic(true);
        ships.push_back(ship);
    }
    rig.Ticks(1);
    rig.StartSystems();
    rig.engine.Tick(0.02f);
    EXPECT_EQ(rig.moveSystem->PendingTaskCount(), 50u);
    // With the step above the clock stands near 2.42 s, just short of the last request's 49 * 0.05
    // = 2.45 s. The further 0.1 s then passes it.
    rig.Seconds(2.40f);
    EXPECT_FALSE(rig.Move(*ships.back()).Path.has_value()) << "its request waits 2.45 s";
    rig.Seconds(0.1f);
    EXPECT_TRUE(rig.Move(*ships.back()).Path.has_value());
    for (ShipGameUnit* ship : ships) {
        EXPECT_TRUE(rig.Move(*ship).Path.has_value()) << ship->gameObject()->name();
    }
    // A second update near 2 s has added 50 requests by now. If collected ones stayed the count
    // would be 100; with the first round gone it is at most 50.
    EXPECT_LE(rig.moveSystem->PendingTaskCount(), 50u) << "collected requests leave the list";
}

// Eighty ships spread their searches over 4 s, twice the update interval:
// the later ships have two requests under way at once. Each is handed its
// own, none is lost, and a ship that goes takes its requests with it.
TEST(UnitsMoveSystem, ShipsWithTwoRequestsUnderWayEachGetTheirOwnPaths) {
    ShipRig rig(engine::Rect(-1600.0f, -1600.0f, 3200.0f, 3200.0f));
    std::vector<ShipGameUnit*> ships;
    for (int i = 0; i < 80; ++i) {
        ShipSpec spec = Eastbound("Ship" + std::to_string(i));
        // The last lane is at -1500 + 37 * 79 = 1423, hence the larger map.
        spec.Position = engine::Vector3(-600.0f, 0.0f, -1500.0f + 37.0f * static_cast<float>(i));
        spec.MovePoints = {engine::Vector3(600.0f, 0.0f, spec.Position.z)};
        ShipGameUnit* ship = rig.MakeShip(spec);
        ship->Rigidbody()->SetIsKinematic(true);
        ships.push_back(ship);
    }
    rig.Ticks(1);
    rig.StartSystems();
    rig.engine.Tick(0.02f);
    EXPECT_EQ(rig.moveSystem->PendingTaskCount(), 80u);
    rig.Seconds(2.5f);
    // Near 2.52 s about 29 requests of the first round still wait, and about 70 of the round added
    // near 2 s, so roughly 99 are open.
    EXPECT_GT(rig.moveSystem->PendingTaskCount(), 80u) << "the second update came before the first was done";
    rig.Seconds(2.0f);
    for (ShipGameUnit* ship : ships) {
        ASSERT_TRUE(rig.Move(*ship).Path.has_value()) << ship->gameObject()->name();
        // The list must hold a point before back() is called. That point is where the chain enters
        // its last cell, not the move point itself, so its z may lie off the lane; the tolerance
        // of 60 leaves room for this.
        ASSERT_FALSE(rig.Move(*ship).Path->empty());
        // Its own path: the last point is on its own lane.
        EXPECT_NEAR(rig.Move(*ship).Path->back().z, ship->transform()->position().z, 60.0f)
            << ship->gameObject()->name();
    }
    const size_t before = rig.moveSystem->PendingTaskCount();
    ASSERT_GT(before, 0u);
    // The last two ships wait longest, 3.95 and 3.90 s after an update. Near 4.52 s both therefore
    // still have requests from the updates near 2 s and 4 s, and there is something to drop.
    ships.back()->gameObject()->SetActive(false);
    ships[78]->gameObject()->SetActive(false);
    rig.Ticks(1);
    EXPECT_LT(rig.moveSystem->PendingTaskCount(), before) << "the gone ships' requests are dropped";
}

// The expected target, in degrees, is minus the yaw rate as a share of MaxAngularVelocity, capped
// at full rate, times MaxTurningAngle, plus the lurch.
struct RollCase {
    std::string name;
    float yawRate;
    float lurch;
    float expectedTarget;
};

class RollEasing : public ::testing::TestWithParam<RollCase> {};

TEST_P(RollEasing, LeansOutOfTheTurnPlusTheLurch) {
    const RollCase& c = GetParam();
    ShipRig rig;
    ShipSpec spec = Eastbound();
    // Without thrust, steering torque or drag, the yaw rate set below is still the same when the
    // roll is worked out from it.
    spec.ForwardForce = 0.0f;
    spec.TurningForce = 0.0f;
    spec.MaxAngularVelocity = 0.5f;
    spec.MaxTurningAngle = 20.0f;
    spec.Drag = 0.0f;
    ShipGameUnit* ship = rig.MakeShip(spec);
    ship->Rigidbody()->SetAngularDrag(0.0f);
    ship->Lurch = c.lurch;
    rig.Ticks(1);
    rig.StartSystems(1000.0f);
    // Uses up the first step, which eases no roll, so that the measured step is the only one that
    // does.
    rig.engine.Tick(0.02f);
    rig.Move(*ship).Path = std::vector<engine::Vector3>{engine::Vector3(200.0f, 0.0f, 0.0f)};
    ship->Rigidbody()->SetAngularVelocity(engine::Vector3(0.0f, c.yawRate, 0.0f));
    rig.engine.Tick(0.02f);

    // One step eases by 0.02 * 0.1 of the way from level to the target.
    float roll = engine::Rotations::EulerAngles(ship->Rigidbody()->rotation()).z;
    // Euler angles may come back as 0 to 360: a lean of -0.04 then reads 359.96 and must be folded
    // back before it is compared.
    if (roll > 180.0f) {
        roll -= 360.0f;
    }
    EXPECT_NEAR(roll, c.expectedTarget * 0.002f, 1e-3f);
}

// With a cap of 0.5 and 20 degrees, a rate of 0.5 gives -20; 0.6 counts as full rate, -20 + 3 =
// -17; -0.25 is half rate the other way, +10; no yaw leaves the lurch of 5. For the first case the
// roll after one step is -20 * 0.002 = -0.04.
INSTANTIATE_TEST_SUITE_P(Cases, RollEasing,
                         ::testing::Values(RollCase{"FullRatePositive", 0.5f, 0.0f, -20.0f},
                                           RollCase{"FasterThanTheCap", 0.6f, 3.0f, -17.0f},
                                           RollCase{"HalfRateNegative", -0.25f, 0.0f, 10.0f},
                                           RollCase{"NoYawOnlyTheLurch", 0.0f, 5.0f, 5.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(UnitsMoveSystem, ARequestOfAGoneShipIsDroppedAndNeverReachesTheShipWithItsId) {
    ShipRig rig;
    ShipGameUnit* first = rig.MakeShip(Eastbound("First"));
    first->Rigidbody()->SetIsKinematic(true);
    rig.Ticks(1);
    rig.StartSystems();
    rig.engine.Tick(0.02f);
    ASSERT_EQ(rig.moveSystem->PendingTaskCount(), 1u);
    // Read while the ship still has its entity; the plain number is needed later to see that the
    // same id is handed out again.
    const int oldId = rig.Entity(*first);
    first->gameObject()->SetActive(false); // its entity goes
    ASSERT_FALSE(rig.World().IsEntityAlive(oldId));

    ShipSpec spec = Eastbound("Second");
    spec.Position = engine::Vector3(0.0f, 0.0f, 200.0f);
    // This route runs along x = 0 and the first ship's along z = 0, so the last z of a path tells
    // whose it is: well south of -200, or near 0.
    spec.MovePoints = {engine::Vector3(0.0f, 0.0f, -300.0f)};
    ShipGameUnit* second = rig.MakeShip(spec);
    second->Rigidbody()->SetIsKinematic(true);
    rig.Ticks(3);
    ASSERT_EQ(rig.Entity(*second), oldId) << "the world hands the id out again";
    EXPECT_EQ(rig.moveSystem->PendingTaskCount(), 0u) << "the first ship's request is gone";

    // SetSpeed of the switched-off ship reaches nobody.
    first->SetSpeed(99.0f, 99.0f);
    EXPECT_FLOAT_EQ(rig.Move(*second).ForwardForce, 6.0f);
    EXPECT_FLOAT_EQ(rig.Move(*second).TurningForce, 32.0f);

    // The second ship was made after the first update, so it gets its first request at the next
    // one, about 2 s later.
    rig.Seconds(2.5f);
    ASSERT_TRUE(rig.Move(*second).Path.has_value());
    ASSERT_FALSE(rig.Move(*second).Path->empty());
    EXPECT_LT(rig.Move(*second).Path->back().z, -200.0f) << "its own way south, not the first ship's way east";
}

TEST(UnitsMoveSystem, AShipSailsAroundABlockerToItsMovePoint) {
    ShipRig rig;
    // The blocker at the player's starting view, as a level load makes it.
    TreeUnit blocker;
    blocker.SetPosition(engine::Vector2(0.0f, 0.0f));
    const engine::Rect square(-43.75f, -43.75f, 87.5f, 87.5f);
    blocker.SetBounds(square);
    blocker.SetBlocker(true);
    rig.quadTree->Insert(blocker, Navigation::RotatedRect(square, 0.0f));

    ShipSpec spec = Eastbound();
    spec.Position = engine::Vector3(-250.0f, 0.0f, 0.0f);
    // The straight line between these points crosses the middle of the blocked square, so a ship
    // that ignored the map would bring the closest distance down to about 0.
    spec.MovePoints = {engine::Vector3(250.0f, 0.0f, 0.0f), engine::Vector3(-250.0f, 0.0f, 0.0f)};
    ShipGameUnit* ship = rig.MakeShip(spec);
    rig.Ticks(1);
    rig.StartSystems();

    float closest = 1e9f;
    int frames = 0;
    // Gives the ship at most 90 s of frames and stops early once it has reached the first move
    // point.
    for (; frames < 90 * 60 && ship->MoveIndex() == 0; ++frames) {
        rig.engine.Tick(ShipRig::Dt);
        const engine::Vector3 p = ship->transform()->position();
        // The larger of |x| and |z| tells whether the centre is in the square: (60, 10) gives 60
        // and is outside, (30, -20) gives 30 and is inside. A round distance would misjudge the
        // corners.
        closest = std::min(closest, std::max(std::abs(p.x), std::abs(p.z)));
    }
    EXPECT_EQ(ship->MoveIndex(), 1) << "reached the far point after " << frames << " frames";
    EXPECT_GT(closest, 43.75f) << "the hull's centre stayed out of the blocked square";
    // The blocker is declared after the rig and is destroyed before it, so it must leave the map
    // first.
    rig.quadTree->Remove(blocker);
    rig.quadTree->Remove(ship->GetTreeUnit());
}

} // namespace
} // namespace Game::Units::UnitsMoveSystem_test
