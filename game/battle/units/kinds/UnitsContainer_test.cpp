/*
 * Drives a UnitsContainer through its public calls and through changes made on the units
 * themselves, then compares its sets, counts and events with exact expected lists. The fixture
 * listens to the three counts and both events, so a test usually clears a recording, performs one
 * operation and checks what that operation alone produced. Most tests start from the same five
 * units, one for each sorting case. Expected lists are in the order of adding, because the sets
 * keep it. Where an object is destroyed, the engine is ticked before the sets are read.
 */
#include "game/battle/units/kinds/UnitsContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/units/world/testing/TestUnits.h"

namespace Game::Units::UnitsContainer_test {
namespace {

using testing::MakeUnit;

// The registry with a recording of every count update and event.
class Registry : public ::testing::Test {
protected:
    Registry() {
        subscriptions.push_back(units.TotalEnemyShipCount().Subscribe([this](int v) { shipCounts.push_back(v); }));
        subscriptions.push_back(units.TotalEnemyPlaneCount().Subscribe([this](int v) { planeCounts.push_back(v); }));
        subscriptions.push_back(
            units.TotalFriendlyUnitCount().Subscribe([this](int v) { friendlyCounts.push_back(v); }));
        units.OnUnitSpawned() += spawned;
        units.OnUnitDeSpawned() += despawned;
        // Anything pushed by subscribing itself is dropped here, so each recording starts empty
        // and later holds only what a test caused.
        shipCounts.clear();
        planeCounts.clear();
        friendlyCounts.clear();
    }

    // A friendly hospital ship, an enemy destroyer, an enemy plane, a
    // neutral ship and an enemy mine, in that order.
    void AddMixedLevel() {
        hospital = MakeUnit(UnitType::Hospital, UnitBehaviour::Friendly, UnitNavigationSpace::Naval, "Hospital");
        destroyer = MakeUnit(UnitType::Destroyer, UnitBehaviour::Enemy, UnitNavigationSpace::Naval, "Destroyer");
        plane = MakeUnit(UnitType::Plane1, UnitBehaviour::Enemy, UnitNavigationSpace::Aerial, "Plane");
        neutral = MakeUnit(UnitType::Tanker, UnitBehaviour::Neutral, UnitNavigationSpace::Naval, "Neutral");
        mine = MakeUnit(UnitType::NavalMine, UnitBehaviour::Enemy, UnitNavigationSpace::Static, "Mine");
        // The order of this list is the order the expectations use. Swapping two units would break
        // the list comparisons without any change in the container.
        for (CoreGameUnit* unit : {hospital, destroyer, plane, neutral, mine}) {
            units.AddUnit(unit);
        }
    }

    // Members are built in this order and destroyed in reverse: the engine exists before the
    // container and outlives it, and the subscriptions go while the counts they listen to still
    // exist.
    engine::Engine engine;
    UnitsContainer units;
    std::vector<kit::Disposable> subscriptions;
    std::vector<int> shipCounts, planeCounts, friendlyCounts;
    std::vector<CoreGameUnit*> spawnedUnits, despawnedUnits;
    // These initialisers run before the constructor body, so both handlers are ready when it adds
    // them to the events.
    Core::ObservableEvent<CoreGameUnit*>::Handler spawned = [this](CoreGameUnit* u) { spawnedUnits.push_back(u); };
    Core::ObservableEvent<CoreGameUnit*>::Handler despawned = [this](CoreGameUnit* u) { despawnedUnits.push_back(u); };
    CoreGameUnit *hospital = nullptr, *destroyer = nullptr, *plane = nullptr, *neutral = nullptr, *mine = nullptr;
};

TEST_F(Registry, SortsUnitsBySideAndSpaceAndCountsOnlyShipsPlanesAndFriends) {
    AddMixedLevel();

    // One ship and one plane make 2 enemies, and the hospital brings the total to 3. The mine and
    // the neutral ship are in AllUnits, which holds 5, but in no count, so TotalUnits is not the
    // size of that list.
    EXPECT_EQ(units.TotalEnemies(), 2);
    EXPECT_EQ(units.TotalUnits(), 3);
    EXPECT_EQ(units.AllUnits(), (std::vector<CoreGameUnit*>{hospital, destroyer, plane, neutral, mine}));
    EXPECT_EQ(units.AllEnemyUnits(), (std::vector<CoreGameUnit*>{destroyer, plane, mine}));
    EXPECT_EQ(units.EnemyShips(), (std::vector<CoreGameUnit*>{destroyer}));
    EXPECT_EQ(units.EnemyPlanes(), (std::vector<CoreGameUnit*>{plane}));
    EXPECT_EQ(units.FriendlyShips(), (std::vector<CoreGameUnit*>{hospital}));
    // Each fresh add raises one spawn event, the neutral ship and the mine included, in the order
    // of adding.
    EXPECT_EQ(spawnedUnits, units.AllUnits());
    // Each add of a kind pushes its count.
    EXPECT_EQ(shipCounts, std::vector<int>{1});
    EXPECT_EQ(planeCounts, std::vector<int>{1});
    EXPECT_EQ(friendlyCounts, std::vector<int>{1});

    const std::array<UnitType, 1> mines{UnitType::NavalMine};
    const std::array<UnitType, 1> hospitals{UnitType::Hospital};
    EXPECT_TRUE(units.HasUnits(mines));
    EXPECT_FALSE(units.HasUnits(hospitals)) << "only enemy units are asked";
    EXPECT_EQ(units.GetUnitsOfType(UnitType::Destroyer), (std::vector<CoreGameUnit*>{destroyer}));
    // The predicate is asked about every registered unit, not only the counted ones, which is why
    // the neutral ship is returned.
    EXPECT_EQ(units.ReturnUnits([](CoreGameUnit* u) { return u->NavigationSpace() == UnitNavigationSpace::Naval; }),
              (std::vector<CoreGameUnit*>{hospital, destroyer, neutral}));
}

TEST_F(Registry, RemovingAUnitKeepsItAmongTheSpawnedAndItsTypeName) {
    AddMixedLevel();
    // These two bring the level to three enemy ships of two types, and to seven units in all.
    units.AddUnit(MakeUnit(UnitType::Destroyer, UnitBehaviour::Enemy, UnitNavigationSpace::Naval));
    units.AddUnit(MakeUnit(UnitType::Tanker, UnitBehaviour::Enemy, UnitNavigationSpace::Naval));
    EXPECT_EQ(units.GetNavalEnemiesNames(), "Destroyer,Tanker") << "one name per type";
    shipCounts.clear();

    units.RemoveUnit(destroyer);

    // Three enemy ships less one gives a single push of 2.
    EXPECT_EQ(shipCounts, std::vector<int>{2});
    EXPECT_EQ(despawnedUnits, std::vector<CoreGameUnit*>{destroyer});
    // Removal takes the unit out of AllUnits, 7 to 6, but leaves it in the spawned set, which
    // still holds all 7.
    EXPECT_EQ(units.AllSpawnedUnits().size(), 7u);
    EXPECT_EQ(units.AllUnits().size(), 6u);
    EXPECT_EQ(units.GetNavalEnemiesNames(), "Destroyer,Tanker");

    // A unit that is not there: nothing moves, but the count is still pushed
    // and the event still raised.
    units.RemoveUnit(destroyer);
    EXPECT_EQ(shipCounts, (std::vector<int>{2, 2}));
    EXPECT_EQ(despawnedUnits.size(), 2u);
}

TEST_F(Registry, ACharmedShipMovesSetsWithoutEvents) {
    AddMixedLevel();
    spawnedUnits.clear();
    shipCounts.clear();
    friendlyCounts.clear();

    // The container is not called here. It follows through the behaviour handler it hooked when
    // the unit was added, and that path is not a fresh spawn, so neither event is raised.
    destroyer->SetUnitBehaviour(UnitBehaviour::Friendly);

    EXPECT_EQ(units.EnemyShips(), std::vector<CoreGameUnit*>{});
    EXPECT_EQ(units.AllEnemyUnits(), (std::vector<CoreGameUnit*>{plane, mine}));
    EXPECT_EQ(units.FriendlyShips(), (std::vector<CoreGameUnit*>{hospital, destroyer}));
    // The one move touches two counts, once each: enemy ships go from 1 to 0 and friends from 1 to
    // 2.
    EXPECT_EQ(shipCounts, std::vector<int>{0});
    EXPECT_EQ(friendlyCounts, std::vector<int>{2});
    EXPECT_TRUE(spawnedUnits.empty());
    EXPECT_TRUE(despawnedUnits.empty());
    EXPECT_EQ(units.AllSpawnedUnits().size(), 5u);
    // No enemy ship is left at this point, yet the type name stays. The names follow what has been
    // added, not what is in the set now.
    EXPECT_EQ(units.GetNavalEnemiesNames(), "Destroyer");

    // Friendly to neutral leaves the friendly set; back to enemy rejoins.
    hospital->SetUnitBehaviour(UnitBehaviour::Neutral);
    EXPECT_EQ(units.FriendlyShips(), std::vector<CoreGameUnit*>{destroyer});
    destroyer->SetUnitBehaviour(UnitBehaviour::Enemy);
    EXPECT_EQ(units.EnemyShips(), std::vector<CoreGameUnit*>{destroyer});
    // Two changes take the friendly count from 2 to 1 to 0. The hospital, now neutral, belongs to
    // neither side.
    EXPECT_EQ(units.TotalFriendlyUnits(), 0);
}

TEST_F(Registry, AUnitAddedTwiceMovesOnceOnABehaviourChange) {
    AddMixedLevel();
    // The second add must not hook a second behaviour handler. With two, the change below would be
    // handled twice and could push the friendly count twice.
    units.AddUnit(destroyer);
    friendlyCounts.clear();

    destroyer->SetUnitBehaviour(UnitBehaviour::Friendly);

    EXPECT_EQ(friendlyCounts, std::vector<int>{2});
    EXPECT_EQ(units.FriendlyShips(), (std::vector<CoreGameUnit*>{hospital, destroyer}));
}

TEST_F(Registry, RemoveAllUnitsEmptiesEverythingAndTellsOnlyChangedCounts) {
    units.RemoveAllUnits();
    // The counts are already zero, so nothing is pushed. RemoveUnit differs: it pushes its count
    // even when the value stays the same.
    EXPECT_TRUE(shipCounts.empty() && planeCounts.empty() && friendlyCounts.empty());

    AddMixedLevel();
    spawnedUnits.clear();
    shipCounts.clear();
    planeCounts.clear();
    friendlyCounts.clear();
    units.RemoveAllUnits();

    // Each count stood at 1, so each is told once that it is 0. Clearing the container raises no
    // despawn event, as the last check of this group shows.
    EXPECT_EQ(shipCounts, std::vector<int>{0});
    EXPECT_EQ(planeCounts, std::vector<int>{0});
    EXPECT_EQ(friendlyCounts, std::vector<int>{0});
    EXPECT_TRUE(units.AllUnits().empty());
    EXPECT_TRUE(units.AllSpawnedUnits().empty());
    EXPECT_EQ(units.GetNavalEnemiesNames(), "");
    EXPECT_TRUE(despawnedUnits.empty());

    // The old units no longer move anything.
    destroyer->SetUnitBehaviour(UnitBehaviour::Friendly);
    // This holds only because RemoveAllUnits also takes the behaviour handlers off. A handler left
    // on would put the destroyer into the friendly set.
    EXPECT_TRUE(units.FriendlyShips().empty());
}

// Units now leave in the middle of a level (a despawn zone destroys its
// unit right after taking it out), and the level's teardown destroys every
// unit of the spawned set: an entry left there would be read after its
// object was freed. A destroyed unit leaves every set, counts told, with no
// despawn event of its own.
TEST_F(Registry, AUnitWhoseObjectIsDestroyedLeavesEverySet) {
    struct Case {
        const char* what;
        bool removedFirst;
        std::vector<int> shipCounts;
    };
    // The last field is what is pushed after the recording is cleared. A registered destroyer
    // takes the count from 1 to 0, hence one 0. If it was removed first, that 0 came before the
    // clear, and the destruction must push nothing more.
    const Case cases[] = {
        {"destroyed while registered", false, {0}},
        {"taken out first, as a despawn zone does", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share one container, so the units of the previous case are taken out before a
        // new level is added.
        units.RemoveAllUnits();
        AddMixedLevel();
        if (c.removedFirst) {
            units.RemoveUnit(destroyer);
        }
        shipCounts.clear();
        despawnedUnits.clear();

        engine::Object::Destroy(destroyer->gameObject());
        // The sets are read only after a full frame. The test says nothing about their state
        // between the Destroy call and this tick.
        engine.Tick(1.0f / 60.0f);

        // Four of five remain in both cases. In the second, RemoveUnit had left the destroyer
        // here, so only the destruction can have taken it out.
        EXPECT_EQ(units.AllSpawnedUnits(), (std::vector<CoreGameUnit*>{hospital, plane, neutral, mine}));
        EXPECT_EQ(units.AllUnits(), (std::vector<CoreGameUnit*>{hospital, plane, neutral, mine}));
        EXPECT_EQ(units.AllEnemyUnits(), (std::vector<CoreGameUnit*>{plane, mine}));
        EXPECT_TRUE(units.EnemyShips().empty());
        EXPECT_EQ(units.TotalEnemyShips(), 0);
        EXPECT_EQ(shipCounts, c.shipCounts);
        EXPECT_TRUE(despawnedUnits.empty());
    }
    // The rest still move between sets and leave as before.
    plane->SetUnitBehaviour(UnitBehaviour::Friendly);
    // The friendly set is not split by navigation space, so a plane that changes sides joins the
    // ship in it.
    EXPECT_EQ(units.FriendlyShips(), (std::vector<CoreGameUnit*>{hospital, plane}));
    units.RemoveAllUnits();
    // The mine has already left every set, so its destruction finds nothing to take out and must
    // leave the container empty.
    engine::Object::Destroy(mine->gameObject());
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(units.AllSpawnedUnits().empty());
}

TEST_F(Registry, ReturnUnitsNonAllocStopsAtTheBufferAndAtTotalUnits) {
    struct Case {
        const char* what;
        int count;
        UnitNavigationSpace space;
        size_t buffer;
        int written;
    };
    // The number written is the smaller of the buffer size and TotalUnits: min(2, 5) = 2, min(8,
    // 5) = 5, min(8, 0) = 0 and min(0, 2) = 0. Static enemies are in AllUnits but in no count, so
    // the third case writes nothing although three units are registered.
    const Case cases[] = {
        {"five ships, a buffer of 2", 5, UnitNavigationSpace::Naval, 2, 2},
        {"five ships, a buffer of 8", 5, UnitNavigationSpace::Naval, 8, 5},
        {"three static enemies only (TotalUnits 0)", 3, UnitNavigationSpace::Static, 8, 0},
        {"no buffer", 2, UnitNavigationSpace::Naval, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        units.RemoveAllUnits();
        for (int i = 0; i < c.count; ++i) {
            units.AddUnit(MakeUnit(UnitType::Destroyer, UnitBehaviour::Enemy, c.space));
        }
        // Filled with nulls so that the loop below can tell written slots from untouched ones: the
        // units must fill the front without gaps, and the rest must stay null.
        std::vector<CoreGameUnit*> buffer(c.buffer, nullptr);
        EXPECT_EQ(units.ReturnUnitsNonAlloc(buffer), c.written);
        for (size_t i = 0; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i] != nullptr, static_cast<int>(i) < c.written);
        }
    }
}

} // namespace
} // namespace Game::Units::UnitsContainer_test
