/*
 * Exercises the ray fan, the set of ships and the watch over the last torpedo in a small engine
 * with a real signal bus. The fixture places hulls around a torpedo at the origin, hands their
 * units to the calculator and sends destruction signals by hand. Time moves only through Run, so
 * the tests can look just before and just after a delay ends. Log captures stand beside the miss
 * counter to show which branch was taken.
 */
#include "game/battle/weapons/projectiles/TorpedoTrajectoryCalculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/testing/TestShip.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons::TorpedoTrajectoryCalculator_test {
namespace {

// Engine step in seconds; a tenth is fine enough to look on either side of the one-second miss
// delay.
constexpr float kStep = 0.1f;
// One degree at 200 units is about 3.5 units across, far more than the half width of 0.5 by which
// a hull reaches to either side of its bearing.
constexpr float kRange = 200.0f;

// Ships as the ray fan sees them: a hull on layer "Ship" carrying the ship
// and its unit, both switched off (no level runs around them), standing
// `kRange` ahead of the origin at a bearing, turned to face it. At that range
// a hull 1 wide lies on one ray only.
class TrajectoryCalculator : public ::testing::Test {
protected:
    TrajectoryCalculator() {
        // The calculator builds its ray mask from the layer name "Ship", so the layers are set up
        // before anything is cast.
        Core::PhysicsLayers::Apply(engine);
        kit::SignalBusInstaller::Install(container);
        kit::DeclareSignal<UnitDestroyedSignal>(container);
        kit::DeclareSignal<Core::LevelEndedSignal>(container);
        container.Start();
        bus = &container.Resolve<kit::SignalBus>();
        calculator = std::make_unique<TorpedoTrajectoryCalculator>(*bus);
        // Subscribes to both signals, which is why they are declared and the container started
        // first.
        calculator->Initialize();
        torpedo = engine::GameObject::Create("Torpedo_0")->AddComponent<Torpedo>();
    }

    // A negative bearing stands to the left: -3 at 200 units gives x of about -10.5 and z of about
    // 199.7. A health of 0 makes a sunk ship whose hull the rays still meet.
    Units::Ship* AddShip(const std::string& name, float bearing, int health = 100, float range = kRange,
                         float width = 1.0f) {
        Units::Ship* ship = Testing::MakeTestShip(name, 100, health);
        engine::GameObject* hull = ship->gameObject();
        hull->SetLayer(Core::PhysicsLayers::Ship);
        hull->AddComponent<engine::BoxCollider>()->SetSize({width, 6.0f, 1.0f});
        const engine::Quaternion turn = engine::Rotations::AngleAxis(bearing, {0.0f, 1.0f, 0.0f});
        // The same turn places the hull and rotates it, so its width lies square across the ray of
        // that bearing.
        hull->transform()->SetPositionAndRotation(turn * engine::Vector3(0.0f, 0.0f, range), turn);
        ships.push_back(ship);
        return ship;
    }

    // Hands over every ship added so far; one added later stays unknown to the calculator until
    // the next call.
    void SetupShips() {
        std::vector<Units::CoreGameUnit*> units;
        for (Units::Ship* ship : ships) {
            units.push_back(ship->CoreGameUnit());
        }
        calculator->Setup(units);
    }

    // Gives the found ship's name, or nothing, and checks that the return value and the out
    // parameter agree.
    std::optional<std::string> ShipOnCourse() {
        Units::Ship* found = nullptr;
        if (!calculator->TryGetShipOnTorpedoTrajectory(*torpedo, found)) {
            EXPECT_EQ(found, nullptr);
            return std::nullopt;
        }
        EXPECT_NE(found, nullptr);
        return found != nullptr ? found->gameObject()->name() : std::string();
    }

    // Leaves the hull standing. Zero health makes the fan pass over it, and the signal takes it
    // out of the set.
    void Destroy(Units::Ship* ship) {
        ship->SetCurrentHealthPoints(0);
        bus->Fire(UnitDestroyedSignal(ship, OwnerRef::Of(torpedo), nullptr));
    }

    // The added half rounds to the nearest step: 0.9 seconds is 9 steps even if the division lands
    // just under 9.
    void Run(float seconds) { engine.Run(static_cast<int>(seconds / kStep + 0.5f), kStep); }

    // Members are destroyed in reverse order, so the calculator, whose destructor drops its
    // subscriptions, goes before the container and the engine.
    engine::Engine engine;
    kit::DiContainer container{"Mission"};
    kit::SignalBus* bus = nullptr;
    std::unique_ptr<TorpedoTrajectoryCalculator> calculator;
    Torpedo* torpedo = nullptr;
    std::vector<Units::Ship*> ships;
};

TEST(TorpedoRayFan, TurnsOutwardAlternatingLeftFirstAndEndsAtTenToTheLeft) {
    const float expected[TorpedoTrajectoryCalculator::RayCount] = {0,  -1, 1,  -2, 2,  -3, 3,  -4, 4,  -5,
                                                                   5,  -6, 6,  -7, 7,  -8, 8,  -9, 9,  -10};
    // Angles are compared exactly, since they are whole numbers converted from int.
    for (int i = 0; i < TorpedoTrajectoryCalculator::RayCount; ++i) {
        EXPECT_EQ(TorpedoTrajectoryCalculator::RayAngle(i), expected[i]) << "ray " << i;
    }
}

TEST_F(TrajectoryCalculator, TheFanFindsTheNearestBearingThatMeetsALiveShip) {
    struct ShipAt {
        const char* name;
        float bearing;
        int health;
    };
    struct Case {
        const char* name;
        std::vector<ShipAt> ships;
        std::optional<std::string> found;
    };
    // A ship at 3.5 degrees lies about 1.75 units from the rays at 3 and 4, beyond its half width
    // of 0.5. One at 10 to the right is a full degree, about 3.5 units, past the last ray on that
    // side.
    const Case cases[] = {
        {"dead ahead", {{"A", 0, 100}}, "A"},
        {"the fan's last bearing, ten to the left", {{"Left10", -10, 100}}, "Left10"},
        {"nine to the right", {{"Right9", 9, 100}}, "Right9"},
        {"ten to the right lies outside the fan", {{"Right10", 10, 100}}, std::nullopt},
        {"between two bearings no ray meets it", {{"Half", 3.5f, 100}}, std::nullopt},
        {"the smaller angle wins", {{"Left3", -3, 100}, {"Right2", 2, 100}}, "Right2"},
        {"at equal angles the left one", {{"Right2", 2, 100}, {"Left2", -2, 100}}, "Left2"},
        {"a sunk ship is passed over", {{"Sunk", 0, 0}, {"Right1", 1, 100}}, "Right1"},
        {"only sunk ships", {{"Sunk", 0, 0}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const ShipAt& at : c.ships) {
            AddShip(at.name, at.bearing, at.health);
        }
        SetupShips();
        EXPECT_EQ(ShipOnCourse(), c.found);
        for (Units::Ship* ship : ships) {
            // The hulls must go at once, or the rays of the next case would still hit them.
            engine::Object::DestroyImmediate(ship->gameObject());
        }
        ships.clear();
    }
}

TEST_F(TrajectoryCalculator, TheCourseIsTheTorpedosOwnAndThereMustBeShipsAfloat) {
    AddShip("Ahead", 30);
    EXPECT_EQ(ShipOnCourse(), std::nullopt) << "before any setup";
    SetupShips();
    EXPECT_EQ(ShipOnCourse(), std::nullopt) << "30 degrees off the course";
    // The ship at 30 degrees is now 5 to the right of the course, which the ray with index 10
    // meets.
    torpedo->transform()->SetRotation(engine::Rotations::AngleAxis(25.0f, {0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(ShipOnCourse(), "Ahead") << "turned towards it, five degrees off";
    // A ship left on the course is not one the calculator counts any more.
    AddShip("Other", 25, 100, 100.0f);
    // The other ship is afloat and dead ahead but was never handed to Setup, so the search can
    // fail here only because the set is empty.
    Destroy(ships[0]);
    EXPECT_EQ(ShipOnCourse(), std::nullopt) << "no ship afloat is left in the set";
}

TEST_F(TrajectoryCalculator, DestroyedShipsLeaveTheSetButACharmedOneStays) {
    Units::Ship* enemy = AddShip("Enemy", -20);
    Units::Ship* charmed = AddShip("Charmed", 20);
    SetupShips();
    // Charmed after Setup, so the ship is already in the set when it changes sides.
    charmed->CoreGameUnit()->SetUnitBehaviour(Units::UnitBehaviour::Friendly);
    kit::LogCapture log;
    Destroy(charmed);
    Destroy(enemy);
    EXPECT_TRUE(log.Contains("Charmed got hit by torpedo Torpedo_0"));
    EXPECT_TRUE(log.Contains("Enemy got hit by torpedo Torpedo_0"));
    // The charmed ship is still listed although its health is 0: the set follows the signals, not
    // the health.
    EXPECT_EQ(calculator->ActiveShips(), std::vector<Units::CoreGameUnit*>{charmed->CoreGameUnit()});

    // Only ships count: a destroyed unit of another kind changes nothing.
    Testing::TestGameUnit* plane = Testing::MakeTestUnit("Plane", 10);
    // Setup takes units of whatever kind, so the plane is counted; its destruction is ignored
    // because its receiver is not a ship.
    calculator->Setup(std::vector<Units::CoreGameUnit*>{charmed->CoreGameUnit(), plane->CoreGameUnit()});
    bus->Fire(UnitDestroyedSignal(plane, OwnerRef::Of(torpedo), nullptr));
    EXPECT_EQ(calculator->ActiveShips().size(), 2u);
    EXPECT_FALSE(log.Contains("Plane got hit"));
}

TEST_F(TrajectoryCalculator, AShipGoneWithoutADestructionIsNoLongerCounted) {
    Units::Ship* gone = AddShip("Gone", 0);
    AddShip("Behind", 180);
    SetupShips();
    // No signal is sent here; the calculator notices through its reference, which no longer yields
    // a unit.
    engine::Object::DestroyImmediate(gone->gameObject());
    // The fixture's own pointer now dangles and must not be used again.
    ships.erase(ships.begin());
    EXPECT_EQ(calculator->ActiveShips().size(), 1u);
    EXPECT_EQ(ShipOnCourse(), std::nullopt);
    engine::Object::DestroyImmediate(ships[0]->gameObject());
    ships.clear();
    int missed = 0;
    calculator->Calculate(*torpedo, [&missed] { ++missed; });
    // The torpedo's end still schedules a miss check, which finds no ship a second later and calls
    // nothing.
    torpedo->DeSpawn();
    Run(2.0f);
    EXPECT_EQ(missed, 0) << "no ship is left afloat to miss";
}

// The watch over the last torpedo fired.
class TorpedoWatch : public TrajectoryCalculator {
protected:
    void Watch() {
        calculator->Calculate(*torpedo, [this] { ++missed; });
    }
    int missed = 0;
};

TEST_F(TorpedoWatch, ATorpedoThatLeavesPlayWithShipsAfloatMissedASecondLater) {
    AddShip("Ahead", 0);
    AddShip("Behind", 180);
    SetupShips();
    Watch();
    kit::LogCapture log;
    Run(2.0f);
    // The ship dead ahead is named although another lies behind: one ship in front is enough to go
    // on.
    EXPECT_TRUE(log.Contains(">> >> >> Last Active torpedo Torpedo_0 moving towards -> Ahead is in front. Continue!"));
    EXPECT_EQ(missed, 0);
    torpedo->DeSpawn();
    Run(0.9f);
    EXPECT_EQ(missed, 0) << "the miss waits a second";
    // Brings the time since the torpedo left play to 1.1 seconds, just past the delay.
    Run(0.2f);
    EXPECT_EQ(missed, 1);
    EXPECT_TRUE(log.Contains("Last torpedo is destroyed, but there are active targets. Target Missed"));
    // The callback was used up by the first miss, so leaving play again has nothing to call.
    torpedo->DeSpawn();
    Run(2.0f);
    EXPECT_EQ(missed, 1) << "once";
}

TEST_F(TorpedoWatch, NoMissWhenTheLastShipWentDown) {
    Units::Ship* only = AddShip("Ahead", 0);
    SetupShips();
    Watch();
    Run(0.5f);
    Destroy(only);
    // Checked without another Run: the watch is stopped while the destruction signal is handled,
    // not at its next check.
    EXPECT_FALSE(calculator->IsWatching()) << "nothing is left to watch for";
    torpedo->DeSpawn();
    Run(2.0f);
    EXPECT_EQ(missed, 0);
}

TEST_F(TorpedoWatch, NoShipInFrontMeansAMiss) {
    AddShip("Behind", 180);
    // At 95 degrees the ship is just behind the beam, with z of about -17, so it does not count as
    // in front.
    AddShip("Abeam", -95);
    SetupShips();
    kit::LogCapture log;
    Watch();
    // Half a second is enough, as the first check does not wait for the interval; the miss follows
    // within the next second.
    Run(0.5f);
    EXPECT_TRUE(log.Contains("XX XX XX There is no ship in front! Torpedo_0 missed all the ships."));
    EXPECT_FALSE(calculator->IsWatching());
    Run(1.0f);
    EXPECT_EQ(missed, 1);
}

TEST_F(TorpedoWatch, AfterTwentySecondsTheWatchGivesUp) {
    AddShip("Ahead", 0);
    SetupShips();
    kit::LogCapture log;
    Watch();
    // Checks are a second apart, so the one past the limit comes by about 21 seconds and the miss
    // by about 22, within the 22.5 seconds run in all.
    Run(19.5f);
    EXPECT_EQ(missed, 0);
    EXPECT_TRUE(calculator->IsWatching());
    EXPECT_FALSE(log.Contains("Aborting"));
    // The step after the 20th second gives up, and the miss follows a
    // second later.
    Run(3.0f);
    EXPECT_TRUE(log.Contains("XX XX XX Its been more than 20 seconds. Aborting!"));
    EXPECT_FALSE(calculator->IsWatching());
    EXPECT_EQ(missed, 1);
    Run(3.0f);
    EXPECT_EQ(missed, 1);
}

TEST_F(TorpedoWatch, ANewWatchOrTheLevelsEndForgetsTheTorpedo) {
    AddShip("Ahead", 0);
    SetupShips();
    Watch();
    Torpedo* second = engine::GameObject::Create("Torpedo_1")->AddComponent<Torpedo>();
    int secondMissed = 0;
    // Takes the listener off the first torpedo, so its end below goes unheard. The ship is ahead
    // of the second one too, so that watch stays quiet.
    calculator->Calculate(*second, [&secondMissed] { ++secondMissed; });
    torpedo->DeSpawn();
    Run(2.0f);
    EXPECT_EQ(missed, 0) << "the first torpedo is no longer watched";
    EXPECT_EQ(secondMissed, 0);

    kit::LogCapture log;
    bus->Fire(Core::LevelEndedSignal());
    second->DeSpawn();
    // Needed before IsWatching is asked, because the level's end leaves the watch running until
    // its next check.
    Run(2.0f);
    EXPECT_EQ(secondMissed, 0) << "the level is over";
    EXPECT_FALSE(calculator->IsWatching()) << "with no torpedo left the watch ends at its next step";
    EXPECT_FALSE(log.Contains("missed all the ships"));
    EXPECT_FALSE(log.Contains("Target Missed"));
}

TEST_F(TorpedoWatch, DisposingEndsTheWatchAndAPendingMiss) {
    AddShip("Ahead", 0);
    SetupShips();
    Watch();
    // Schedules a miss check, which Dispose has to remove before its second is up.
    torpedo->DeSpawn();
    calculator->Dispose();
    Run(2.0f);
    EXPECT_EQ(missed, 0);
    EXPECT_FALSE(calculator->IsWatching());
}

} // namespace
} // namespace Game::Weapons::TorpedoTrajectoryCalculator_test
