#include "game/battle/weapons/enemy/DestroyerRamController.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/units/kinds/DestroyerUnitKinds.h"
#include "game/battle/weapons/enemy/testing/DestroyerRig.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"

namespace Game::Weapons::DestroyerRamController_test {
namespace {

using Testing::DestroyerRig;

// A ram destroyer far ahead of the boat (which stands at (10, 0, -20)),
// bow towards it, and what the tests read of it.
struct Ram {
    explicit Ram(DestroyerRig& rig, engine::Vector3 at = engine::Vector3(10.0f, 0.0f, 380.0f))
        : unit(rig.Spawn(UnitType::Destroyer3_ram, at)),
          controller(DestroyerRig::Part<DestroyerRamController>(unit)),
          ship(DestroyerRig::Part<Units::Ship>(unit)),
          navigation(DestroyerRig::Part<Units::ShipGameUnit>(unit)),
          body(DestroyerRig::Part<engine::Rigidbody>(unit)),
          effect(Units::DestroyerUnitKinds::RamParticle(*unit->gameObject())),
          world(rig.bootstrap->World()) {}

    void MoveTo(engine::Vector3 at) { body->SetPosition(at); }
    bool InTheBattleWorld() const {
        int entity = -1;
        return navigation->UnitEntity().Unpack(*world, entity);
    }

    Units::CoreGameUnit* unit;
    DestroyerRamController* controller;
    Units::Ship* ship;
    Units::ShipGameUnit* navigation;
    engine::Rigidbody* body;
    engine::ParticleSystem* effect;
    kit::ecs::World* world;
};

// The damage requests fired, as the damage system receives them.
struct SeenRequests {
    struct Seen {
        IHaveHealthPoints* receiver;
        int amount;
    };
    explicit SeenRequests(DestroyerRig& rig)
        : handle(rig.Bus().Subscribe<DamageRegistrationRequestSignal>([this](const DamageRegistrationRequestSignal& r) {
              seen.push_back({r.DamageOperationInfo()->Receiver(), r.DamageOperationInfo()->OperationData()->Amount()});
          })) {}
    std::vector<Seen> seen;
    kit::Disposable handle;
};

TEST(DestroyerRam, TheShippedModelCarriesItWithTheModelsValues) {
    DestroyerRig rig;
    Ram ram(rig);
    ASSERT_NE(ram.controller, nullptr);
    ASSERT_NE(ram.effect, nullptr);
    EXPECT_FLOAT_EQ(ram.controller->_delayBeforeActivation, 5.0f);
    EXPECT_FLOAT_EQ(ram.controller->_distanceToActivateManualMovement, 120.0f);
    EXPECT_FLOAT_EQ(ram.controller->_distanceToDamagePlayer, 40.0f);
    EXPECT_FLOAT_EQ(ram.controller->_manualMoveForce, 10.0f);
    rig.Seconds(1.0f);
    EXPECT_TRUE(ram.InTheBattleWorld());
    EXPECT_FALSE(ram.effect->isPlaying());
    EXPECT_EQ(rig.Problems(), "");
}

// Dormant until the player fires; the ram effect plays at the shot and the
// ram starts the delay (real time) later, aimed at the boat's body. A second
// shot meanwhile neither restarts nor shortens the delay. Its navigation is
// then given the one point where the boat is.
TEST(DestroyerRam, TheFirstShotStartsItAfterTheDelayAndASecondShotChangesNothing) {
    DestroyerRig rig;
    Ram ram(rig);
    rig.Seconds(10.0f);
    EXPECT_FALSE(ram.controller->IsRamActive());
    rig.PlayerFired();
    EXPECT_TRUE(ram.effect->isPlaying());
    rig.Seconds(3.0f);
    rig.PlayerFired();
    rig.Seconds(1.9f);
    EXPECT_FALSE(ram.controller->IsRamActive());
    rig.Seconds(0.2f);
    ASSERT_TRUE(ram.controller->IsRamActive());
    EXPECT_TRUE(ram.controller->HasTarget());
    EXPECT_EQ(ram.controller->Target(), rig.Vehicle().BodyTransform());
    rig.Step(1);
    const engine::Vector3 boat = rig.VehicleAt();
    ASSERT_EQ(ram.navigation->MovePoints.size(), 1u);
    EXPECT_EQ(ram.navigation->MovePoints[0], engine::Vector3(boat.x, ram.unit->transform()->position().y, boat.z));
    EXPECT_FALSE(ram.controller->IsManualMovementActive()) << "still far off";
    EXPECT_EQ(rig.Problems(), "");
}

// A shot while the destroyer has no health left leaves it dormant (the
// effect still plays) and keeps it listening: a later shot counts.
TEST(DestroyerRam, AShotAtADeadDestroyerLeavesItDormantForTheNextShot) {
    DestroyerRig rig;
    Ram ram(rig);
    ram.ship->SetCurrentHealthPoints(0);
    rig.PlayerFired();
    EXPECT_TRUE(ram.effect->isPlaying());
    rig.Seconds(8.0f);
    EXPECT_FALSE(ram.controller->IsRamActive());
    ram.ship->SetCurrentHealthPoints(ram.ship->BaseHealthPoints());
    rig.PlayerFired();
    rig.Seconds(5.1f);
    EXPECT_TRUE(ram.controller->IsRamActive());
}

// A body above 5 units flies and cannot be rammed: the delay ends without a
// ram.
TEST(DestroyerRam, AFlyingVehicleCannotBeRammed) {
    struct Case {
        float height;
        bool rammed;
    };
    for (const Case c : {Case{5.0f, true}, Case{6.0f, false}}) {
        SCOPED_TRACE(c.height);
        DestroyerRig rig;
        Ram ram(rig);
        engine::Transform* body = rig.Vehicle().BodyTransform();
        body->SetPosition(engine::Vector3(body->position().x, c.height, body->position().z));
        rig.PlayerFired();
        rig.Seconds(5.1f);
        EXPECT_EQ(ram.controller->IsRamActive(), c.rammed);
        EXPECT_EQ(ram.controller->HasTarget(), c.rammed);
    }
}

// Turned friendly (charmed), it rams the nearest enemy ship at once, without
// any shot; of two at the same distance the later one.
TEST(DestroyerRam, ACharmedRamTurnsOnTheNearestEnemyShipAtOnce) {
    struct Case {
        engine::Vector3 first;
        engine::Vector3 second;
        int expected;
    };
    const std::vector<Case> cases = {
        {{-100.0f, 0.0f, 380.0f}, {200.0f, 0.0f, 380.0f}, 0},
        {{300.0f, 0.0f, 380.0f}, {10.0f, 0.0f, 250.0f}, 1},
        {{-110.0f, 0.0f, 380.0f}, {130.0f, 0.0f, 380.0f}, 1},
    };
    for (const Case& c : cases) {
        DestroyerRig rig;
        Ram ram(rig);
        const std::vector<Units::CoreGameUnit*> ships = {rig.Spawn(UnitType::Tanker, c.first, 90.0f),
                                                        rig.Spawn(UnitType::Tanker, c.second, 90.0f)};
        ram.unit->SetUnitBehaviour(Units::UnitBehaviour::Friendly);
        EXPECT_TRUE(ram.controller->IsRamActive());
        EXPECT_EQ(ram.controller->Target(), ships[static_cast<size_t>(c.expected)]->transform());
    }
}

// A friendly ram is steered by its navigation all the way, never pushed, and
// hits its ship within the hit distance.
TEST(DestroyerRam, AFriendlyRamNeverPushesAndHitsItsShipInReach) {
    DestroyerRig rig;
    Ram ram(rig, engine::Vector3(300.0f, 0.0f, 300.0f));
    ram.controller->_distanceToDamagePlayer = 5.0f;
    Units::CoreGameUnit* tanker = rig.Spawn(UnitType::Tanker, engine::Vector3(300.0f, 0.0f, 500.0f), 90.0f);
    auto* tankerShip = tanker->GetComponent<Units::Ship>();
    ram.unit->SetUnitBehaviour(Units::UnitBehaviour::Friendly);
    ram.MoveTo(engine::Vector3(300.0f, 0.0f, 440.0f));
    rig.Step(10);
    EXPECT_FALSE(ram.controller->IsManualMovementActive());
    EXPECT_TRUE(ram.navigation->enabled());
    ASSERT_EQ(ram.navigation->MovePoints.size(), 1u);
    EXPECT_EQ(ram.navigation->MovePoints[0], engine::Vector3(300.0f, 0.0f, 500.0f));
    // The hulls overlap this close, and each step pushes them apart: the
    // distance is laid out afresh from where the tanker is.
    ram.MoveTo(tanker->transform()->position() - engine::Vector3(0.0f, 0.0f, 6.0f));
    rig.Step(1);
    EXPECT_TRUE(tankerShip->IsAlive()) << "6 units is not yet the hit";
    ram.MoveTo(tanker->transform()->position() - engine::Vector3(0.0f, 0.0f, 4.5f));
    rig.Step(1);
    EXPECT_FALSE(tankerShip->IsAlive());
    EXPECT_FALSE(ram.ship->IsAlive()) << "it sank itself";
    EXPECT_EQ(rig.Vehicle().CurrentHealthPoints(), 1000);
}

// Close to the boat an enemy ram switches its navigation off and pushes
// itself at the boat; leaving the push range switches the navigation on
// again, but the unit is no longer in the battle world, so the movement
// systems never steer it again.
TEST(DestroyerRam, LeavingThePushRangeStopsThePushButTheNavigationIsGoneForGood) {
    DestroyerRig rig;
    Ram ram(rig);
    rig.PlayerFired();
    rig.Seconds(5.1f);
    ASSERT_TRUE(ram.controller->IsRamActive());
    ASSERT_TRUE(ram.InTheBattleWorld());

    ram.MoveTo(engine::Vector3(10.0f, 0.0f, 90.0f));
    rig.Step(1);
    EXPECT_TRUE(ram.controller->IsManualMovementActive());
    EXPECT_FALSE(ram.navigation->enabled());
    EXPECT_FALSE(ram.InTheBattleWorld());
    const float before = glm::length(ram.body->position() - rig.VehicleAt());
    rig.Seconds(1.0f);
    EXPECT_TRUE(ram.controller->IsManualMovementActive()) << "each step restarts the push, which stays on";
    EXPECT_LT(glm::length(ram.body->position() - rig.VehicleAt()), before) << "pushed at the boat";
    EXPECT_LT(ram.body->velocity().z, -1.0f);

    ram.MoveTo(engine::Vector3(10.0f, 0.0f, 300.0f));
    rig.Step(1);
    EXPECT_FALSE(ram.controller->IsManualMovementActive());
    EXPECT_TRUE(ram.navigation->enabled());
    rig.Seconds(3.0f);
    EXPECT_FALSE(ram.InTheBattleWorld());
    EXPECT_TRUE(ram.controller->IsRamActive());
    EXPECT_EQ(rig.Problems(), "");
}

// A pause while the push runs stops the body at once; the resume picks the
// target again (the boat). A pause during the delay stops nothing: the delay
// runs in real time and the ram starts while the level is still paused.
TEST(DestroyerRam, PauseAndResume) {
    {
        DestroyerRig rig;
        Ram ram(rig);
        rig.PlayerFired();
        rig.Seconds(5.1f);
        ram.MoveTo(engine::Vector3(10.0f, 0.0f, 90.0f));
        rig.Seconds(1.0f);
        ASSERT_TRUE(ram.controller->IsManualMovementActive());
        ASSERT_GT(glm::length(ram.body->velocity()), 1.0f);
        rig.Pause(true);
        EXPECT_FALSE(ram.controller->IsRamActive());
        EXPECT_FALSE(ram.controller->IsManualMovementActive());
        EXPECT_EQ(ram.body->velocity(), engine::Vector3(0.0f));
        EXPECT_EQ(ram.body->angularVelocity(), engine::Vector3(0.0f));
        rig.Pause(false);
        EXPECT_TRUE(ram.controller->IsRamActive());
        EXPECT_TRUE(ram.controller->HasTarget());
        EXPECT_EQ(ram.controller->Target(), rig.Vehicle().BodyTransform());
        EXPECT_FALSE(ram.controller->IsManualMovementActive()) << "cleared with the new target";
        rig.Step(1);
        EXPECT_TRUE(ram.controller->IsManualMovementActive()) << "still in range: pushed again";
    }
    {
        DestroyerRig rig;
        Ram ram(rig);
        rig.PlayerFired();
        rig.Seconds(2.0f);
        rig.Pause(true);
        rig.Seconds(3.1f);
        EXPECT_TRUE(ram.controller->IsRamActive());
    }
}

// The hit sends the target one damage of its whole base health, whatever it
// has left, then one of the destroyer's own health to itself; its drag goes
// to 100 and the effect stops.
TEST(DestroyerRam, TheHitTakesTheTargetsWholeHealthAndSinksTheDestroyer) {
    for (const int left : {1000, 250}) {
        SCOPED_TRACE(left);
        DestroyerRig rig;
        Ram ram(rig);
        Player::PlayerVehicle& vehicle = rig.Vehicle();
        vehicle.SetCurrentHealthPoints(left);
        SeenRequests requests(rig);
        rig.PlayerFired();
        rig.Seconds(5.1f);
        ASSERT_TRUE(ram.controller->IsRamActive());
        // Beside the boat, 30 units off its side: within the hit distance.
        ram.MoveTo(engine::Vector3(40.0f, 0.0f, -20.0f));
        rig.Step(1);
        ASSERT_EQ(requests.seen.size(), 2u);
        EXPECT_EQ(requests.seen[0].receiver, static_cast<IHaveHealthPoints*>(&vehicle));
        EXPECT_EQ(requests.seen[0].amount, -1000);
        EXPECT_EQ(requests.seen[1].receiver, static_cast<IHaveHealthPoints*>(ram.ship));
        EXPECT_EQ(requests.seen[1].amount, -200);
        EXPECT_EQ(vehicle.CurrentHealthPoints(), 0);
        EXPECT_FALSE(ram.ship->IsAlive());
        EXPECT_FALSE(ram.controller->IsRamActive());
        EXPECT_FLOAT_EQ(ram.body->drag(), 100.0f);
        EXPECT_FALSE(ram.effect->isPlaying());
        rig.Seconds(2.0f);
        EXPECT_EQ(requests.seen.size(), 2u) << "one hit";
    }
}

} // namespace
} // namespace Game::Weapons::DestroyerRamController_test
