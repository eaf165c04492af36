/*
 * Loads two shipped levels into a rig, checks what they contain, and then plays them frame by
 * frame to see that ships, iceberg, spawner and submarine behave as the level design needs. Each
 * test builds its own rig and loads the level before it asks for units by type. The iceberg and
 * spawner tests then call Start before time runs, while the sailing test ticks straight after the
 * load. Distances to the player are measured from the world origin.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/units/kinds/IcebergsGameUnit.h"
#include "game/battle/units/kinds/MountainsGameUnit.h"
#include "game/battle/units/kinds/NavalMineGameUnit.h"
#include "game/battle/units/kinds/PortGameUnit.h"
#include "game/battle/units/kinds/ShipSpawnerGameUnit.h"
#include "game/battle/units/kinds/SubmarineUnit.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "kit/core/Log.h"

namespace Game::Units::ShippedSpecialLevels_test {
namespace {

using testing::SpecialUnitsRig;

// The basic torpedo's run: 18 units a second for 25 s.
constexpr float TorpedoRun = 450.0f;

// Tests the ground plane only: the rect's y axis stands for world z, and height is ignored. The
// comparisons are strict, so with x = 10 and xMax = 20 a point at x = 10 or x = 20 is outside.
bool Inside(const engine::Rect& rect, engine::Vector3 point) {
    return point.x > rect.x && point.x < rect.xMax() && point.z > rect.y && point.z < rect.yMax();
}

// Looks only at what has been logged up to the call, so it belongs at the end of a test. Warnings
// pass.
void ExpectNoErrors(const kit::LogCapture& log) {
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

// Level_11: three ships on lanes, one across a mountain and one across a
// port; a mine field off the western lanes; an iceberg that drifts at the
// player. The ships sail round both obstacles, always within the torpedo's
// run of the player.
TEST(ShippedLevel11, ShipsRoundTheMountainAndThePortWithinTheTorpedosRun) {
    kit::LogCapture log;
    SpecialUnitsRig rig;
    ASSERT_TRUE(rig.Load(LevelIdentifier(11, LevelType::Regular)));
    const std::vector<ShipGameUnit*> ships = rig.UnitsWith<ShipGameUnit>();
    const std::vector<MountainsGameUnit*> mountains = rig.UnitsWith<MountainsGameUnit>();
    const std::vector<PortGameUnit*> ports = rig.UnitsWith<PortGameUnit>();
    // These counts are ASSERTs because the code below indexes the first mountain and the first
    // port.
    ASSERT_EQ(ships.size(), 3u);
    ASSERT_EQ(mountains.size(), 1u);
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(rig.UnitsWith<NavalMineGameUnit>().size(), 11u);
    ASSERT_EQ(rig.UnitsWith<IcebergsGameUnit>().size(), 1u);
    EXPECT_EQ(rig.units->TotalEnemyShips(), 3) << "the targets are the ships";
    // Both rectangles are read once, before any ship moves, and the sailing loop tests against
    // these copies.
    const engine::Rect rock = mountains[0]->BoundsRect();
    const engine::Rect port = ports[0]->BoundsRect();

    // Their routes lie within the run (they sail past a route's end before
    // they turn, out of it for a while).
    for (ShipGameUnit* ship : ships) {
        for (const engine::Vector3& point : ship->MovePoints) {
            // The margin of 10 makes the limit 440: a route point 445 from the origin fails
            // although a torpedo could still reach it.
            EXPECT_LT(glm::length(point), TorpedoRun - 10.0f) << ship->gameObject()->name();
        }
    }
    std::vector<float> sailed(ships.size(), 0.0f);
    std::vector<engine::Vector3> last;
    for (ShipGameUnit* ship : ships) {
        // Seeded with the present positions, so the first frame adds one step and not the distance
        // from the origin.
        last.push_back(ship->transform()->position());
    }
    for (int frame = 0; frame < 90 * 60; ++frame) {
        rig.Ticks(1);
        for (size_t i = 0; i < ships.size(); ++i) {
            const engine::Vector3 at = ships[i]->transform()->position();
            // Checked on each frame, since a ship could cross an obstacle and be clear of it again
            // by the end. The test is on the ship's position, not its hull, and stops at the first
            // hit instead of repeating the message for thousands of frames.
            ASSERT_FALSE(Inside(rock, at)) << ships[i]->gameObject()->name() << " in the mountain, frame " << frame;
            ASSERT_FALSE(Inside(port, at)) << ships[i]->gameObject()->name() << " in the port, frame " << frame;
            // Adds up the path and not the displacement, so a ship that turns back on its lane
            // still gains. The 600 asked for below is about 0.11 a frame over 5400 frames.
            sailed[i] += glm::distance(at, last[i]);
            last[i] = at;
        }
    }
    for (size_t i = 0; i < ships.size(); ++i) {
        EXPECT_GT(sailed[i], 600.0f) << ships[i]->gameObject()->name() << " kept sailing";
    }
    ExpectNoErrors(log);
}

TEST(ShippedLevel11, TheIcebergDriftsAtThePlayerOnceTheLevelStarts) {
    SpecialUnitsRig rig;
    rig.vehicle->transform()->Find("Hull")->gameObject()->SetActive(false);
    ASSERT_TRUE(rig.Load(LevelIdentifier(11, LevelType::Regular)));
    IcebergsGameUnit& iceberg = *rig.UnitsWith<IcebergsGameUnit>().at(0);
    const engine::Vector3 start = iceberg.transform()->position();
    // Seconds until the iceberg would reach the origin in a straight line, height left out. At a
    // speed of 5, for example, the window of 90 to 150 s means a start between 450 and 750 units
    // away.
    const float arrival = glm::length(engine::Vector3(start.x, 0.0f, start.z)) / iceberg.movementSpeed;
    EXPECT_GT(arrival, 90.0f) << "time enough to sink the ships or the iceberg";
    EXPECT_LT(arrival, 150.0f) << "a threat within the level";
    rig.Start();
    rig.Seconds(30.0f);
    const engine::Vector3 at = iceberg.transform()->position();
    // The distance must shrink by the full speed times 30 s, 150 units at a speed of 5. Drifting
    // at an angle to the player would close less and miss the tolerance of 1.
    EXPECT_NEAR(glm::length(engine::Vector3(at.x, 0.0f, at.z)),
                glm::length(engine::Vector3(start.x, 0.0f, start.z)) - 30.0f * iceberg.movementSpeed, 1.0f);
    EXPECT_FALSE(iceberg.IsDemolished()) << "nothing in its way so far";
}

// Level_13: a convoy lane that a spawner keeps supplied, ending in its
// despawn zone, and two enemy submarines, one of them diving.
TEST(ShippedLevel13, TheSpawnerSuppliesItsLaneAndASubmarineDives) {
    kit::LogCapture log;
    SpecialUnitsRig rig;
    ASSERT_TRUE(rig.Load(LevelIdentifier(13, LevelType::Regular)));
    const std::vector<ShipSpawnerGameUnit*> spawners = rig.UnitsWith<ShipSpawnerGameUnit>();
    ASSERT_EQ(spawners.size(), 1u);
    ShipSpawnerGameUnit& spawner = *spawners[0];
    ASSERT_GE(spawner.MovePoints.size(), 2u);
    // The despawn zone has to stand exactly on the lane's last point, where the convoy's ships
    // arrive.
    EXPECT_EQ(spawner.Despawner()->transform()->position(), spawner.MovePoints.back());
    for (const engine::Vector3& point : spawner.MovePoints) {
        EXPECT_LT(glm::length(point), TorpedoRun) << "the lane is within the torpedo's run";
    }
    EXPECT_EQ(rig.units->TotalEnemyShips(), 2);
    ASSERT_EQ(rig.UnitsWith<SubmarineUnit>().size(), 1u);
    // The dive component sits on the same object as the ship it moves, so the ship's transform
    // shows the depth.
    ShipGameUnit* diver = rig.UnitsWith<SubmarineUnit>().at(0)->GetComponent<ShipGameUnit>();

    rig.Start();
    float deepest = 0.0f;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        rig.Ticks(1);
        // Keeps the lowest point reached, so the check holds even if the boat is already rising on
        // the last frame. At 3 units a second, a dive of 13 takes about 4.3 s of the 7 s played.
        deepest = std::min(deepest, diver->transform()->position().y);
    }
    EXPECT_EQ(rig.units->TotalEnemyShips(), 3) << "the first ship of the convoy";
    EXPECT_LT(deepest, -10.0f);
    ExpectNoErrors(log);
}

} // namespace
} // namespace Game::Units::ShippedSpecialLevels_test
