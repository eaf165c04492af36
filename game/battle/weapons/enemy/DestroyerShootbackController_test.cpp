#include "game/battle/weapons/enemy/DestroyerShootbackController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/constraints/LookAtConstraint.h"
#include "game/battle/units/behaviours/ShipProjectileView.h"
#include "game/battle/weapons/enemy/testing/DestroyerRig.h"
#include "kit/core/Log.h"

namespace Game::Weapons::DestroyerShootbackController_test {
namespace {

using Testing::DestroyerRig;

// A shoot-back destroyer 150 units ahead of the boat, and its battery.
struct ShootBack {
    explicit ShootBack(DestroyerRig& rig, engine::Vector3 at = engine::Vector3(10.0f, 0.0f, 130.0f))
        : unit(rig.Spawn(UnitType::Destroyer3_shootBack, at)),
          controller(DestroyerRig::Part<DestroyerShootbackController>(unit)),
          artillery(DestroyerRig::Part<Units::ShipArtileryController>(unit)) {}
    // Salvos the battery has taken from its queue since the fire started.
    int SalvosStarted() const { return DestroyerShootbackController::SalvoCount + 1 - artillery->QueuedSalvos(); }

    Units::CoreGameUnit* unit;
    DestroyerShootbackController* controller;
    Units::ShipArtileryController* artillery;
};

TEST(DestroyerShootback, TheShippedModelCarriesItWithTheModelsValues) {
    DestroyerRig rig;
    ShootBack destroyer(rig);
    ASSERT_NE(destroyer.controller, nullptr);
    ASSERT_NE(destroyer.artillery, nullptr);
    EXPECT_EQ(destroyer.controller->_damageToPlayer, 50);
    EXPECT_FLOAT_EQ(destroyer.controller->_hitChance, 0.8f);
    EXPECT_FLOAT_EQ(destroyer.controller->_delayBeforeActivation, 5.0f);
    EXPECT_TRUE(destroyer.controller->ShouldAttackPlayer());
    rig.Seconds(1.0f);
    EXPECT_EQ(rig.Problems(), "");
}

// Quiet until someone fires; the fire starts the delay (real time) after
// the first ammunition, and a second one meanwhile changes nothing. The
// ranging salvo never hurts; with a hit chance of 1 every later salvo takes
// the damage once its aimed shell splashes.
TEST(DestroyerShootback, TheFirstShotStartsTheFireAndTheRangingSalvoIsHarmless) {
    DestroyerRig rig;
    ShootBack destroyer(rig);
    destroyer.controller->_hitChance = 1.0f;
    Player::PlayerVehicle& vehicle = rig.Vehicle();
    ASSERT_EQ(vehicle.CurrentHealthPoints(), 1000);

    rig.Seconds(20.0f);
    EXPECT_FALSE(destroyer.controller->IsFiring());
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), 0);

    rig.AmmunitionFired();
    rig.Seconds(3.0f);
    rig.AmmunitionFired();
    rig.Seconds(1.9f);
    EXPECT_FALSE(destroyer.controller->IsFiring()) << "the second shot did not restart the delay";
    rig.Seconds(0.2f);
    ASSERT_TRUE(destroyer.controller->IsFiring());
    EXPECT_EQ(destroyer.artillery->Target(), vehicle.Transform());
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), DestroyerShootbackController::SalvoCount + 1);

    // The ranging salvo has ended once the second one starts.
    ASSERT_TRUE(rig.Until([&] { return destroyer.SalvosStarted() == 2; }, 15.0f));
    EXPECT_EQ(vehicle.CurrentHealthPoints(), 1000);
    ASSERT_TRUE(rig.Until([&] { return destroyer.SalvosStarted() == 3; }, 15.0f));
    EXPECT_EQ(vehicle.CurrentHealthPoints(), 950);
    ASSERT_TRUE(rig.Until([&] { return destroyer.SalvosStarted() == 4; }, 15.0f));
    EXPECT_EQ(vehicle.CurrentHealthPoints(), 900);

    // A pause stops the fire; the resume starts it again, with a harmless
    // ranging salvo first.
    rig.Pause(true);
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), 0);
    rig.Seconds(10.0f);
    EXPECT_EQ(vehicle.CurrentHealthPoints(), 900);
    rig.Pause(false);
    ASSERT_TRUE(rig.Until([&] { return destroyer.SalvosStarted() == 2; }, 15.0f));
    EXPECT_EQ(vehicle.CurrentHealthPoints(), 900);
    ASSERT_TRUE(rig.Until([&] { return destroyer.SalvosStarted() == 3; }, 15.0f));
    EXPECT_EQ(vehicle.CurrentHealthPoints(), 850);
    EXPECT_EQ(rig.Problems(), "");
}

// The hit chance through the engine's seeded draws: never at 0, every salvo
// at 1, and at the shipped 0.8 most salvos but not all, the same ones for
// the same seed.
TEST(DestroyerShootback, SalvosHitByTheSeededHitChance) {
    struct Case {
        float chance;
        int minHits;
        int maxHits;
    };
    constexpr int Salvos = 16;
    for (const Case c : {Case{0.0f, 0, 0}, Case{1.0f, Salvos, Salvos}, Case{0.8f, 9, Salvos - 1}}) {
        SCOPED_TRACE(c.chance);
        std::vector<std::vector<int>> runs;
        for (int run = 0; run < 2; ++run) {
            DestroyerRig rig(5);
            ShootBack destroyer(rig);
            destroyer.controller->_hitChance = c.chance;
            destroyer.controller->_damageToPlayer = 10;
            rig.AmmunitionFired();
            std::vector<int> health;
            for (int salvo = 2; salvo <= Salvos + 2; ++salvo) {
                ASSERT_TRUE(rig.Until([&] { return destroyer.SalvosStarted() == salvo; }, 15.0f));
                health.push_back(rig.Vehicle().CurrentHealthPoints());
            }
            runs.push_back(health);
            const int hits = (1000 - health.back()) / 10;
            EXPECT_EQ((1000 - health.back()) % 10, 0);
            EXPECT_GE(hits, c.minHits);
            EXPECT_LE(hits, c.maxHits);
            EXPECT_EQ(rig.Problems(), "");
        }
        EXPECT_EQ(runs[0], runs[1]) << "the same seed, the same hits";
    }
}

// Once the destroyer is destroyed the turrets stop within one physics step;
// a shell already flying still splashes but takes nothing.
TEST(DestroyerShootback, KillingTheDestroyerStopsItWithinOneStep) {
    DestroyerRig rig;
    ShootBack destroyer(rig);
    destroyer.controller->_hitChance = 1.0f;
    rig.AmmunitionFired();
    ASSERT_TRUE(rig.Until([&] { return destroyer.SalvosStarted() == 2; }, 15.0f));
    // A shell of the second salvo in flight.
    ASSERT_TRUE(rig.Until(
        [&] {
            for (Units::ShipProjectileView* shell : destroyer.artillery->Projectiles()) {
                if (shell->IsActive()) {
                    return true;
                }
            }
            return false;
        },
        3.0f));
    const int health = rig.Vehicle().CurrentHealthPoints();
    rig.Kill(destroyer.unit);
    rig.Step(1);
    EXPECT_TRUE(destroyer.controller->IsStopped());
    EXPECT_FALSE(destroyer.controller->IsFiring());
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), 0);
    rig.Seconds(10.0f);
    EXPECT_EQ(rig.Vehicle().CurrentHealthPoints(), health);
    for (Units::ShipProjectileView* shell : destroyer.artillery->Projectiles()) {
        EXPECT_FALSE(shell->IsActive()) << "it splashed";
    }
    // Nothing brings it back.
    rig.Pause(true);
    rig.Pause(false);
    rig.Bus().Fire(LevelResumeSignal{});
    rig.Seconds(8.0f);
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), 0);
    EXPECT_EQ(rig.Vehicle().CurrentHealthPoints(), health);
    EXPECT_EQ(rig.Problems(), "");
}

// Turned friendly it fires at once at the nearest enemy ship, moves on to
// the next when that one dies, and stops choosing targets when none is
// left; the player is never hit.
TEST(DestroyerShootback, AFriendlyDestroyerRetargetsAsItsTargetsDie) {
    DestroyerRig rig;
    ShootBack destroyer(rig, engine::Vector3(10.0f, 0.0f, 130.0f));
    Units::CoreGameUnit* near = rig.Spawn(UnitType::Tanker, engine::Vector3(-60.0f, 0.0f, 200.0f), 90.0f);
    Units::CoreGameUnit* far = rig.Spawn(UnitType::Tanker, engine::Vector3(120.0f, 0.0f, 260.0f), 90.0f);
    destroyer.controller->_hitChance = 1.0f;
    destroyer.controller->_damageToPlayer = 1000;

    destroyer.unit->SetUnitBehaviour(Units::UnitBehaviour::Friendly);
    EXPECT_TRUE(destroyer.controller->IsFiring()) << "at once, before any shot";
    EXPECT_EQ(destroyer.controller->TargetTransform(), near->transform());
    EXPECT_EQ(destroyer.artillery->Target(), near->transform());

    auto* nearShip = near->GetComponent<Units::Ship>();
    auto* farShip = far->GetComponent<Units::Ship>();
    ASSERT_TRUE(rig.Until([&] { return !nearShip->IsAlive(); }, 30.0f));
    EXPECT_TRUE(farShip->IsAlive());
    EXPECT_EQ(destroyer.controller->TargetTransform(), far->transform());
    ASSERT_TRUE(rig.Until([&] { return !farShip->IsAlive(); }, 30.0f));
    EXPECT_EQ(destroyer.controller->TargetTransform(), nullptr);
    rig.Seconds(10.0f);
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), 0);
    EXPECT_FALSE(destroyer.artillery->IsLookAtActive());
    EXPECT_EQ(rig.Vehicle().CurrentHealthPoints(), 1000);
    EXPECT_FALSE(destroyer.controller->IsStopped());
    EXPECT_EQ(rig.Problems(), "");
}

// A pause during the delay cancels it for good: the fire had not started,
// so the resume starts nothing, and the destroyer keeps quiet until its
// side changes.
TEST(DestroyerShootback, APauseDuringTheDelaySilencesItUntilItsSideChanges) {
    DestroyerRig rig;
    ShootBack destroyer(rig);
    Units::CoreGameUnit* tanker = rig.Spawn(UnitType::Tanker, engine::Vector3(-60.0f, 0.0f, 200.0f), 90.0f);
    rig.AmmunitionFired();
    rig.Seconds(2.0f);
    rig.Pause(true);
    rig.Seconds(1.0f);
    rig.Pause(false);
    rig.AmmunitionFired();
    rig.Seconds(30.0f);
    EXPECT_FALSE(destroyer.controller->IsFiring());
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), 0);
    EXPECT_TRUE(destroyer.artillery->Projectiles().empty()) << "never fired";
    EXPECT_EQ(rig.Vehicle().CurrentHealthPoints(), 1000);

    destroyer.unit->SetUnitBehaviour(Units::UnitBehaviour::Friendly);
    EXPECT_TRUE(destroyer.controller->IsFiring());
    EXPECT_EQ(destroyer.controller->TargetTransform(), tanker->transform());
    EXPECT_EQ(rig.Problems(), "");
}

// The level's end stops the fire and a continue starts it again.
TEST(DestroyerShootback, TheLevelsEndStopsItAndAContinueResumes) {
    DestroyerRig rig;
    ShootBack destroyer(rig);
    rig.AmmunitionFired();
    ASSERT_TRUE(rig.Until([&] { return destroyer.controller->IsFiring(); }, 6.0f));
    rig.Bus().Fire(Core::LevelEndedSignal{});
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), 0);
    EXPECT_TRUE(destroyer.controller->IsFiring()) << "the fire is only held";
    rig.Seconds(5.0f);
    for (engine::LookAtConstraint* turret : destroyer.artillery->GunObjects()) {
        EXPECT_FALSE(turret->constraintActive()) << "turned back to rest";
    }
    rig.Bus().Fire(LevelResumeSignal{});
    EXPECT_EQ(destroyer.artillery->QueuedSalvos(), DestroyerShootbackController::SalvoCount + 1);
    ASSERT_TRUE(rig.Until([&] { return destroyer.artillery->IsLookAtActive(); }, 3.0f));
    EXPECT_EQ(rig.Problems(), "");
}

} // namespace
} // namespace Game::Weapons::DestroyerShootbackController_test
