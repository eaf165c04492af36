/*
 * Loads small levels with one spawner in them and checks when ships appear, how they sail and when
 * they stop coming. The tests load the level, replace the spawner's settings and only then start
 * it, since the loop works with the settings it finds while running. Time moves on through the
 * rig's Seconds and Ticks, and the outcome is read from the units container, the log and the
 * spawner itself.
 */
#include "game/battle/units/kinds/ShipSpawnerGameUnit.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Units::ShipSpawnerGameUnit_test {
namespace {

using testing::LevelOf;
using testing::SpecialUnitsRig;
using testing::UnitAt;

// Straight along z, so a ship turned to the second point has a forward z of 1. The last point is
// where the despawn zone has to stand.
const std::vector<engine::Vector3> Lane = {{0, 0, 0}, {0, 0, 200}, {0, 0, 420}};
// The player's vehicle, well off the lane.
const engine::Vector3 Away(0.0f, 0.0f, -600.0f);

// Without an initial delay the first try comes right after the start, and a single kind leaves
// nothing to the draw.
ShipSpawnerGameUnit::Settings Every(float seconds, uint32_t max = 4) {
    ShipSpawnerGameUnit::Settings settings;
    settings.MaxUnitCount = max;
    settings.InitialDelay = 0.0f;
    settings.SpawnInterval = seconds;
    settings.SafeDistanceForSpawnAgain = 15.0f;
    settings.SpawnUnitTypes = {UnitType::Tanker};
    return settings;
}

// A spawner sends a ship only while the level has fewer enemy ships than
// its maximum and none of them lies within the safe distance of the path's
// first point.
TEST(ShipSpawner, SpawnsOnlyBelowItsCountAndWithRoomAtThePathsStart) {
    // The spawned count leaves out the ships already standing. The room is asked for after the
    // try, so it is false where a new ship has just taken the start.
    struct Case {
        const char* what;
        std::vector<engine::Vector3> standing;
        int spawned;
        bool roomAfter;
    };
    // In the first case the start is free but 4 < 4 fails, so nothing comes and the room remains.
    // In the second 3 < 4 holds, but the ship at 10 is nearer than 15. The last two pass both
    // checks.
    const Case cases[] = {
        {"four ships in the level", {{200, 0, 0}, {-200, 0, 0}, {400, 0, 0}, {-400, 0, 0}}, 0, true},
        {"three, one of them 10 from the start", {{10, 0, 0}, {-200, 0, 0}, {400, 0, 0}}, 0, false},
        {"three, all farther than 15", {{200, 0, 0}, {-200, 0, 0}, {400, 0, 0}}, 1, false},
        {"none", {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpecialUnitsRig rig(Away);
        std::vector<LevelUnitConfig> units = {UnitAt(UnitType::ShipUnitSpawner, {0, 0, 0}, Lane)};
        for (const engine::Vector3& at : c.standing) {
            units.push_back(UnitAt(UnitType::Tanker, at, {}, 90.0f));
        }
        rig.Load(LevelOf(units));
        ShipSpawnerGameUnit& spawner = *rig.UnitsWith<ShipSpawnerGameUnit>().at(0);
        // An interval of 30 seconds allows just one try within the single second the test runs.
        spawner.SetSettings(Every(30.0f));
        const int before = rig.units->TotalEnemyShips();
        rig.Start();
        rig.Seconds(1.0f);
        EXPECT_EQ(rig.units->TotalEnemyShips() - before, c.spawned);
        EXPECT_EQ(spawner.IsTheSpaceAvailableForSpawn(), c.roomAfter) << "a new ship takes the start";
    }
}

// The ships it sends face down the path and sail it into the despawn zone
// at its end, which takes them out of the level; then the level's teardown
// finds only what is still there.
TEST(ShipSpawner, ShipsSailThePathIntoTheDespawnZoneAndTheUnloadFindsOnlyTheLiving) {
    // A fixed seed makes the random draws the same on every run.
    kit::EngineRandom::Shared().InitState(11);
    // Made before the rig, so the search for errors at the end covers the loading too.
    kit::LogCapture log;
    SpecialUnitsRig rig(Away);
    rig.Load(LevelOf({UnitAt(UnitType::ShipUnitSpawner, {0, 0, 0}, Lane)}));
    ShipSpawnerGameUnit& spawner = *rig.UnitsWith<ShipSpawnerGameUnit>().at(0);
    // Tries come at about 0 and 12 seconds. The second ship fills the maximum of 2, so no third
    // can come while both are in the level.
    spawner.SetSettings(Every(12.0f, 2));
    std::vector<CoreGameUnit*> despawned;
    Core::ObservableEvent<CoreGameUnit*>::Handler onDespawned = [&despawned](CoreGameUnit* const& unit) {
        despawned.push_back(unit);
    };
    rig.units->OnUnitDeSpawned() += onDespawned;

    rig.Start();
    EXPECT_EQ(spawner.Despawner()->transform()->position(), Lane.back()) << "the zone waits at the path's end";
    rig.Ticks(2);
    ASSERT_EQ(rig.units->TotalEnemyShips(), 1);
    auto* first = dynamic_cast<ShipGameUnit*>(rig.units->EnemyShips().at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->MovePoints, Lane);
    EXPECT_NEAR(first->transform()->forward().z, 1.0f, 1e-4f) << "looking at the second point";
    // Tells later whether the ship still exists. The bare pointer serves after that only for
    // comparing identity, as it may point to a ship that is gone.
    engine::Ref<ShipGameUnit> firstRef(first);

    rig.Seconds(12.0f);
    EXPECT_EQ(rig.units->TotalEnemyShips(), 2) << "the second, once the first is clear of the start";

    // Stops at the first ship taken out. The limit of 3600 ticks makes a ship that never arrives
    // fail the next check instead of hanging the test.
    for (int i = 0; i < 60 * 60 && despawned.empty(); ++i) {
        rig.Ticks(1);
    }
    ASSERT_EQ(despawned.size(), 1u) << "the first reached the zone";
    EXPECT_EQ(despawned[0], first);
    // The event comes before the object is gone, so the reference is checked a tick later.
    rig.Ticks(1);
    EXPECT_FALSE(firstRef) << "and is gone";
    // The spawner and the second ship: nothing that is gone.
    ASSERT_EQ(rig.units->AllSpawnedUnits().size(), 2u);
    for (CoreGameUnit* unit : rig.units->AllSpawnedUnits()) {
        EXPECT_TRUE(unit->gameObject()->activeInHierarchy());
    }

    rig.Unload();
    rig.Ticks(2);
    EXPECT_TRUE(rig.units->AllSpawnedUnits().empty());
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

TEST(ShipSpawner, StopsAtTheLevelsEndAndStartsAgainWithItsDelayOnAContinue) {
    SpecialUnitsRig rig(Away);
    rig.Load(LevelOf({UnitAt(UnitType::ShipUnitSpawner, {0, 0, 0}, Lane)}));
    ShipSpawnerGameUnit& spawner = *rig.UnitsWith<ShipSpawnerGameUnit>().at(0);
    // A maximum of 10 keeps the ship count from holding anything back, so only the timing decides.
    ShipSpawnerGameUnit::Settings settings = Every(4.0f, 10);
    settings.InitialDelay = 3.0f;
    spawner.SetSettings(settings);
    // Longer than the delay of 3 seconds, which shows that loading alone does not set the delay
    // running.
    rig.Seconds(5.0f);
    EXPECT_EQ(rig.units->TotalEnemyShips(), 0) << "nothing before the level starts";
    rig.Start();
    rig.Seconds(2.9f);
    EXPECT_EQ(rig.units->TotalEnemyShips(), 0);
    rig.Seconds(0.2f);
    EXPECT_EQ(rig.units->TotalEnemyShips(), 1) << "after the initial delay";
    rig.End();
    EXPECT_FALSE(spawner.IsSpawning());
    // With an interval of 4 a loop still running would have tried twice in this time.
    rig.Seconds(10.0f);
    EXPECT_EQ(rig.units->TotalEnemyShips(), 1);
    // The same steps of 2.9 and 0.2 seconds around the delay of 3 show that a resume waits for the
    // initial delay, not for what was left of an interval.
    rig.Resume();
    rig.Seconds(2.9f);
    EXPECT_EQ(rig.units->TotalEnemyShips(), 1) << "the delay again";
    rig.Seconds(0.2f);
    EXPECT_EQ(rig.units->TotalEnemyShips(), 2);
}

// Without kinds the loop runs, and SpawnShip returns null at each turn without logging. With one
// path point HandleInitialSpawn logs its error and never starts the loop, so five seconds at an
// interval of one still give exactly one error.
TEST(ShipSpawner, WithoutKindsOrWithoutAPathItSendsNothing) {
    for (const bool withPath : {true, false}) {
        SCOPED_TRACE(withPath ? "no kinds" : "one path point");
        kit::LogCapture log;
        SpecialUnitsRig rig(Away);
        rig.Load(LevelOf({UnitAt(UnitType::ShipUnitSpawner, {0, 0, 0},
                                 withPath ? Lane : std::vector<engine::Vector3>{{0, 0, 0}})}));
        ShipSpawnerGameUnit& spawner = *rig.UnitsWith<ShipSpawnerGameUnit>().at(0);
        ShipSpawnerGameUnit::Settings settings = Every(1.0f);
        if (withPath) {
            settings.SpawnUnitTypes.clear();
        }
        spawner.SetSettings(settings);
        rig.Start();
        rig.Seconds(5.0f);
        EXPECT_EQ(rig.units->TotalEnemyShips(), 0);
        int errors = 0;
        for (const auto& entry : log.Entries()) {
            errors += entry.level == kit::LogLevel::Error ? 1 : 0;
        }
        EXPECT_EQ(errors, withPath ? 0 : 1);
    }
}

} // namespace
} // namespace Game::Units::ShipSpawnerGameUnit_test
