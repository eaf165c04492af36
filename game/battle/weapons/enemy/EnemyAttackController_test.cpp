/*
 * Checks EnemyAttackController by stepping a simulated battle frame by frame and counting the
 * shots, trigger states, markers and errors that come out of it. An EnemyAttackRig supplies the
 * mission, and a test adds an attack to a unit, reveals the player, steps a set number of frames
 * and compares. A frame is 0.02 s, so 50 steps make one second, and the frame counts below are the
 * configured times converted at that rate. Table-driven tests share one rig between cases, so they
 * destroy the attack and step again before the next case starts.
 */
#include "game/battle/weapons/enemy/EnemyAttackController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/enemy/testing/EnemyAttackRig.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/Target.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"

namespace Game::Weapons::EnemyAttackController_test {
namespace {

using Testing::EnemyAttackRig;

// An attack whose condition the test holds in its hand.
class SwitchableAttack : public EnemyAttackController {
public:
    // Flipping this between steps is enough, because CanFire reads it afresh at each call; a
    // running hold reacts within one step.
    bool allowed = true;

protected:
    bool CanFire() override { return allowed; }
};

// A mission with the player's vehicle 500 units to the side of an enemy unit
// at the origin, out of its shots' way.
class EnemyAttacks : public ::testing::Test {
protected:
    // The player is not revealed here. Attacks stay silent until a test calls Reveal, so a test
    // decides whether that comes before or after its controller is added.
    EnemyAttacks() {
        rig.Start();
        vehicle = rig.MakeVehicle({500.0f, 0.0f, 0.0f});
        unit = rig.MakeUnit();
    }

    size_t Shots() const { return rig.shots.size(); }
    // Returns null for an unmarked projectile, which the tests use as the sign that no marker was
    // added or that it has been taken off.
    static Core::UI::Target* MarkerOf(IProjectile* projectile) {
        return projectile->SceneObject()->GetComponent<Core::UI::Target>();
    }
    // Steps until the attack's gun has its trigger held (at most `frames`).
    bool StepUntilPulled(EnemyAttackController& attack, int frames) {
        // The step comes before the check, so on success the current frame is the one in which the
        // trigger was first seen held, and callers can count durations from it. The attack must
        // have a gun, since Gun() is dereferenced without a check.
        for (int i = 0; i < frames; ++i) {
            rig.Step();
            if (attack.Gun()->IsTriggerPulled()) {
                return true;
            }
        }
        return false;
    }

    EnemyAttackRig rig;
    Player::PlayerVehicle* vehicle = nullptr;
    Testing::TestGameUnit* unit = nullptr;
};

TEST_F(EnemyAttacks, AMissingSalvoIsOneSqueezeAnEmptyOneFiresNothing) {
    struct Case {
        const char* name;
        bool withSalvo;
        std::vector<AttackConfiguration::FireSalvo> salvo;
        size_t shots;
    };
    // With a 1 s interval, attacks fall at about 1 s and 2 s of the 2.6 s watched. One squeeze
    // each gives 2 shots and two singles each give 4, the second pair ending near 2.2 s. The flag
    // tells a salvo that was left out from one that is present but empty, as the vector is empty
    // in both cases.
    const Case cases[] = {
        {"no salvo given: one squeeze an attack", false, {}, 2},
        {"an empty salvo", true, {}, 0},
        {"two single shots, the second 0.2 s later", true, {EnemyAttackRig::Single(), EnemyAttackRig::Single(0.2f)}, 4},
    };
    rig.Reveal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.shots.clear();
        auto* attack = rig.AddAttack<EnemyAttackController>(unit, "FastShell",
                                                            EnemyAttackRig::Every(1.0f, c.salvo, c.withSalvo));
        ASSERT_NE(attack->Gun(), nullptr);
        EXPECT_EQ(attack->Gun()->CurrentMagazine().Count(), EnemyAttackController::EndlessMagazine);
        // 49 frames are 0.98 s, just short of the interval; the 81 that follow bring the total to
        // 130 frames, or 2.6 s.
        rig.Step(49);
        EXPECT_EQ(Shots(), 0u) << "the first interval has not run out";
        rig.Step(81);
        EXPECT_EQ(Shots(), c.shots) << "two attacks in 2.6 s";
        engine::Object::Destroy(attack);
        rig.Step();
    }
}

TEST_F(EnemyAttacks, AHoldKeepsTheTriggerOnlyWhileTheConditionHoldsForItsDuration) {
    rig.Reveal();
    auto* attack = rig.AddAttack<SwitchableAttack>(
        unit, "FastShell", EnemyAttackRig::Every(2.0f, {EnemyAttackRig::Hold(1.0f)}, true));
    // The interval of 2 s takes 100 frames, so a limit of 120 leaves some slack without reaching a
    // second attack.
    ASSERT_TRUE(StepUntilPulled(*attack, 120));
    const int64_t held = rig.FrameCount();
    EXPECT_EQ(Shots(), 1u) << "the pull fires";
    // 12 frames are 0.24 s, room for two more rounds at 0.1 s spacing on top of the one fired by
    // the pull.
    rig.Step(12);
    EXPECT_EQ(Shots(), 3u) << "the automatic gun fires every 0.1 s while held";

    attack->allowed = false;
    rig.Step();
    EXPECT_FALSE(attack->Gun()->IsTriggerPulled()) << "let go once the condition fails";
    // 15 frames are 0.3 s, long enough for three rounds if the trigger were still held.
    rig.Step(15);
    EXPECT_EQ(Shots(), 3u);

    attack->allowed = true;
    rig.Step();
    EXPECT_TRUE(attack->Gun()->IsTriggerPulled()) << "held again";
    EXPECT_EQ(Shots(), 4u);
    // 1 s of frame time after the pull, released for good.
    while (attack->Gun()->IsTriggerPulled() && rig.FrameCount() < held + 100) {
        rig.Step();
    }
    // The time spent let go counts towards the hold: 29 frames have passed when the loop starts,
    // 16 of them with the trigger released, yet the hold still ends about 50 frames after the
    // first pull. The limit of 100 frames in the loop only keeps a stuck trigger from hanging the
    // test.
    EXPECT_NEAR(static_cast<double>(rig.FrameCount() - held), 50.0, 1.0);
    const size_t shots = Shots();
    // 20 more frames reach about 70 after the pull, still before the next attack of a 2 s
    // interval, so a shot here could only come from the finished hold.
    rig.Step(20);
    EXPECT_EQ(Shots(), shots);
}

TEST_F(EnemyAttacks, APauseOrTheLevelsEndLetsGoOfAHold) {
    struct Case {
        const char* name;
        bool levelEnd;
    };
    for (const Case& c : {Case{"a pause: the next element waits for the resume", false},
                          Case{"the level's end: the salvo stops", true}}) {
        SCOPED_TRACE(c.name);
        rig.shots.clear();
        rig.Reveal();
        auto* attack = rig.AddAttack<EnemyAttackController>(
            unit, "FastShell",
            EnemyAttackRig::Every(3.0f, {EnemyAttackRig::Hold(1.0f), EnemyAttackRig::Single(0.0f)}, true));
        ASSERT_TRUE(StepUntilPulled(*attack, 200));
        rig.Step(5);
        // Counted while the hold is still running, 5 frames into its 50, so the checks below
        // compare against the rounds already fired and not against zero.
        const size_t beforeTheCut = Shots();
        if (c.levelEnd) {
            rig.Bus().Fire(Core::LevelEndedSignal());
        } else {
            rig.Pause(true);
        }
        rig.Step();
        EXPECT_FALSE(attack->Gun()->IsTriggerPulled());
        EXPECT_FALSE(attack->IsActive());
        // 200 frames are 4 s, longer than both the rest of the hold and the 3 s interval, so a
        // salvo or an interval that kept running while inactive would show up as a shot.
        rig.Step(200);
        EXPECT_EQ(Shots(), beforeTheCut) << "nothing while it is held";
        if (c.levelEnd) {
            rig.Bus().Fire(LevelResumeSignal());
            rig.Step(2);
            EXPECT_EQ(Shots(), beforeTheCut) << "the cut salvo is over; the next attack counts afresh";
        } else {
            rig.Pause(false);
            // Two frames are enough for the single shot, whose delay is 0. The rest of the hold is
            // not made up after the pause, or its remaining 0.9 s would come first.
            rig.Step(2);
            EXPECT_EQ(Shots(), beforeTheCut + 1) << "the single shot after the hold";
        }
        EXPECT_TRUE(attack->IsActive());
        engine::Object::Destroy(attack);
        rig.Step();
    }
}

TEST(EnemyAttackTiming, TheFirstAttackComesTheFireDelayAfterTheRevealAndOnlyActiveTimeCounts) {
    struct Case {
        const char* name;
        bool revealedFirst;
        bool pauseOneSecond;
        int firstShotFrame;
    };
    // Fire delay 0.5 s, then an interval of 0.2 s.
    const Case cases[] = {
        {"revealed before the attack woke", true, false, 35},
        {"revealed 2 s after it woke", false, false, 100 + 35},
        {"a 1 s pause in the interval", true, true, 35 + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A rig of its own for each case, because a player revealed in one case would already be
        // visible to the next and the hidden start could not be tested.
        EnemyAttackRig own;
        own.Start();
        own.MakeVehicle({0.0f, 0.0f, 100.0f});
        Testing::TestGameUnit* enemy = own.MakeUnit();
        if (c.revealedFirst) {
            own.Reveal();
        }
        AttackConfiguration configuration = EnemyAttackRig::Every(0.2f);
        configuration.fireDelay = 0.5f;
        auto* attack = own.AddAttack<EnemyAttackController>(enemy, "FastShell", configuration);
        const int64_t woke = own.FrameCount();
        if (!c.revealedFirst) {
            own.Step(100);
            EXPECT_FALSE(attack->IsAttacking());
            EXPECT_TRUE(own.shots.empty()) << "the hidden player is not attacked";
            own.Reveal();
        }
        if (c.pauseOneSecond) {
            // 30 frames use up the 25 of the fire delay and 5 of the interval's 10, so the pause
            // lands inside the interval. After 50 paused frames the other 5 remain, which puts the
            // shot at 30 + 50 + 5 = 85.
            own.Step(30);
            own.Pause(true);
            own.Step(50);
            own.Pause(false);
        }
        // Stops at the first shot; the limit of 400 frames turns an attack that never fires into a
        // failed assertion instead of an endless loop.
        while (own.shots.empty() && own.FrameCount() < woke + 400) {
            own.Step();
        }
        ASSERT_FALSE(own.shots.empty());
        EXPECT_NEAR(static_cast<double>(own.shots.front().frame - woke), c.firstShotFrame, 2.0);
    }
}

TEST_F(EnemyAttacks, OnlySlowProjectilesAreMarkedForThePlayer) {
    struct Case {
        const char* ammo;
        uint32_t speedOverride;
        bool marked;
    };
    // An override of 0 means none: taken as a speed, it would get the FastShell marked. 400 and
    // 399 sit on either side of the limit, which is exclusive, so exactly 400 goes unmarked.
    const Case cases[] = {{"SlowShell", 0, true}, {"FastShell", 0, false}, {"SlowShell", 400, false},
                          {"FastShell", 399, true}};
    rig.Reveal();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ammo) + " at " + std::to_string(c.speedOverride));
        rig.shots.clear();
        AttackConfiguration configuration = EnemyAttackRig::Every(0.1f);
        configuration.projectileSpeedOverride = c.speedOverride;
        auto* attack = rig.AddAttack<EnemyAttackController>(unit, c.ammo, configuration);
        // 6 frames are 0.12 s, so the 0.1 s interval has run out once and not twice, and the
        // single recorded shot is the one to inspect.
        rig.Step(6);
        ASSERT_EQ(Shots(), 1u);
        IProjectile* projectile = rig.shots[0].projectiles.at(0);
        Core::UI::Target* marker = MarkerOf(projectile);
        if (!c.marked) {
            EXPECT_EQ(marker, nullptr);
        } else {
            ASSERT_NE(marker, nullptr);
            EXPECT_TRUE(marker->NeedBoxIndicator);
            EXPECT_TRUE(marker->NeedDistanceText);
            EXPECT_FALSE(marker->NeedArrowIndicator);
            EXPECT_EQ(marker->TargetColor, engine::Color(1.0f, 0.9215686f, 0.0156863f, 1.0f));
        }
        engine::Object::Destroy(attack);
        rig.Step();
        // The projectile outlives its controller, so it is sent back explicitly; otherwise it
        // would still be in flight during the next case.
        projectile->DeSpawn();
        rig.Step();
    }
}

TEST_F(EnemyAttacks, AMarkerGoesAtTheFirstCollisionOrWhenItsProjectileLeavesPlay) {
    struct Case {
        const char* name;
        const char* ammo;
        bool rock;
        bool controllerGoesFirst;
    };
    // A contact bomb that meets a rock without health flies on, unmarked.
    const Case cases[] = {
        {"a bomb meets a rock", "Bombs", true, false},
        {"a round's life ends", "SlowShell", false, false},
        {"a round's life ends after its controller went", "SlowShell", false, true},
    };
    rig.Reveal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.shots.clear();
        engine::GameObject* rock = nullptr;
        if (c.rock) {
            rock = engine::GameObject::Create("Rock");
            rock->transform()->SetPosition({0.0f, 0.0f, 4.0f});
            rock->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 6.0f, 1.0f});
        }
        auto* attack = rig.AddAttack<EnemyAttackController>(unit, c.ammo, EnemyAttackRig::Every(0.1f));
        rig.Step(6);
        ASSERT_EQ(Shots(), 1u);
        IProjectile* projectile = rig.shots[0].projectiles.at(0);
        ASSERT_NE(MarkerOf(projectile), nullptr);
        // No more shots: the pool would hand this projectile out again.
        rig.Bus().Fire(Core::LevelEndedSignal());
        // The marker's removal must not depend on the controller being alive, so here the
        // controller is gone well before the round's life ends.
        if (c.controllerGoesFirst) {
            engine::Object::Destroy(attack);
            rig.Step();
        }
        if (c.rock) {
            rig.Step(30);
            EXPECT_TRUE(projectile->SceneObject()->activeInHierarchy()) << "still falling";
            EXPECT_EQ(MarkerOf(projectile), nullptr);
        } else {
            // 140 frames are 2.8 s and the 20 after them reach 3.2 s, so the round's life has to
            // end between the two checks.
            rig.Step(140);
            EXPECT_NE(MarkerOf(projectile), nullptr) << "in flight";
            rig.Step(20);
            EXPECT_FALSE(projectile->SceneObject()->activeInHierarchy()) << "back in the pool";
            EXPECT_EQ(MarkerOf(projectile), nullptr);
        }
        if (!c.controllerGoesFirst) {
            engine::Object::Destroy(attack);
        }
        if (rock != nullptr) {
            engine::Object::Destroy(rock);
        }
        rig.Step();
    }
}

TEST_F(EnemyAttacks, TheDamageOverrideIsTheUnitsAloneAndGoesWithItsController) {
    // Two units side by side, each firing at a hull 20 units ahead; only the
    // first overrides the damage.
    Testing::TestGameUnit* other = rig.MakeUnit({40.0f, 0.0f, 0.0f});
    std::vector<Testing::TestGameUnit*> hulls;
    for (const float x : {0.0f, 40.0f}) {
        Testing::TestGameUnit* hull = Testing::MakeTestUnit("Hull", 1000);
        hull->transform()->SetPosition({x, 0.0f, 20.0f});
        hull->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
        hulls.push_back(hull);
    }
    AttackConfiguration overriding = EnemyAttackRig::Every(1.0f);
    overriding.damageOverride = 50;
    auto* first = rig.AddAttack<EnemyAttackController>(unit, "SlowShell", overriding);
    auto* second = rig.AddAttack<EnemyAttackController>(other, "SlowShell", EnemyAttackRig::Every(1.0f));
    rig.Reveal();
    // 70 frames are 1.4 s: one attack at 1 s, 0.4 s for the shell to cover the 20 units, and no
    // second attack before 2 s. Each hull is therefore hit exactly once.
    rig.Step(70);
    EXPECT_EQ(hulls[0]->CurrentHealthPoints(), 1000 - 50);
    EXPECT_EQ(hulls[1]->CurrentHealthPoints(), 1000 - 10) << "its blueprint's damage";

    StatHandler& stats = rig.Resolve<StatHandler>();
    // The reference cast throws if the blueprint at this index is not a projectile, so a reordered
    // rig fails here and not with a misleading value.
    auto& round = dynamic_cast<ProjectileBlueprint&>(*rig.blueprints[5]);
    const OwnerRef owner = OwnerRef::Of(unit->GetComponent<Units::CoreGameUnit>());
    EXPECT_FLOAT_EQ(stats.GetValueFor(owner, round, ProjectileStatType::Damage), 50.0f);
    engine::Object::Destroy(first);
    engine::Object::Destroy(second);
    rig.Step();
    // Asks with the same owner and blueprint as before, so the drop from 50 to 10 shows the effect
    // itself was lifted from the unit, which is still there.
    EXPECT_FLOAT_EQ(stats.GetValueFor(owner, round, ProjectileStatType::Damage), 10.0f) << "removed with it";
}

TEST_F(EnemyAttacks, ARemovedControllersSalvoNeverTouchesTheGunAgain) {
    rig.Reveal();
    auto* attack = rig.AddAttack<EnemyAttackController>(
        unit, "FastShell",
        EnemyAttackRig::Every(0.2f, {EnemyAttackRig::Hold(0.3f), EnemyAttackRig::Hold(2.0f, 0.5f)}, true));
    ASSERT_TRUE(StepUntilPulled(*attack, 30));
    // Kept now because the controller gives the gun back when it is removed, and the checks below
    // need the instance itself.
    IGun* gun = attack->Gun();
    // The unit is destroyed mid-hold.
    rig.Bus().AbstractFire(UnitDestroyedSignal(unit, OwnerRef::Named("Player"), nullptr));
    rig.Step();
    EXPECT_FALSE(gun->IsTriggerPulled());
    EXPECT_FALSE(gun->SceneObject()->activeSelf()) << "back in the pool";

    // The pooled gun goes to another unit's attack, which holds its fire.
    Testing::TestGameUnit* next = rig.MakeUnit({50.0f, 0.0f, 0.0f});
    AttackConfiguration patient = EnemyAttackRig::Every(0.2f);
    // 100 s is 5000 frames, far beyond the 150 stepped below, so the new owner does not touch the
    // trigger and any change must come from the old salvo.
    patient.fireDelay = 100.0f;
    auto* successor = rig.AddAttack<EnemyAttackController>(next, "FastShell", patient);
    ASSERT_EQ(successor->Gun(), gun) << "the same instance";
    auto* counting = dynamic_cast<Testing::TriggerCountingGun*>(gun);
    ASSERT_NE(counting, nullptr);
    // Compares a running count because sampling the trigger at the end would miss a pull and
    // release in between. Left running, the old salvo would pull again about 0.8 s after its start
    // (0.3 s hold, 0.5 s delay) and let go at about 2.8 s, both inside the 3 s stepped.
    const int changes = counting->triggerChanges;
    const size_t shots = Shots();
    rig.Step(150);
    EXPECT_EQ(counting->triggerChanges, changes) << "not even a release from the old salvo";
    EXPECT_EQ(Shots(), shots);
}

TEST_F(EnemyAttacks, AMissingBlueprintIsOneErrorAndNoAttack) {
    struct Case {
        const char* name;
        const char* gun;
        const char* ammo;
        const char* error;
        bool controllerStays;
    };
    const Case cases[] = {
        {"no gun", "NoSuchGun", "FastShell", "names the gun \"NoSuchGun\", which no blueprint has; it is removed",
         false},
        {"no ammunition", "EnemyGun", "NoSuchShell",
         "names the ammunition \"NoSuchShell\", which no blueprint has; its gun stays empty", true},
    };
    rig.Reveal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::LogCapture log;
        auto* attack =
            rig.AddAttack<EnemyAttackController>(unit, c.ammo, EnemyAttackRig::Every(0.1f), c.gun);
        // Fetched before stepping, since the case without a gun removes the controller; the object
        // stays and is used to see whether the component is still on it.
        engine::GameObject* part = attack->gameObject();
        // 30 frames are 0.6 s, several intervals of 0.1 s, so an error repeated at each attack
        // would push the count above one.
        rig.Step(30);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.error));
        EXPECT_EQ(part->GetComponent<EnemyAttackController>() != nullptr, c.controllerStays);
        EXPECT_TRUE(rig.shots.empty());
        engine::Object::Destroy(part);
        rig.Step();
    }
}

} // namespace
} // namespace Game::Weapons::EnemyAttackController_test
