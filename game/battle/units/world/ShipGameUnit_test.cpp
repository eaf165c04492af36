#include "game/battle/units/world/ShipGameUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/ShipAlertState.h"
#include "game/battle/units/world/testing/ShipRig.h"
#include "kit/core/Log.h"

namespace Game::Units {
namespace {

using testing::ShipRig;
using testing::ShipSpec;

struct RegistrationCase {
    std::string name;
    float speedMultiplier;
    std::vector<engine::Vector3> movePoints;
    float forwardForce;
    float turningForce;
    engine::Vector2 target;
};

class Registration : public ::testing::TestWithParam<RegistrationCase> {};

TEST_P(Registration, MakesTheEntityWithItsForcesAndFirstTarget) {
    const RegistrationCase& c = GetParam();
    ShipRig rig;
    ShipSpec spec;
    spec.MovePoints = c.movePoints;
    spec.MaxAngularVelocity = 0.1f;
    ShipGameUnit* ship = rig.MakeShip(spec);
    ship->SpeedMultiplier = c.speedMultiplier;
    rig.Ticks(1);
    ASSERT_TRUE(ship->IsRegisteredInEcs());
    const MoveComponent& move = rig.Move(*ship);
    EXPECT_FLOAT_EQ(move.ForwardForce, c.forwardForce);
    EXPECT_FLOAT_EQ(move.TurningForce, c.turningForce);
    EXPECT_FLOAT_EQ(move.MaxAngularVelocity, 0.1f);
    EXPECT_FLOAT_EQ(move.MaxTurningAngle, 20.0f);
    EXPECT_FALSE(move.Path.has_value());
    EXPECT_EQ(rig.Target(*ship).TargetPosition, c.target);
    EXPECT_EQ(ship->MoveIndex(), 0);
    ASSERT_NE(ship->AlertState(), nullptr);
    EXPECT_EQ(rig.World().GetPool<EngineRefsComponent>().Get(rig.Entity(*ship)).Unit.Get(), ship);
    EXPECT_EQ(rig.quadTree->StoredObjects().Count(), 0u) << "the movement system's first update inserts the item";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Registration,
    ::testing::Values(
        RegistrationCase{"WithRoute", 1.0f, {{10.0f, 5.0f, 20.0f}, {30.0f, 0.0f, 40.0f}}, 6.0f, 32.0f, {10.0f, 20.0f}},
        RegistrationCase{"FasterLevel", 1.5f, {{10.0f, 0.0f, 20.0f}}, 9.0f, 32.0f, {10.0f, 20.0f}},
        RegistrationCase{"NoRouteStaysPut", 1.0f, {}, 0.0f, 0.0f, {0.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

TEST(ShipFootprint, IsTheHullsScaledSizeAroundTheLocalPositionAndOneOffAxis) {
    ShipRig rig;
    ShipSpec spec;
    spec.Position = engine::Vector3(100.0f, 0.0f, -50.0f);
    ShipGameUnit* ship = rig.MakeShip(spec);
    const engine::Rect rect = ship->BoundsRect();
    EXPECT_FLOAT_EQ(rect.width, 10.0f);
    EXPECT_FLOAT_EQ(rect.height, 40.0f);
    EXPECT_FLOAT_EQ(rect.center().x, 100.0f);
    EXPECT_FLOAT_EQ(rect.center().y, -50.0f);

    ship->SetBoundsAxes(static_cast<EAxis>(7), EAxis::Y);
    const engine::Rect odd = ship->BoundsRect();
    EXPECT_FLOAT_EQ(odd.width, 1.0f);
    EXPECT_FLOAT_EQ(odd.height, 4.0f);

    const TreeUnit& item = ship->GetTreeUnit();
    EXPECT_EQ(item.Position(), engine::Vector2(100.0f, -50.0f));
    EXPECT_TRUE(item.Blocker());
}

// A ship with an alarm in a running mission, its route and registration done.
struct AlertRig : ShipRig {
    ShipGameUnit* ship = nullptr;
    engine::GameObject* alarm = nullptr;
    std::vector<bool> updates;
    std::vector<CoreSignals::ShipAlertedSignal> alerted;
    kit::Disposable listening;

    explicit AlertRig(bool inMission = true) {
        if (inMission) {
            missionManager.CurrentMissionConfig = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 1);
        }
        ShipSpec spec;
        spec.MovePoints = {engine::Vector3(0.0f, 0.0f, 300.0f)};
        ship = MakeShip(spec);
        alarm = engine::GameObject::Create("Alarm", ship->transform());
        alarm->SetActive(false);
        ship->SetAuthoredParts(ship->transform(), ship->Rigidbody(), nullptr, ship->ShipMeshRenderer(), nullptr,
                               alarm);
        ship->AlertStateUpdate() += [this](const bool& on) { updates.push_back(on); };
        listening = bus->Subscribe<CoreSignals::ShipAlertedSignal>(
            [this](const CoreSignals::ShipAlertedSignal& signal) { alerted.push_back(signal); });
        Ticks(1);
    }
};

TEST(ShipAlert, DoublesBothForcesForFiveSecondsOfGameTimeThenRestoresThem) {
    AlertRig rig;
    kit::LogCapture log;
    rig.ship->ActivateAlertMode(nullptr);
    ASSERT_EQ(rig.alerted.size(), 1u);
    EXPECT_EQ(rig.alerted[0].ShipGameUnit, rig.ship);
    EXPECT_TRUE(log.Contains("ship is on alert state."));
    EXPECT_TRUE(log.Contains(">>>>> Ship alert state started"));
    EXPECT_TRUE(rig.alarm->activeSelf());
    EXPECT_EQ(rig.updates, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 12.0f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).TurningForce, 64.0f);

    rig.engine.GetTime().timeScale = 0.5f;
    rig.Seconds(9.8f); // 4.9 s of game time
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 12.0f) << "game time, not real time";
    rig.Seconds(0.4f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 6.0f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).TurningForce, 32.0f);
    EXPECT_TRUE(log.Contains("Ship alert state ended <<<<<"));
    EXPECT_FALSE(rig.alarm->activeSelf());
    EXPECT_EQ(rig.updates, (std::vector<bool>{true, false}));
}

TEST(ShipAlert, ASecondAlertRestartsTheTimerAndOnlyItsEndRuns) {
    AlertRig rig;
    kit::LogCapture log;
    rig.ship->ActivateAlertMode(nullptr);
    rig.Seconds(3.0f);
    rig.ship->ActivateAlertMode(nullptr);
    rig.Seconds(2.5f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 12.0f) << "the first alert's end never comes";
    EXPECT_EQ(log.CountContaining("alert state ended"), 0u);
    rig.Seconds(2.6f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 6.0f);
    EXPECT_EQ(log.CountContaining("alert state ended"), 1u);
    EXPECT_EQ(rig.updates, (std::vector<bool>{true, true, false}));
}

TEST(ShipAlert, OutsideAMissionTheSpeedStaysButTheAlarmShows) {
    AlertRig rig(false);
    rig.ship->ActivateAlertMode(nullptr);
    EXPECT_FALSE(rig.ship->AlertState()->ShouldChangeSpeed());
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 6.0f);
    EXPECT_TRUE(rig.alarm->activeSelf());
}

TEST(ShipAlert, ADeadShipIgnoresTheTorpedo) {
    AlertRig rig;
    auto* hull = rig.ship->gameObject()->AddComponent<Ship>();
    hull->SetBaseHealthPoints(100);
    hull->SetCurrentHealthPoints(0);
    rig.ship->ActivateAlertMode(nullptr);
    EXPECT_TRUE(rig.alerted.empty());
    EXPECT_FALSE(rig.alarm->activeSelf());
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 6.0f);
}

TEST(ShipGameUnit, ASwitchedOffShipLeavesTheWorldAndDoesNotComeBack) {
    ShipRig rig;
    ShipSpec spec;
    spec.MovePoints = {engine::Vector3(0.0f, 0.0f, 300.0f)};
    ShipGameUnit* ship = rig.MakeShip(spec);
    rig.Ticks(1);
    ASSERT_EQ(rig.World().GetEntitiesCount(), 1);
    ship->gameObject()->SetActive(false);
    EXPECT_EQ(rig.World().GetEntitiesCount(), 0);
    ship->gameObject()->SetActive(true);
    rig.Ticks(3);
    EXPECT_EQ(rig.World().GetEntitiesCount(), 0);
    ship->SetSpeed(1.0f, 1.0f); // nothing to write to
}

} // namespace
} // namespace Game::Units
