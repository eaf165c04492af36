/*
 * Flies rounds through a small simulated mission and checks their life from spawn to despawn:
 * launch velocity, lifetime, damage requests, pauses, feedback and deflection. The fixture
 * registers the blueprints, starts the mission and subscribes to its signals, which fill vectors
 * that the tests read after stepping the engine. The tests for Bullet and Shell also seed the
 * shared random generator, after searching for a seed whose draws give the wanted outcome. Tests
 * that loop over cases clear the recorded vectors they read and remove their targets, since the
 * mission lives on between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FeedbackJournal.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/kinds/PhysicsObject.h"
#include "game/battle/units/types/IPhysicsObject.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/projectiles/Bullet.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/Shell.h"
#include "game/battle/weapons/stats/EffectData.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/battle/weapons/types/StatNames.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::Projectile_test {
namespace {

using Testing::MakeTestUnit;
using Testing::TestGameUnit;

// At this step and muzzle speed a round covers 2 units a step, so a hull at z = 10 is reached
// within five steps.
constexpr float kStep = 0.02f;
constexpr float kMuzzleVelocity = 100.0f;

// A vehicle that carries guns at a fixed velocity.
class TestCarrier : public engine::MonoBehaviour, public Units::IPhysicsObject {
public:
    engine::Vector3 velocity{0.0f};
    engine::Vector3 Velocity() const override { return velocity; }
    engine::Vector3 AngularVelocity() const override { return engine::Vector3(0.0f); }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
};

// A contact projectile that does nothing after its damage: only the base's
// once-per-launch rule keeps it from damaging twice.
class PlainContactRound final : public OnContactProjectile {
protected:
    void OnLaunched() override {}
    void OnCollision(const engine::Collision&) override {}
    void OnTriggered(engine::Collider*) override {}
    void PostDeSpawn() override {}
};

// The projectile mission over five round blueprints: bullets that always,
// never or by the shipped chance glance off, and a shell by the shipped
// chance. Every damage request, despawn and contact signal is recorded.
class Projectiles : public ::testing::Test {
protected:
    Projectiles() {
        // The last argument is the deflection chance. The 0.125 of "Bullet" and "Shell" must match
        // the chance handed to SeedFor below, or the seeds found there would predict the wrong
        // outcome.
        world.AddRound<Bullet>("AlwaysDeflects", kMuzzleVelocity, 40, 1.0f);
        world.AddRound<Bullet>("NeverDeflects", kMuzzleVelocity, 40, 0.0f);
        world.AddRound<Bullet>("Bullet", kMuzzleVelocity, 40, 0.125f);
        world.AddRound<Shell>("Shell", kMuzzleVelocity, 40, 0.125f);
        world.AddRound<PlainContactRound>("Plain", kMuzzleVelocity, 40, 0.0f);
        world.Start();
        mission = world.mission.get();
        bus = &world.Bus();
        subscriptions.Add(bus->Subscribe<IDamageRegistrationRequestSignal>(
            [this](const IDamageRegistrationRequestSignal& s) {
                // Damage travels as a negative amount; the sign is turned so that tests compare
                // with plain damage numbers.
                requests.push_back(-s.OperationInfo()->OperationData()->Amount());
                auto* data = dynamic_cast<ProjectileDamageData*>(s.OperationInfo()->OperationData());
                // A request without projectile data still adds an entry, (-1, -1, -1), which keeps
                // impacts and requests the same length.
                impacts.push_back(data != nullptr ? data->ImpactPosition : engine::Vector3(-1.0f));
            }));
        subscriptions.Add(bus->Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& s) { despawned.push_back(s.BlueprintObject()); }));
        subscriptions.Add(bus->Subscribe<IProjectileCollisionSignal>([this](const IProjectileCollisionSignal& s) {
            // What the round's own handling reads next.
            velocityAtHit.push_back(s.Projectile()->Rigidbody()->velocity());
        }));
        subscriptions.Add(bus->Subscribe<IProjectileTriggerSignal>(
            [this](const IProjectileTriggerSignal& s) {
                // The collider and the round's position are stored by the same handler, so equal
                // indices in the two vectors belong to one trigger.
                triggers.push_back(s.OtherCollider());
                positionAtTrigger.push_back(s.Projectile()->Transform()->position());
            }));
    }

    ProjectileBlueprint& Blueprint(const std::string& identifier) { return world.Blueprint(identifier); }
    ProjectileBase* Spawn(const std::string& identifier, engine::Vector3 position,
                          engine::Vector3 forward = {0.0f, 0.0f, 1.0f}, engine::Transform* parent = nullptr) {
        ProjectileBase* round = world.Spawn(identifier, position, forward, parent);
        EXPECT_NE(round, nullptr);
        return round;
    }
    // Launches without ticking the engine, so a test can read the launch velocity or pause the
    // round before its first step.
    ProjectileBase* Fire(const std::string& identifier, engine::Vector3 position,
                         engine::Vector3 forward = {0.0f, 0.0f, 1.0f}) {
        ProjectileBase* round = Spawn(identifier, position, forward);
        round->Launch();
        return round;
    }
    // A unit whose box hull stands across the round's path at `z`.
    TestGameUnit* Target(const char* name, float z, engine::Vector3 size = {10.0f, 10.0f, 1.0f}) {
        // Units start with 1000 health, far above the 40 a round deals, so the loss can be read
        // off exactly. With the default size the hull is 1 deep, and its near face lies 0.5 before
        // `z`.
        TestGameUnit* unit = MakeTestUnit(name, 1000);
        unit->transform()->SetPosition({0.0f, 0.0f, z});
        unit->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(size);
        return unit;
    }
    bool Despawned(const ProjectileBase* round) const {
        // Rounds are matched by address, converted to the interface pointer that the signal
        // recorded. A pooled round may come back at the same address, so loops that fire again
        // clear the list first.
        return std::count(despawned.begin(), despawned.end(), static_cast<const IBlueprintObject*>(round)) > 0;
    }
    void Pause(bool paused) { bus->AbstractFire(LevelPauseStateChangeRequestSignal(this, paused, false)); }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // mission world and outlives it.
    engine::Engine engine;
    Testing::ProjectileMission world;
    // Both pointers are borrowed from the world, which owns what they point to.
    kit::DiContainer* mission = nullptr;
    kit::SignalBus* bus = nullptr;
    kit::CompositeDisposable subscriptions;
    std::vector<int> requests;
    std::vector<engine::Vector3> impacts;
    std::vector<const IBlueprintObject*> despawned;
    std::vector<engine::Vector3> velocityAtHit;
    std::vector<engine::Collider*> triggers;
    std::vector<engine::Vector3> positionAtTrigger;
};

TEST_F(Projectiles, WaitInertUntilLaunchedThenLeaveAtMuzzleVelocityPlusTheCarriers) {
    auto* carrier = engine::GameObject::Create("Boat")->AddComponent<TestCarrier>();
    carrier->velocity = {0.0f, 0.0f, 5.0f};
    // The parent is the only link between this round and the boat, so the launch below has to come
    // before the round is detached. The second round has no parent and serves as the comparison.
    ProjectileBase* carried = Spawn("NeverDeflects", {0, 0, 0}, {0, 0, 1}, carrier->transform());
    ProjectileBase* alone = Spawn("NeverDeflects", {5, 0, 0});
    for (ProjectileBase* round : {carried, alone}) {
        EXPECT_TRUE(round->Rigidbody()->isKinematic());
        EXPECT_FALSE(round->Rigidbody()->detectCollisions());
    }
    carried->Launch();
    carried->transform()->SetParent(nullptr); // as the Ammo does right after
    alone->Launch();
    engine.Tick(kStep);
    // 100 of muzzle velocity plus 5 from the boat gives 105, and one step of 0.02 s moves the
    // round 2.1 units. The lone round keeps the bare 100.
    EXPECT_NEAR(carried->Rigidbody()->velocity().z, 105.0f, 1e-3f);
    EXPECT_NEAR(alone->Rigidbody()->velocity().z, 100.0f, 1e-3f);
    EXPECT_NEAR(carried->transform()->position().z, 105.0f * kStep, 1e-3f);
    EXPECT_FALSE(carried->Rigidbody()->isKinematic());
    EXPECT_TRUE(carried->Rigidbody()->detectCollisions());
    EXPECT_EQ(carried->Rigidbody()->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
}

// A carrier with no body: its motion is measured frame by frame, and the
// round leaves with it added.
TEST_F(Projectiles, AShotFromAMovingCarrierWithoutABodyCarriesItsMeasuredMotion) {
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    auto* measured = boat->AddComponent<Units::PhysicsObject>();
    ProjectileBase* round = Spawn("NeverDeflects", {0, 0, 0}, {0, 0, 1}, boat->transform());
    for (int i = 1; i <= 3; ++i) {
        // The boat is moved by hand 0.1 units a step; over 0.02 s that measures as a velocity of
        // 5. Several frames are needed because one position alone gives no motion.
        boat->transform()->SetPosition(engine::Vector3(0.1f * static_cast<float>(i), 0.0f, 0.0f));
        engine.Tick(kStep);
    }
    ASSERT_NEAR(measured->Velocity().x, 5.0f, 1e-3f);
    round->Launch();
    EXPECT_NEAR(round->Rigidbody()->velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(round->Rigidbody()->velocity().z, kMuzzleVelocity, 1e-3f);
}

TEST_F(Projectiles, TheLifetimeEndsTheFlightIntoThePool) {
    ProjectileBase* round = Fire("NeverDeflects", {0, 0, 0});
    // The two runs bracket the end of the lifetime: 95 steps (1.9 s) leave the round flying, and
    // 10 more (2.1 s in total) must have ended it.
    engine.Run(static_cast<int>(1.9f / kStep), kStep);
    EXPECT_FALSE(Despawned(round));
    engine.Run(static_cast<int>(0.2f / kStep), kStep);
    EXPECT_TRUE(Despawned(round));
    // A round that waits for reuse must neither collide nor keep its old speed, or the next launch
    // would start from leftover state.
    EXPECT_FALSE(round->Rigidbody()->detectCollisions());
    EXPECT_EQ(round->Rigidbody()->velocity(), engine::Vector3(0.0f));
}

TEST_F(Projectiles, OneRequestPerLaunchWithTheDamageRoundedHalfToEven) {
    struct Case {
        float bonus;
        int damage;
    };
    // The blueprint deals 40; effects of the player's make the stat.
    const Case cases[] = {{-29.5f, 10}, {-28.5f, 12}, {-27.5f, 12}, {-26.5f, 14}, {0.0f, 40}};
    auto& stats = mission->Resolve<StatHandler>();
    const std::string damage = StatNames::Of(ProjectileStatType::Damage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        // The effect is applied before the round is fired, under the owner name "Player", so that
        // it is part of the stat when the damage is worked out.
        stats.ApplyContainerBasedEffect(OwnerRef::Named("Player"), Blueprint("NeverDeflects"), damage,
                                        EffectData("Bonus", EffectData::EffectType::Flat, c.bonus));
        TestGameUnit* unit = Target("Ship", 10.0f);
        requests.clear();
        impacts.clear();
        despawned.clear();
        ProjectileBase* round = Fire("NeverDeflects", {0, 0, 0});
        engine.Run(10, kStep);
        EXPECT_EQ(requests, std::vector<int>{c.damage});
        ASSERT_EQ(impacts.size(), 1u);
        // The hull's centre is at 10 and it is 1 deep, which puts the near face at 9.5.
        EXPECT_NEAR(impacts[0].z, 9.5f, 0.15f) << "at the near face of the hull";
        EXPECT_EQ(unit->health.currentHealth, 1000 - c.damage);
        EXPECT_TRUE(Despawned(round));
        // Destroyed at once, because a hull left standing at z = 10 would also be in the way of
        // the next case's round.
        engine::Object::DestroyImmediate(unit->gameObject());
        // Removed with the same owner, blueprint, stat and effect name it was applied with, so
        // that the next case starts from 40 again.
        stats.RemoveEffect(OwnerRef::Named("Player"), Blueprint("NeverDeflects"), damage, "Bonus");
    }
}

TEST_F(Projectiles, TwoTargetsInOneStepGetOneRequest) {
    // Two hulls side by side across the path, both reached at the same
    // moment of one step.
    TestGameUnit* first = Target("First", 1.0f, {0.2f, 1.0f, 0.1f});
    // The hulls are 0.2 wide and centred at x = 0.15 and -0.15, so they leave a gap from -0.05 to
    // 0.05 around the path. Both near faces lie at z = 0.95, which makes neither the earlier hit.
    first->transform()->SetPosition({0.15f, 0.0f, 1.0f});
    TestGameUnit* second = Target("Second", 1.0f, {0.2f, 1.0f, 0.1f});
    second->transform()->SetPosition({-0.15f, 0.0f, 1.0f});
    Fire("Plain", {0, 0, 0});
    engine.Run(5, kStep);
    EXPECT_EQ(velocityAtHit.size(), 1u);
    EXPECT_EQ(requests.size(), 1u);
    // The two healths are summed because either hull may be the one that is hit: 2000 - 40 = 1960
    // holds in both cases.
    EXPECT_EQ(first->health.currentHealth + second->health.currentHealth, 2000 - 40);
}

TEST_F(Projectiles, ContactsWithoutAReceiverSendNothingAndEndTheRound) {
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->transform()->SetPosition({0, 0, 10});
    // The rock has a collider but no unit, so there is something to hit and nobody to take the
    // damage.
    rock->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
    ProjectileBase* round = Fire("NeverDeflects", {0, 0, 0});
    engine.Run(10, kStep);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(velocityAtHit.size(), 1u) << "the collision signal still goes out";
    EXPECT_TRUE(Despawned(round));
}

TEST_F(Projectiles, APauseAtLaunchFreezesTheRoundUntilResumed) {
    // The pause is requested before the launch, so the round has to hold back a velocity it has
    // not yet flown with.
    Pause(true);
    ProjectileBase* round = Fire("NeverDeflects", {0, 0, 0});
    engine.Run(10, kStep);
    EXPECT_TRUE(round->Rigidbody()->isKinematic());
    EXPECT_FALSE(round->Rigidbody()->detectCollisions());
    EXPECT_NEAR(round->transform()->position().z, 0.0f, 1e-5f);
    Pause(false);
    // Checked before the next tick: resuming restores the velocity itself, and the tick after it
    // moves the round by 100 * 0.02 = 2 units.
    EXPECT_NEAR(round->Rigidbody()->velocity().z, kMuzzleVelocity, 1e-3f);
    engine.Tick(kStep);
    EXPECT_NEAR(round->transform()->position().z, kMuzzleVelocity * kStep, 1e-3f);
    EXPECT_TRUE(round->Rigidbody()->detectCollisions());

    // Paused in flight, the kept velocity is the one it had then; the
    // lifetime runs on meanwhile.
    Pause(true);
    // The round has flown for a single step so far. These 100 steps (2 s) pass without a resume,
    // so the despawn shows that paused time counts towards the lifetime.
    engine.Run(static_cast<int>(2.0f / kStep), kStep);
    EXPECT_TRUE(Despawned(round));
}

TEST_F(Projectiles, AVolleyInOneFramePlaysOneLaunchFeedback) {
    auto& journal = engine.Service<engine::FeedbackJournal>();
    engine.Tick(kStep);
    // Read after the tick and before the volley: the ten shots fall between two ticks and share
    // this frame number, under which the journal counts their feedback.
    const int64_t frame = engine.GetTime().frameCount;
    for (int i = 0; i < 10; ++i) {
        Fire("NeverDeflects", {static_cast<float>(i), 0, 0});
    }
    EXPECT_EQ(journal.PlaysInFrame(frame), 1u);
    engine.Tick(kStep);
    Fire("NeverDeflects", {20, 0, 0});
    Fire("NeverDeflects", {21, 0, 0});
    EXPECT_EQ(journal.PlaysInFrame(frame + 1), 1u) << "the mark clears with the frame";
}

// The same cases for both round classes.
class Rounds : public Projectiles, public ::testing::WithParamInterface<const char*> {
protected:
    // A seed whose first draw decides the deflection as asked and whose
    // second makes a deflection factor on the asked side of √0.1.
    static int SeedFor(bool deflects, bool fastEnough, float chance) {
        // The search starts at 1 so that 0 can mean "no seed found", which callers assert against.
        for (int seed = 1; seed < 10000; ++seed) {
            // A separate generator with the same seed foretells the draws without using up those
            // of the shared one. The order, first Value and then Range, has to mirror the round's
            // own draws.
            kit::EngineRandom twin(seed);
            const bool drawnDeflects = twin.Value() <= chance;
            const float factor = twin.Range(Bullet::MinDeflectionFactor, Bullet::MaxDeflectionFactor);
            // The factor is compared squared: 0.3 gives 0.09 and is too slow, 0.4 gives 0.16 and
            // is fast enough. When no deflection is wanted the factor does not matter, and
            // `fastEnough` is ignored.
            if (drawnDeflects == deflects && (!deflects || (factor * factor >= 0.1f) == fastEnough)) {
                return seed;
            }
        }
        return 0;
    }
    static float FactorOf(int seed) {
        kit::EngineRandom twin(seed);
        // This draw is thrown away: it stands for the deflection decision, and the factor is the
        // second number of the sequence.
        twin.Value();
        return twin.Range(Bullet::MinDeflectionFactor, Bullet::MaxDeflectionFactor);
    }
};

TEST_P(Rounds, AHitShowsItselfAndGlancesOffByChance) {
    struct Case {
        const char* name;
        bool deflects;
    };
    for (const Case c : {Case{"glances off", true}, Case{"stops", false}}) {
        SCOPED_TRACE(c.name);
        const int seed = SeedFor(c.deflects, true, 0.125f);
        ASSERT_NE(seed, 0);
        // Seeded just before the shot. Another draw from the shared generator between here and the
        // hit would shift the sequence and spoil the prediction.
        kit::EngineRandom::Shared().InitState(seed);
        // A glancing shot at 45 degrees: the hull leaves it its speed along
        // the face.
        TestGameUnit* unit = Target("Ship", 10.0f, {100.0f, 10.0f, 1.0f});
        velocityAtHit.clear();
        requests.clear();
        despawned.clear();
        // On this diagonal x grows as fast as z, so the round meets the near face at about x =
        // 9.5. The hull is therefore 100 wide; the default width of 10 ends at x = 5 and would be
        // missed.
        ProjectileBase* round = Fire(GetParam(), {0, 0, 0}, {1, 0, 1});
        engine.Run(20, kStep);
        ASSERT_EQ(velocityAtHit.size(), 1u);
        EXPECT_EQ(requests.size(), 1u);
        // The cast has to succeed for both parameters, so the shell must be a kind of Bullet too.
        auto* bullet = dynamic_cast<Bullet*>(round);
        ASSERT_NE(bullet, nullptr);
        engine::ParticleSystem* hit = bullet->_enemyHitParticle.Get();
        EXPECT_TRUE(hit->isPlaying());
        EXPECT_EQ(hit->transform()->parent(), nullptr) << "left where the hit was";
        // The factor applies to the speed left at the moment of the hit, which the collision
        // signal recorded, and not to the muzzle velocity.
        const float expected = glm::length(velocityAtHit[0]) * FactorOf(seed);
        // The seed bounds the factor alone, while a glancing hit has already cost speed, so the
        // outcome is worked out again here. With 70.7 left along the face, a factor of 0.5 gives
        // 35.4, or 0.125 of the squared muzzle velocity, and the round flies on; 0.4 gives 28.3,
        // or 0.08, and it ends.
        if (c.deflects && expected * expected / (kMuzzleVelocity * kMuzzleVelocity) >= 0.1f) {
            EXPECT_FALSE(Despawned(round));
            EXPECT_NEAR(glm::length(round->Rigidbody()->velocity()), expected, 1e-2f);
            EXPECT_FALSE(round->Rigidbody()->detectCollisions()) << "flies on without hitting";
        } else {
            EXPECT_TRUE(Despawned(round));
        }
        engine::Object::DestroyImmediate(unit->gameObject());
    }
}

TEST_P(Rounds, TheWaterSinksMirrorsOrStopsTheRound) {
    Core::TriggerSurfaces::AddOcean(0.0f, 1000.0f, 50.0f);
    struct Case {
        const char* name;
        bool deflects;
        bool fastEnough;
    };
    // The last flag has no effect on "sinks", since without a deflection no factor is used.
    const Case cases[] = {{"sinks", false, true}, {"skips", true, true}, {"skips too slowly", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int seed = SeedFor(c.deflects, c.fastEnough, 0.125f);
        ASSERT_NE(seed, 0);
        kit::EngineRandom::Shared().InitState(seed);
        triggers.clear();
        positionAtTrigger.clear();
        despawned.clear();
        // Down into the water at 45 degrees from 1 above it.
        ProjectileBase* round = Fire(GetParam(), {0, 1, 0}, {0, -1, 1});
        // Taken before the first tick, while it is still the velocity at launch that the mirrored
        // one is compared with.
        const engine::Vector3 launch = round->Rigidbody()->velocity();
        engine.Run(3, kStep);
        ASSERT_EQ(triggers.size(), 1u);
        auto* bullet = dynamic_cast<Bullet*>(round);
        EXPECT_TRUE(bullet->_waterHitParticle.Get()->isPlaying());
        ASSERT_EQ(positionAtTrigger.size(), 1u);
        // The effect is placed relative to the lower of the round's height and the surface at 0: a
        // round already below the water takes it down with it, while one still above does not lift
        // it.
        EXPECT_NEAR(bullet->_waterHitParticle.Get()->transform()->position().y,
                    std::min(positionAtTrigger[0].y, 0.0f) + Bullet::WaterHitRaise, 1e-3f);
        if (!c.deflects) {
            EXPECT_FALSE(Despawned(round));
            EXPECT_LT(round->transform()->position().y, 0.0f) << "flies on under water";
            // Together with the 3 steps before, 22 more make 25 (0.5 s) with the round still
            // alive; the 5 after that reach 0.6 s, by when it must be gone. The division 0.45 /
            // 0.02 = 22.5 is cut to 22.
            engine.Run(static_cast<int>(0.45f / kStep), kStep);
            EXPECT_FALSE(Despawned(round));
            engine.Run(static_cast<int>(0.1f / kStep), kStep);
            EXPECT_TRUE(Despawned(round));
        } else if (c.fastEnough) {
            EXPECT_FALSE(Despawned(round));
            // Only the vertical part changes sign: a launch of (0, -70.7, 70.7) becomes (0, 70.7,
            // 70.7), and the drawn factor then scales the whole vector.
            const engine::Vector3 mirrored{launch.x, -launch.y, launch.z};
            const engine::Vector3 expected = mirrored * FactorOf(seed);
            const engine::Vector3 velocity = round->Rigidbody()->velocity();
            EXPECT_NEAR(velocity.y, expected.y, 1e-3f);
            EXPECT_NEAR(velocity.z, expected.z, 1e-3f);
        } else {
            // A deflection that leaves less than a tenth of the squared speed ends the round
            // instead of letting it skip.
            EXPECT_TRUE(Despawned(round));
        }
    }
}

// The parameters are blueprint identifiers from the fixture's constructor. A further one needs its
// AddRound there with a chance of 0.125 and a class derived from Bullet.
INSTANTIATE_TEST_SUITE_P(BulletAndShell, Rounds, ::testing::Values("Bullet", "Shell"));

} // namespace
} // namespace Game::Weapons::Projectile_test
