/*
 * Tests the ship unit at two scales. The first group puts a bare ship in a ShipRig and checks its
 * registration, footprint, length measure, alert timing and removal from the world. The second
 * loads levels through LoadedLevel, which fires the load request and ticks until the completion
 * signal arrives, then lets the ships sail, sink, wait for their health or be alerted under water.
 * Registration, timers and movement advance with ticks, so the tests set up state first and run
 * frames before they look.
 */
#include "game/battle/units/world/ShipGameUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/CapsuleCollider.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/MissionState.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "kit/json/JsonDocument.h"
#include "game/battle/units/world/testing/MissionWorldRig.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/ShipAlertState.h"
#include "game/battle/units/world/testing/ShipRig.h"
#include "kit/core/Log.h"

namespace Game::Units::ShipGameUnit_test {
namespace {

using testing::ShipRig;
using testing::ShipSpec;

// One ship setup and what its components must hold after registration. The target lies in the
// navigation plane, so its second value is the route point's z.
struct RegistrationCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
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
    // Has to be set before the tick, because registration reads the multiplier once and writes the
    // finished product into the component.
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
    // MovingShip gets back from the entity to the ship through this reference.
    EXPECT_EQ(rig.World().GetPool<EngineRefsComponent>().Get(rig.Entity(*ship)).Unit.Get(), ship);
    EXPECT_EQ(rig.quadTree->StoredObjects().Count(), 0u) << "the movement system's first update inserts the item";
}

// WithRoute also shows the height being dropped: (10, 5, 20) becomes the target (10, 20).
// FasterLevel scales the forward force to 1.5 * 6 = 9 and leaves turning at 32. NoRouteStaysPut
// expects both forces at 0 and a target that was never set.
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
    // The hull of 10 by 40 reaches from (95, -70) to (105, -30), half of each side to either side
    // of the ship.
    const engine::Rect rect = ship->BoundsRect();
    EXPECT_FLOAT_EQ(rect.width, 10.0f);
    EXPECT_FLOAT_EQ(rect.height, 40.0f);
    EXPECT_FLOAT_EQ(rect.center().x, 100.0f);
    EXPECT_FLOAT_EQ(rect.center().y, -50.0f);

    // 7 is no EAxis value, so AxisValue gives 1 for the size and 1 for the scale, and the width is
    // their product. The other side now comes from Y, where the hull measures 4.
    ship->SetBoundsAxes(static_cast<EAxis>(7), EAxis::Y);
    const engine::Rect odd = ship->BoundsRect();
    EXPECT_FLOAT_EQ(odd.width, 1.0f);
    EXPECT_FLOAT_EQ(odd.height, 4.0f);

    // The item is built by this call; the ship needs no registration for it.
    const TreeUnit& item = ship->GetTreeUnit();
    EXPECT_EQ(item.Position(), engine::Vector2(100.0f, -50.0f));
    EXPECT_TRUE(item.Blocker());
}

TEST(ShipFootprint, SelectingAShipMeasuresItsLengthFromItsColliders) {
    ShipRig rig;
    ShipGameUnit* ship = rig.MakeShip(ShipSpec{});
    // A start value unlike the expected one, so the 90 at the end can only come from the measure.
    ship->Length = 7.0f;
    auto* hurtBox = ship->gameObject()->AddComponent<engine::CapsuleCollider>();
    // A radius of 6 and a height of 90 make bounds of 12 by 12 by 90, of which the largest side
    // counts.
    hurtBox->SetRadius(6.0f);
    hurtBox->SetHeight(90.0f);
    hurtBox->SetDirection(2);
    ship->SetColliders({hurtBox});
    kit::Task<> measuring = ship->InvokeOnSelection();
    // The measure waits one frame before it looks for colliders. They are already there, so its
    // extra tries are not used.
    rig.Ticks(2);
    ASSERT_TRUE(measuring.IsCompleted());
    EXPECT_NEAR(ship->Length, 90.0f, 1e-3f);
}

// A ship with an alarm in a running mission, its route and registration done.
struct AlertRig : ShipRig {
    ShipGameUnit* ship = nullptr;
    engine::GameObject* alarm = nullptr;
    std::vector<bool> updates;
    std::vector<CoreSignals::ShipAlertedSignal> alerted;
    kit::Disposable listening;

    // Passing false leaves the mission manager without a mission config, which is the case where
    // an alert must not touch the speed.
    explicit AlertRig(bool inMission = true) {
        if (inMission) {
            // Must come before the tick below: the alert state reads the mission config once, when
            // the ship registers.
            missionManager.CurrentMissionConfig = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 1);
        }
        ShipSpec spec;
        spec.MovePoints = {engine::Vector3(0.0f, 0.0f, 300.0f)};
        ship = MakeShip(spec);
        alarm = engine::GameObject::Create("Alarm", ship->transform());
        alarm->SetActive(false);
        // The call overwrites all the authored parts, so the ones the ship already has are handed
        // back along with the alarm.
        ship->SetAuthoredParts(ship->transform(), ship->Rigidbody(), nullptr, ship->ShipMeshRenderer(), nullptr,
                               alarm);
        // This listener and the next capture this, so the rig has to stay at the address where it
        // was built.
        ship->AlertStateUpdate() += [this](const bool& on) { updates.push_back(on); };
        listening = bus->Subscribe<CoreSignals::ShipAlertedSignal>(
            [this](const CoreSignals::ShipAlertedSignal& signal) { alerted.push_back(signal); });
        // Registers the ship, so each test starts with an entity and an alert state in place.
        Ticks(1);
    }
};

TEST(ShipAlert, DoublesBothForcesForFiveSecondsOfGameTimeThenRestoresThem) {
    AlertRig rig;
    kit::LogCapture log;
    // The projectile is only passed on in the signal, so null will do here.
    rig.ship->ActivateAlertMode(nullptr);
    ASSERT_EQ(rig.alerted.size(), 1u);
    EXPECT_EQ(rig.alerted[0].ShipGameUnit, rig.ship);
    EXPECT_TRUE(log.Contains("ship is on alert state."));
    EXPECT_TRUE(log.Contains(">>>>> Ship alert state started"));
    EXPECT_TRUE(rig.alarm->activeSelf());
    EXPECT_EQ(rig.updates, std::vector<bool>{true});
    // Both multipliers are 2 here: 6 becomes 12 and 32 becomes 64.
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 12.0f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).TurningForce, 64.0f);

    // At half speed the alert's 5 seconds of game time take 10 real ones, so its end must fall
    // between the checks at 9.8 and 10.2 seconds.
    rig.engine.GetTime().timeScale = 0.5f;
    rig.Seconds(9.8f); // 4.9 s of game time
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 12.0f) << "game time, not real time";
    rig.Seconds(0.4f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 6.0f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).TurningForce, 32.0f);
    EXPECT_TRUE(log.Contains("Ship alert state ended <<<<<"));
    EXPECT_FALSE(rig.alarm->activeSelf());
    // The final false shows that the end action given to the alert state ran, not just the speed
    // reset.
    EXPECT_EQ(rig.updates, (std::vector<bool>{true, false}));
}

TEST(ShipAlert, ASecondAlertRestartsTheTimerAndOnlyItsEndRuns) {
    AlertRig rig;
    kit::LogCapture log;
    rig.ship->ActivateAlertMode(nullptr);
    rig.Seconds(3.0f);
    rig.ship->ActivateAlertMode(nullptr);
    // This is 5.5 seconds after the first alert, past its end had it not been dropped, but only
    // 2.5 seconds into the second.
    rig.Seconds(2.5f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 12.0f) << "the first alert's end never comes";
    EXPECT_EQ(log.CountContaining("alert state ended"), 0u);
    // Now 5.1 seconds into the second alert, just past its end.
    rig.Seconds(2.6f);
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 6.0f);
    EXPECT_EQ(log.CountContaining("alert state ended"), 1u);
    // Each activation reports true, but the dropped sequence never reports its false.
    EXPECT_EQ(rig.updates, (std::vector<bool>{true, true, false}));
}

TEST(ShipAlert, OutsideAMissionTheSpeedStaysButTheAlarmShows) {
    AlertRig rig(false);
    rig.ship->ActivateAlertMode(nullptr);
    // The flag is false because there was no mission config at registration. The alarm doesn't
    // depend on it, so it still shows.
    EXPECT_FALSE(rig.ship->AlertState()->ShouldChangeSpeed());
    EXPECT_FLOAT_EQ(rig.Move(*rig.ship).ForwardForce, 6.0f);
    EXPECT_TRUE(rig.alarm->activeSelf());
}

TEST(ShipAlert, ADeadShipIgnoresTheTorpedo) {
    AlertRig rig;
    // ActivateAlertMode looks for health on the ship's own object; without this component the ship
    // would count as alive.
    auto* hull = rig.ship->gameObject()->AddComponent<Ship>();
    hull->SetBaseHealthPoints(100);
    hull->SetCurrentHealthPoints(0);
    rig.ship->ActivateAlertMode(nullptr);
    // The health check comes before the signal, so a dead ship isn't even announced.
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
    // No tick in between: OnDisable deletes the entity during the SetActive call.
    EXPECT_EQ(rig.World().GetEntitiesCount(), 0);
    ship->gameObject()->SetActive(true);
    // Gives a second registration three frames in which to happen; none may.
    rig.Ticks(3);
    EXPECT_EQ(rig.World().GetEntitiesCount(), 0);
    ship->SetSpeed(1.0f, 1.0f); // nothing to write to
}

} // namespace
} // namespace Game::Units::ShipGameUnit_test

namespace Game::Units::ShipGameUnit_test {
namespace {

// A level loaded through the battle world, as the mission flow asks for it.
struct LoadedLevel {
    // Declared first and so destroyed last, after the subscription on its bus has been disposed.
    testing::MissionWorldRig rig;
    std::shared_ptr<MissionConfig> mission;
    int completions = 0;
    kit::Disposable listening;

    explicit LoadedLevel(LevelEnvironmentType environment, MissionManager* missionManager = nullptr)
        : rig(missionManager) {
        Load(CrossingTankers(environment));
    }

    // A shipped level file, read once the engine knows the shipped assets.
    explicit LoadedLevel(const LevelIdentifier& shipped) {
        // If no such level is found, completions stays 0 and mission stays null. That is why the
        // tests assert on completions before they call Ships.
        std::optional<LevelConfig> level =
            LevelConfigContainer::GetInstance().GetConfigFor(shipped, *UnitPrefabContainer::GetInstance(), false);
        if (level) {
            Load(std::move(*level));
        }
    }

    void Load(LevelConfig level) {
        // Subscribed before the request goes out, so the completion is counted however early it
        // comes.
        listening = rig.bus->Subscribe<LevelLoadCompleteSignal>([this] { ++completions; });
        // std::move is only a cast and make_shared takes its arguments by reference, so
        // Identifier() still runs on the full config in whichever order the two are evaluated.
        auto runtime = std::make_shared<LevelRuntimeConfig>(level.Identifier(), std::move(level));
        mission = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 5,
                                                  std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        rig.bus->Fire(LevelLoadRequestSignal(mission->GetCurrentChunk(), false));
        // Ends at the first completion; the limit of 120 frames turns a load that never finishes
        // into a failed assertion instead of a hang.
        for (int i = 0; i < 120 && completions == 0; ++i) {
            rig.engine.Tick(ShipRig::Dt);
        }
    }

    // Both routes run from x -300 to 300, one with z rising from 400 to 700 and the other with it
    // falling, so they cross at x 0, z 550.
    static LevelConfig CrossingTankers(LevelEnvironmentType environment) {
        LevelConfig level;
        level.DesignId = 4;
        level.LevelType = LevelType::Regular;
        level.EnvironmentType = environment;
        level.UnitSpeedModifier = 1.0f;
        // Two tankers on crossing courses.
        for (const auto& [from, to] : {std::pair{engine::Vector3(-300, 0, 400), engine::Vector3(300, 0, 700)},
                                       std::pair{engine::Vector3(-300, 0, 700), engine::Vector3(300, 0, 400)}}) {
            LevelUnitConfig unit;
            unit.Type = UnitType::Tanker;
            unit.TransformData = LevelSystem::TransformData(from, engine::Vector3(0.0f, 90.0f, 0.0f));
            unit.MovePoints = {from, to};
            level.Units.push_back(unit);
        }
        return level;
    }

    // A unit that isn't a ShipGameUnit stays in the list as null, so the size still counts every
    // enemy ship and a test can assert on the kind.
    std::vector<ShipGameUnit*> Ships() {
        std::vector<ShipGameUnit*> ships;
        for (CoreGameUnit* unit : rig.mission->Resolve<UnitsContainer>().EnemyShips()) {
            ships.push_back(dynamic_cast<ShipGameUnit*>(unit));
        }
        return ships;
    }
};

TEST(ShipsInALevel, SailTheirRoutesAndTakeTheirFootprintsAlongToTheUnload) {
    LoadedLevel level(LevelEnvironmentType::Regular);
    ASSERT_EQ(level.completions, 1);
    const std::vector<ShipGameUnit*> ships = level.Ships();
    ASSERT_EQ(ships.size(), 2u);
    std::vector<engine::Vector3> starts;
    for (ShipGameUnit* ship : ships) {
        ASSERT_NE(ship, nullptr) << "the tanker model is a naval unit";
        ASSERT_NE(ship->GetComponent<Ship>(), nullptr);
        // Stored by value before sailing, as the distance travelled is measured against it.
        starts.push_back(ship->transform()->position());
    }
    for (int i = 0; i < 10 * 60; ++i) {
        level.rig.engine.Tick(ShipRig::Dt);
    }
    for (size_t i = 0; i < ships.size(); ++i) {
        // Each route's first point is the ship's own start, so index 1 means that point was
        // reached and the ship was given the next one.
        EXPECT_EQ(ships[i]->MoveIndex(), 1) << "heading for the far point";
        EXPECT_GT(glm::distance(ships[i]->transform()->position(), starts[i]), 50.0f) << "under way";
    }
    GameBootstrap::UnitQuadTree* tree = level.rig.bootstrap->QuadTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_GE(tree->StoredObjects().Count(), 3u) << "the blocker and both ships";

    // Destroying the ships disables them, and OnDisable is where each removes its item. The tree
    // belongs to the bootstrap, so it can still be asked afterwards.
    level.rig.bus->Fire(LevelUnloadRequestSignal(false));
    level.rig.engine.Tick(ShipRig::Dt);
    EXPECT_EQ(tree->StoredObjects().Count(), 1u) << "destroyed ships take their items out; the blocker stays";
}

// The damage of the basic torpedo, the player's first ammunition, as shipped.
int ShippedBasicTorpedoDamage() {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / "Blueprints/Projectiles/BasicTorpedoHead.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const kit::JsonDocument document = kit::JsonDocument::Parse(text);
    return static_cast<int>(document.Root().Find("StatData").Find("damage").GetInt());
}

// The shipped submarine level is played submerged: its three ships sail
// their crossing routes from their first points, each knows it is fought
// under water, and each goes down from one basic torpedo (so the level's
// budget of ten wins it, and missing with all ten loses it): an underwater
// explosion, no foam, and one sunk signal per ship after its wait.
TEST(ShipsInALevel, TheShippedUnderwaterLevelSailsAndSinksUnderWater) {
    // Captures from before the load, so the check at the end covers loading, sailing and sinking.
    kit::LogCapture log;
    LoadedLevel level(LevelIdentifier(10, LevelType::Regular));
    ASSERT_EQ(level.completions, 1) << "Level_10 loads";
    ASSERT_NE(level.rig.bootstrap->CurrentLevelConfig(), nullptr);
    EXPECT_EQ(level.rig.bootstrap->CurrentLevelConfig()->EnvironmentType(), LevelEnvironmentType::Underwater);
    const std::vector<ShipGameUnit*> ships = level.Ships();
    ASSERT_EQ(ships.size(), 3u);
    std::vector<engine::Vector3> starts;
    for (ShipGameUnit* ship : ships) {
        ASSERT_NE(ship, nullptr);
        starts.push_back(ship->transform()->position());
    }
    level.rig.engine.Tick(ShipRig::Dt);
    for (int i = 0; i < 15 * 60; ++i) {
        level.rig.engine.Tick(ShipRig::Dt);
    }
    // Read from the asset rather than written here, so the test compares the health of the shipped
    // ships with the damage of the shipped torpedo.
    const int torpedo = ShippedBasicTorpedoDamage();
    ASSERT_GT(torpedo, 0);
    std::vector<const CoreGameUnit*> sunk;
    // The lambda fills a local list, so the list is declared before the subscription and outlives
    // it.
    kit::Disposable sinking = level.rig.bus->Subscribe<CoreSignals::UnitSunkSignal>(
        [&sunk](const CoreSignals::UnitSunkSignal& signal) { sunk.push_back(signal.Unit); });
    for (size_t i = 0; i < ships.size(); ++i) {
        SCOPED_TRACE(ships[i]->gameObject()->name());
        EXPECT_EQ(ships[i]->MoveIndex(), 1) << "heading for its far point";
        EXPECT_GT(glm::distance(ships[i]->transform()->position(), starts[i]), 50.0f) << "under way";
        Ship* ship = ships[i]->GetComponent<Ship>();
        ASSERT_NE(ship, nullptr);
        EXPECT_TRUE(ship->IsUnderwaterLevel());
        // Untouched after the voyage: the ships have taken their full health and not lost any, so
        // the single hit below decides alone.
        EXPECT_EQ(ship->CurrentHealthPoints(), ship->BaseHealthPoints());
        EXPECT_LE(ship->BaseHealthPoints(), torpedo) << "one torpedo sinks it";
        // Exactly one hit for each ship. The checks after it run without a tick, so the stop and
        // the explosion must follow from the call itself.
        ship->ApplyOperation(Weapons::ProjectileDamageData(ship->transform()->position(), static_cast<uint32_t>(torpedo)));
        EXPECT_TRUE(ship->IsLinerStopped());
        EXPECT_TRUE(ship->transform()->Find("UnderwaterExplosion")->gameObject()->activeSelf());
        EXPECT_FALSE(ship->transform()->Find("SinkingFoams")->gameObject()->activeSelf());
    }
    // The sunk signals come only after a wait, so frames have to pass before they are counted.
    for (int i = 0; i < 6 * 60; ++i) {
        level.rig.engine.Tick(ShipRig::Dt);
    }
    // Together with the count of one for each ship below, the equal size rules out signals for
    // other units.
    ASSERT_EQ(sunk.size(), ships.size());
    for (ShipGameUnit* ship : ships) {
        EXPECT_EQ(std::count(sunk.begin(), sunk.end(), ship), 1) << ship->gameObject()->name();
    }
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

// A ship takes its full health only once the mission is under way: the
// difficulty scaling of a mission's first level sets it at level load, after
// the ship woke with its model's value. A ship destroyed while it waits just
// stops waiting.
TEST(ShipsInALevel, ShipsTakeTheirFullHealthOnceTheMissionIsUnderWay) {
    // Declared before the level, which holds a pointer to it, so that it is destroyed after the
    // level.
    MissionManager missionManager;
    ASSERT_EQ(missionManager.CurrentMissionState, MissionState::PreLevel);
    LoadedLevel level(LevelEnvironmentType::Regular, &missionManager);
    ASSERT_EQ(level.completions, 1);
    const std::vector<ShipGameUnit*> ships = level.Ships();
    ASSERT_EQ(ships.size(), 2u);
    Ship* scaled = ships[0]->GetComponent<Ship>();
    const int modelHealth = scaled->CurrentHealthPoints();
    ASSERT_GT(modelHealth, 0);
    // Stands in for the difficulty scaling: the base doubles while the current health must stay at
    // the model's value until the state changes.
    scaled->SetBaseHealthPoints(modelHealth * 2);
    // The second ship goes while it is still waiting; it isn't used again, and the frames below
    // must simply run on without it.
    engine::Object::Destroy(ships[1]->gameObject());
    for (int i = 0; i < 30; ++i) {
        level.rig.engine.Tick(ShipRig::Dt);
    }
    EXPECT_EQ(scaled->CurrentHealthPoints(), modelHealth) << "still before the level is played";
    // The state is the only thing changed, so it alone must release the wait; two frames are
    // enough for the ship to notice.
    missionManager.CurrentMissionState = MissionState::Ongoing;
    level.rig.engine.Tick(ShipRig::Dt);
    level.rig.engine.Tick(ShipRig::Dt);
    EXPECT_EQ(scaled->CurrentHealthPoints(), modelHealth * 2);
}

TEST(ShipsInALevel, UnderWaterAnAlertIsAnnouncedButShowsNoAlarmAndKeepsTheSpeed) {
    LoadedLevel level(LevelEnvironmentType::Underwater);
    ASSERT_EQ(level.completions, 1);
    ShipGameUnit* ship = level.Ships().front();
    // With an alarm object present, the underwater level is the only reason left for the alert to
    // stop after its signal.
    engine::GameObject* alarm = engine::GameObject::Create("Alarm", ship->transform());
    alarm->SetActive(false);
    ship->SetAuthoredParts(ship->transform(), ship->Rigidbody(), nullptr, ship->ShipMeshRenderer(), nullptr, alarm);
    level.rig.bus->DeclareSignal<CoreSignals::ShipAlertedSignal>();
    int alerted = 0;
    kit::Disposable listening =
        level.rig.bus->Subscribe<CoreSignals::ShipAlertedSignal>([&alerted] { ++alerted; });
    kit::ecs::World& world = *level.rig.bootstrap->World();
    int entity = -1;
    // The entity is reached through the ship's own handle, which also proves that the ship was
    // registered by the level load.
    ASSERT_TRUE(ship->UnitEntity().Unpack(world, entity));
    // Compared with itself later instead of a fixed number, since the force comes from the
    // tanker's model and the level's modifier.
    const float before = world.GetPool<MoveComponent>().Get(entity).ForwardForce;

    ship->ActivateAlertMode(nullptr);
    EXPECT_EQ(alerted, 1);
    // Checked right after the call, because the alarm and the raised speed would both be set
    // within it.
    EXPECT_FALSE(alarm->activeSelf());
    EXPECT_FLOAT_EQ(world.GetPool<MoveComponent>().Get(entity).ForwardForce, before);
}

} // namespace
} // namespace Game::Units::ShipGameUnit_test
