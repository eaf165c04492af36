#include "game/battle/units/world/EnemyUnitMovementActionsHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/UnitMovementTask.h"
#include "game/battle/units/world/testing/ShipRig.h"
#include "game/battle/units/world/testing/TestProjectile.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Units::EnemyUnitMovementActionsHandler_test {
namespace {

using testing::MakeProjectile;
using testing::ShipRig;
using testing::ShipSpec;
using Handler = EnemyUnitMovementActionsHandler;

constexpr float Force = 6.0f;
constexpr float AlertRatio = 2.0f;

// The damage system's view of a ship, for its destruction signal.
struct ShipReceiver final : IGameUnit {
    ShipGameUnit* ship = nullptr;
    Weapons::HealthOperationEvent changed, depleted;
    Units::CoreGameUnit* CoreGameUnit() const override { return ship; }
    engine::Transform* Transform() const override { return ship->transform(); }
    engine::GameObject* SceneObject() const override { return ship->gameObject(); }
    int BaseHealthPoints() const override { return 1; }
    int CurrentHealthPoints() const override { return 0; }
    void SetCurrentHealthPoints(int) override {}
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return changed; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return depleted; }
    void OnHealthDepleted(const Weapons::IHealthOperationData&) override {}
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}
};

// One enemy ship at the origin sailing north (+z) at 10 units a second, 40
// long, registered in its level's world and in the registry; the handler
// made over it with scripted draws.
struct DodgeRig : ShipRig {
    UnitsContainer units;
    ShipGameUnit* ship = nullptr;
    std::deque<float> draws;
    std::unique_ptr<Handler> handler;

    explicit DodgeRig(float correct = 1.0f, float normalRatio = 1.0f) {
        ship = AddShip("Ship", engine::Vector3(0.0f), 0.0f);
        Ticks(1);
        MakeHandler(correct, normalRatio);
    }
    ShipGameUnit* AddShip(const std::string& name, engine::Vector3 position, float yaw) {
        ShipSpec spec;
        spec.Name = name;
        spec.Position = position;
        spec.Yaw = yaw;
        spec.ForwardForce = Force;
        spec.MovePoints = {position + engine::Vector3(0.0f, 0.0f, 500.0f)};
        ShipGameUnit* made = MakeShip(spec);
        made->Length = 40.0f;
        units.AddUnit(made);
        return made;
    }
    void MakeHandler(float correct, float normalRatio) {
        Handler::Snapshot snapshot;
        snapshot.NormalSpeedRatio = normalRatio;
        snapshot.AlertSpeedRatio = AlertRatio;
        snapshot.CorrectDodgeDecisionPercentage = correct;
        handler = std::make_unique<Handler>(*bus, units, snapshot, [this] {
            const float r = draws.empty() ? 0.0f : draws.front();
            if (!draws.empty()) {
                draws.pop_front();
            }
            return r;
        });
    }
    // The ship under way, then a projectile at `from` flying at `velocity`
    // spotted by it.
    void Alert(engine::Vector3 from, engine::Vector3 velocity, ShipGameUnit* target = nullptr,
               engine::Vector3 shipVelocity = engine::Vector3(0.0f, 0.0f, 10.0f)) {
        ShipGameUnit* alerted = target ? target : ship;
        alerted->Rigidbody()->SetVelocity(shipVelocity);
        bus->Fire(CoreSignals::ShipAlertedSignal(alerted, MakeProjectile(from, velocity)));
    }
    float ForceNow(const ShipGameUnit& unit) { return Move(unit).ForwardForce; }
};

enum class Move { None, SailOn, Stop };

struct DecisionCase {
    const char* what;
    engine::Vector3 from;
    engine::Vector3 velocity;
    std::vector<float> draws;
    Move move;
    float waitTime;
    engine::Vector3 shipVelocity{0.0f, 0.0f, 10.0f};
};

class DodgeDecision : public ::testing::TestWithParam<DecisionCase> {};

// The ship's bow is 20 ahead of its centre. A crossing 25 ahead in 1 s is
// in its path (it covers 6.7 braking, more than the 5 to go: it sails
// through); one 120 ahead in 3 s is not (it would stop short). The first
// draw picks right (below the chance) or not; a second draw below a half
// then means no reaction, else the wrong move.
TEST_P(DodgeDecision, PicksTheForceFromTheCrossingAndTheTwoDraws) {
    const DecisionCase& c = GetParam();
    DodgeRig rig(0.5f);
    rig.draws.assign(c.draws.begin(), c.draws.end());
    rig.Alert(c.from, c.velocity, nullptr, c.shipVelocity);

    UnitMovementTask* task = rig.handler->ActiveTask(*rig.ship);
    if (c.move == Move::None) {
        EXPECT_EQ(task, nullptr);
        EXPECT_TRUE(rig.draws.empty()) << "both draws taken";
        return;
    }
    ASSERT_NE(task, nullptr);
    EXPECT_FLOAT_EQ(task->TargetForce(), c.move == Move::SailOn ? AlertRatio * Force : 0.0f);
    EXPECT_FLOAT_EQ(task->Duration(), Handler::ReactionTime);
    EXPECT_NEAR(task->WaitTime(), c.waitTime, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DodgeDecision,
    ::testing::Values(
        DecisionCase{"RightInPathSailsOn", {-20, 0, 25}, {20, 0, 0}, {0.2f}, Move::SailOn, -0.5f},
        DecisionCase{"RightShortOfTheCrossingStops", {-60, 0, 120}, {20, 0, 0}, {0.2f}, Move::Stop, 1.5f},
        DecisionCase{"WrongInPathStops", {-20, 0, 25}, {20, 0, 0}, {0.9f, 0.7f}, Move::Stop, -0.5f},
        DecisionCase{"WrongShortOfTheCrossingSailsOn", {-60, 0, 120}, {20, 0, 0}, {0.9f, 0.7f}, Move::SailOn, 1.5f},
        DecisionCase{"NoReaction", {-20, 0, 25}, {20, 0, 0}, {0.9f, 0.3f}, Move::None, 0.0f},
        // No crossing at all: the projectile runs alongside, or crosses the
        // ship's line behind it; sailing on is right.
        DecisionCase{"ParallelCountsAsInPath", {30, 0, -100}, {20, 0, 20}, {0.2f}, Move::SailOn, -3.0f, {10, 0, 10}},
        DecisionCase{"CrossingBehindCountsAsInPath", {-60, 0, -50}, {20, 0, 0}, {0.2f}, Move::SailOn, 1.5f},
        // The crossing is under the hull already.
        DecisionCase{"CrossingAtTheHullSailsOn", {-60, 0, 10}, {20, 0, 0}, {0.2f}, Move::SailOn, 1.5f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(DodgeCrossing, ReadsTheGroundPlane) {
    struct Case {
        const char* what;
        engine::Vector2 q;
        engine::Vector2 u;
        bool crossing;
        engine::Vector2 point;
        float time;
        bool inPath;
    };
    const Case cases[] = {
        {"ahead, reached", {-20, 25}, {20, 0}, true, {0, 25}, 1.0f, true},
        {"far ahead", {-60, 120}, {20, 0}, true, {0, 120}, 3.0f, false},
        {"behind", {-60, -50}, {20, 0}, false, {0, 0}, 3.0f, true},
        {"parallel", {30, -100}, {0, 20}, false, {0, 0}, 5.0f, true},
        // Without x speed the time is read along z.
        {"no x speed", {0, -20}, {0, 20}, false, {0, 0}, 1.0f, true},
        {"at rest", {5, 5}, {0, 0}, false, {0, 0}, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Handler::Crossing crossing =
            Handler::FindCrossing(engine::Vector2(0.0f), engine::Vector2(0.0f, 10.0f), 40.0f, c.q, c.u);
        EXPECT_EQ(crossing.HasCrossing, c.crossing);
        EXPECT_NEAR(crossing.Point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(crossing.Point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(crossing.TimeToCrossing, c.time, 1e-4f);
        EXPECT_TRUE(std::isfinite(crossing.TimeToCrossing));
        EXPECT_EQ(crossing.InPath, c.inPath);
    }
    // A ship sailing east, a projectile coming north at it with no x speed:
    // the crossing is found and timed along z.
    const Handler::Crossing across =
        Handler::FindCrossing(engine::Vector2(0.0f), engine::Vector2(10.0f, 0.0f), 40.0f, engine::Vector2(25, -20),
                              engine::Vector2(0, 20));
    EXPECT_TRUE(across.HasCrossing);
    EXPECT_NEAR(across.TimeToCrossing, 1.0f, 1e-4f);
    EXPECT_TRUE(across.InPath);

    const engine::Vector2 local = Handler::TransformToLocalSpace(engine::Vector2(10, 10), engine::Vector2(1, 0),
                                                                 engine::Vector2(10, 15));
    EXPECT_NEAR(local.x, -5.0f, 1e-4f) << "east is +y: north of the point is on its left";
    EXPECT_NEAR(local.y, 0.0f, 1e-4f);
}

// Ramp over 1.5 s of rendered frames to just short of the target, hold for
// the rest of the time to the crossing, then the normal force again.
TEST(DodgeTask, RampsHoldsAndRestores) {
    DodgeRig rig(1.0f);
    rig.Alert(engine::Vector3(-80, 0, 10), engine::Vector3(20, 0, 0)); // 4 s to a crossing under the hull
    ASSERT_NE(rig.handler->ActiveTask(*rig.ship), nullptr);
    EXPECT_FLOAT_EQ(rig.ForceNow(*rig.ship), Force) << "the ramp starts from the normal force";

    rig.Ticks(45);
    EXPECT_NEAR(rig.ForceNow(*rig.ship), Force + 0.5f * (AlertRatio * Force - Force), 0.15f);
    rig.Ticks(50);
    const float held = rig.ForceNow(*rig.ship);
    EXPECT_LE(held, AlertRatio * Force);
    EXPECT_NEAR(held, AlertRatio * Force, 0.1f) << "just short of the target";
    rig.Ticks(130); // 3.75 s in
    EXPECT_FLOAT_EQ(rig.ForceNow(*rig.ship), held) << "held";
    ASSERT_NE(rig.handler->ActiveTask(*rig.ship), nullptr);
    rig.Ticks(20); // past 4 s
    EXPECT_FLOAT_EQ(rig.ForceNow(*rig.ship), Force);
    EXPECT_EQ(rig.handler->ActiveTask(*rig.ship), nullptr);
}

TEST(DodgeTask, AHoldThatIsOverAtOnceRestoresRightAfterTheRamp) {
    DodgeRig rig(1.0f);
    rig.Alert(engine::Vector3(-20, 0, 25), engine::Vector3(20, 0, 0)); // 1 s to the crossing
    rig.Ticks(85);
    EXPECT_GT(rig.ForceNow(*rig.ship), Force + 5.0f) << "still ramping";
    rig.Ticks(10); // the ramp's 1.5 s are over
    EXPECT_FLOAT_EQ(rig.ForceNow(*rig.ship), Force);
    EXPECT_EQ(rig.handler->ActiveTask(*rig.ship), nullptr);
}

TEST(DodgeTask, ASecondAlertDuringATaskChangesNothing) {
    DodgeRig rig(1.0f);
    rig.Alert(engine::Vector3(-80, 0, 10), engine::Vector3(20, 0, 0));
    UnitMovementTask* first = rig.handler->ActiveTask(*rig.ship);
    ASSERT_NE(first, nullptr);
    rig.Ticks(30);
    rig.draws = {0.0f, 0.0f};
    rig.Alert(engine::Vector3(-60, 0, 120), engine::Vector3(20, 0, 0)); // would be a stop
    EXPECT_EQ(rig.handler->ActiveTask(*rig.ship), first);
    EXPECT_FLOAT_EQ(first->TargetForce(), AlertRatio * Force);
    EXPECT_EQ(rig.draws.size(), 2u) << "nothing drawn";
}

TEST(DodgeTask, AShipDestroyedMidTaskIsDroppedWithoutItsForceBack) {
    DodgeRig rig(1.0f);
    ShipGameUnit* other = rig.AddShip("Other", engine::Vector3(200, 0, 0), 0.0f);
    rig.Ticks(1);
    rig.MakeHandler(1.0f, 1.0f);
    ASSERT_EQ(rig.handler->ActiveShipCount(), 2u);
    rig.Alert(engine::Vector3(-80, 0, 10), engine::Vector3(20, 0, 0));
    rig.Alert(engine::Vector3(120, 0, 25), engine::Vector3(20, 0, 0), other);
    rig.Ticks(45);
    const float midRamp = rig.ForceNow(*rig.ship);

    ShipReceiver receiver;
    receiver.ship = rig.ship;
    rig.bus->AbstractFire(Weapons::UnitDestroyedSignal(&receiver, {}, nullptr));
    EXPECT_EQ(rig.handler->ActiveTask(*rig.ship), nullptr);
    EXPECT_EQ(rig.handler->ActiveShipCount(), 1u);
    rig.Ticks(300);
    EXPECT_FLOAT_EQ(rig.ForceNow(*rig.ship), midRamp) << "never touched again";
    EXPECT_FLOAT_EQ(rig.ForceNow(*other), Force) << "the other ship's dodge ran to its end";
}

TEST(DodgeTask, APausedRampWaitsWithoutProgress) {
    DodgeRig rig(1.0f);
    rig.Alert(engine::Vector3(-20, 0, 25), engine::Vector3(20, 0, 0));
    rig.Ticks(30);
    UnitMovementTask* task = rig.handler->ActiveTask(*rig.ship);
    ASSERT_NE(task, nullptr);
    task->SetPauseState(true);
    const float paused = rig.ForceNow(*rig.ship);
    rig.Ticks(120);
    EXPECT_FLOAT_EQ(rig.ForceNow(*rig.ship), paused);
    task->SetPauseState(false);
    rig.Ticks(70);
    EXPECT_FLOAT_EQ(rig.ForceNow(*rig.ship), Force) << "the rest of the ramp ran after the pause";
}

// The hold's time comes from the projectile's x speed. One running along
// z has none: its time to a crossing is read from z instead, and one with
// no crossing west of the ship, which gave an endless hold, ends too.
TEST(DodgeTask, AProjectileWithoutXSpeedStillEndsItsHold) {
    struct Case {
        const char* what;
        engine::Vector3 from;
        engine::Vector3 velocity;
        int framesToNormal;
    };
    const Case cases[] = {
        {"alongside on the west, no crossing", {-30, 0, -100}, {0, 0, 20}, 6 * 60},
        {"at rest", {-30, 0, 40}, {0, 0, 0}, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DodgeRig rig(1.0f);
        rig.Alert(c.from, c.velocity);
        ASSERT_NE(rig.handler->ActiveTask(*rig.ship), nullptr);
        EXPECT_TRUE(std::isfinite(rig.handler->ActiveTask(*rig.ship)->WaitTime()));
        rig.Ticks(c.framesToNormal);
        EXPECT_FLOAT_EQ(rig.ForceNow(*rig.ship), Force);
        EXPECT_EQ(rig.handler->ActiveTask(*rig.ship), nullptr);
    }
}

TEST(DodgeHandler, ScalesEveryEnemyShipsNormalSpeedAtOnce) {
    struct Case {
        float levelMultiplier;
        float ratio;
        float force;
    };
    for (const Case c : {Case{1.0f, 1.0f, 6.0f}, Case{1.0f, 0.5f, 3.0f}, Case{1.5f, 2.0f, 18.0f}}) {
        SCOPED_TRACE(c.ratio);
        ShipRig rig;
        UnitsContainer units;
        ShipSpec spec;
        spec.MovePoints = {engine::Vector3(0.0f, 0.0f, 300.0f)};
        ShipGameUnit* ship = rig.MakeShip(spec);
        ship->SpeedMultiplier = c.levelMultiplier;
        units.AddUnit(ship);
        rig.Ticks(1);
        Handler handler(*rig.bus, units, Handler::Snapshot{c.ratio, AlertRatio, 1.0f});
        EXPECT_FLOAT_EQ(ship->SpeedMultiplier, c.levelMultiplier * c.ratio);
        EXPECT_FLOAT_EQ(rig.Move(*ship).ForwardForce, c.force);
        EXPECT_FLOAT_EQ(rig.Move(*ship).TurningForce, 32.0f);
    }
}

// Drawn from the engine's seeded generator: a sure chance always picks
// right; none picks wrong or nothing, about evenly.
TEST(DodgeHandler, TheChanceSplitsAlertsBetweenRightWrongAndNone) {
    for (const float chance : {1.0f, 0.0f}) {
        SCOPED_TRACE(chance);
        kit::EngineRandom::Shared().InitState(2024);
        ShipRig rig;
        UnitsContainer units;
        std::vector<ShipGameUnit*> ships;
        for (int i = 0; i < 40; ++i) {
            ShipSpec spec;
            spec.Position = engine::Vector3(static_cast<float>(i) * 60.0f, 0.0f, 0.0f);
            spec.MovePoints = {spec.Position + engine::Vector3(0.0f, 0.0f, 500.0f)};
            ships.push_back(rig.MakeShip(spec));
            ships.back()->Length = 40.0f;
            units.AddUnit(ships.back());
        }
        rig.Ticks(1);
        Handler handler(*rig.bus, units, Handler::Snapshot{1.0f, AlertRatio, chance});
        int right = 0, wrong = 0, none = 0;
        for (ShipGameUnit* ship : ships) {
            ship->Rigidbody()->SetVelocity(engine::Vector3(0.0f, 0.0f, 10.0f));
            const engine::Vector3 from = ship->transform()->position() + engine::Vector3(-20.0f, 0.0f, 25.0f);
            rig.bus->Fire(CoreSignals::ShipAlertedSignal(ship, MakeProjectile(from, engine::Vector3(20, 0, 0))));
            const UnitMovementTask* task = handler.ActiveTask(*ship);
            if (task == nullptr) {
                ++none;
            } else if (task->TargetForce() > 0.0f) {
                ++right; // in its path: sailing on is right
            } else {
                ++wrong;
            }
        }
        if (chance == 1.0f) {
            EXPECT_EQ(right, 40);
        } else {
            EXPECT_EQ(right, 0);
            EXPECT_GT(wrong, 10);
            EXPECT_GT(none, 10);
        }
    }
}

} // namespace
} // namespace Game::Units::EnemyUnitMovementActionsHandler_test
