/*
 * Checks homing at two levels: real torpedoes and stingers flown through a stepped mission, and
 * the guidance alone against hulls standing still. The flight tests share a fixture that launches
 * a projectile, hands it a target and advances the engine in fixed steps, so distances can be
 * worked out from step counts. Launching comes before setting the target, as the straight stretch
 * is counted from the launch point. The aim point tests need no ticking and compare measured
 * middles, lengths and offsets with figures worked out by hand. A last test covers where the
 * precision band's width comes from.
 */
#include "game/battle/weapons/projectiles/HomingGuidance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/projectiles/HomingTorpedo.h"
#include "game/battle/weapons/projectiles/Stinger.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::HomingGuidance_test {
namespace {

// One step at kSpeed covers 30 x 0.02 = 0.6 units; the step counts in the flight tests rest on
// these two values.
constexpr float kStep = 0.02f;
constexpr float kSpeed = 30.0f;

// A target as the homing projectiles see a ship: its colliders listed by an
// IHaveColliders on its object.
class Hull : public engine::MonoBehaviour, public IHaveColliders {
public:
    // The boxes are components of the object; this list only points at them.
    std::vector<engine::Collider*> colliders;
    const std::vector<engine::Collider*>& Colliders() const override { return colliders; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }

    // A box spanning local z from `back` to `front`.
    engine::BoxCollider* AddBox(float back, float front, bool trigger = false) {
        auto* box = gameObject()->AddComponent<engine::BoxCollider>();
        // From -20 to 60 the box is centred at z 20 and is 80 long.
        box->SetCenter({0.0f, 0.0f, (front + back) / 2.0f});
        box->SetSize({8.0f, 6.0f, front - back});
        box->SetIsTrigger(trigger);
        // Triggers are listed as well, so it is left to the guidance to pass over them.
        colliders.push_back(box);
        return box;
    }
};

// The hull has no collider until AddBox is called. A yaw of 90 turns its forward axis from +z to
// +x, which lays its length across a projectile flying along +z.
Hull* MakeHull(engine::Vector3 position, float yaw = 0.0f) {
    engine::GameObject* object = engine::GameObject::Create("Hull");
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(engine::Rotations::AngleAxis(yaw, {0.0f, 1.0f, 0.0f}));
    return object->AddComponent<Hull>();
}

// The heading's turn away from +z about the vertical, in degrees.
float HeadingDegrees(engine::Vector3 velocity) {
    // Zero along +z and positive towards +x; the vertical part of the velocity does not count.
    return std::atan2(velocity.x, velocity.z) * engine::Mathf::Rad2Deg;
}

// The homing torpedo and the stinger at 30 units a second, without gravity,
// in the projectile corner of a mission. Despawns are recorded.
class HomingProjectiles : public ::testing::Test {
protected:
    HomingProjectiles() {
        world.AddRound<HomingTorpedo>("Homing", kSpeed, 40, 0.0f, 60.0f);
        world.AddRound<Stinger>("Stinger", kSpeed, 40, 0.0f, 60.0f);
        world.Start();
        bus = &world.Bus();
        // The object is recorded by address, one entry for each signal, so a second despawn of the
        // same projectile shows up in the count.
        subscriptions.Add(bus->Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& s) { despawned.push_back(s.BlueprintObject()); }));
    }

    // Launched from `position` along +z (torpedoes run below the surface,
    // where nothing levels them).
    ProjectileBase* Fire(const std::string& id, engine::Vector3 position = {0.0f, -1.0f, 0.0f}) {
        ProjectileBase* projectile = world.Spawn(id, position);
        // A gtest ASSERT cannot be used in a function that returns a value, so a failed spawn is
        // reported here and the null is returned for the caller to assert on.
        EXPECT_NE(projectile, nullptr);
        if (projectile != nullptr) {
            projectile->Launch();
            // At the scene root no parent's movement can carry it along, and the measured path is
            // its own.
            projectile->transform()->SetParent(nullptr);
        }
        return projectile;
    }
    // The result of the cast is dereferenced at once, so callers assert that the projectile is not
    // null first.
    static IHomingProjectile& Homing(ProjectileBase* projectile) { return *dynamic_cast<IHomingProjectile*>(projectile); }
    // Anything that is not a torpedo is taken for a stinger, so only these two kinds may be
    // passed.
    static const HomingGuidance& GuidanceOf(ProjectileBase* projectile) {
        if (auto* torpedo = dynamic_cast<HomingTorpedo*>(projectile)) {
            return torpedo->Guidance();
        }
        return dynamic_cast<Stinger*>(projectile)->Guidance();
    }
    int DespawnCount(const ProjectileBase* projectile) const {
        // The cast gives the same base pointer the signal carried; comparing against the address
        // of the derived object would not be the same thing. A projectile reused by the pool keeps
        // its address, so counts run on across launches until the list is cleared.
        return static_cast<int>(
            std::count(despawned.begin(), despawned.end(), static_cast<const IBlueprintObject*>(projectile)));
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            engine.Tick(kStep);
        }
    }

    // Declared first, so it is constructed before the mission and destroyed after it.
    engine::Engine engine;
    Testing::ProjectileMission world;
    kit::SignalBus* bus = nullptr;
    kit::CompositeDisposable subscriptions;
    std::vector<const IBlueprintObject*> despawned;
};

TEST_F(HomingProjectiles, EachFliesItsOwnStraightStretchBeforeItSteers) {
    struct Case {
        const char* id;
        float stretch;
    };
    // The target stands 40 units ahead and 12 to the side: the torpedo runs
    // past it without a turn, the stinger turns long before.
    for (const Case& c : {Case{"Homing", 50.0f}, Case{"Stinger", 10.0f}}) {
        SCOPED_TRACE(c.id);
        engine::GameObject* mark = engine::GameObject::Create("Mark");
        mark->transform()->SetPosition({12.0f, -1.0f, 40.0f});
        ProjectileBase* projectile = Fire(c.id);
        ASSERT_NE(projectile, nullptr);
        Homing(projectile).SetTarget(mark->transform());
        const engine::Vector3 start = projectile->transform()->position();
        // Negative means no turn seen yet; if none comes within the loop, the first expectation
        // below fails.
        float travelledBeforeTheTurn = -1.0f;
        // 120 steps cover 72 units, more than the longer stretch of 50.
        for (int i = 0; i < 120 && travelledBeforeTheTurn < 0.0f; ++i) {
            // Taken before the step, since steering decides by where the projectile stands when
            // the step begins. The stinger is at 9.6 after 16 steps and at 10.2 after 17, so its
            // first turn is recorded at 10.2.
            const float travelled = engine::Vectors::Distance(start, projectile->transform()->position());
            Step();
            if (std::abs(HeadingDegrees(projectile->Rigidbody()->velocity())) > 1e-4f) {
                travelledBeforeTheTurn = travelled;
            }
        }
        EXPECT_GT(travelledBeforeTheTurn, c.stretch) << "straight up to the stretch's end";
        EXPECT_LE(travelledBeforeTheTurn, c.stretch + kSpeed * kStep + 1e-3f) << "and turning in the next step";
        projectile->DeSpawn();
        engine::Object::DestroyImmediate(mark);
    }
}

TEST_F(HomingProjectiles, EachStepTurnsTheShareTheAngleLimitAllowsAndSnapsOnAtSmallAngles) {
    // The stinger's first steering step comes at 10.2 units (17 steps of
    // 0.6); the mark stands 100 units off that point at the case's angle.
    struct Case {
        float offDegrees;
        // The share of the way to the aim direction that TurnFraction should give.
        float fraction;
        // Less than the 1.8 degrees a step allows when the mark is far off, because the blend runs
        // along the chord between the two directions: atan(0.02 / 0.98) = 1.17 at 90 degrees.
        float turnedDegrees;
    };
    const Case cases[] = {
        {90.0f, 0.02f, 1.1691f},  // (0.02, 0, 0.98)
        {45.0f, 0.04f, 1.6393f},  // 90 / 45 x 0.02
        {1.5f, 1.0f, 1.5f},       // 90 / 1.5 x 0.02 = 1.2: onto the aim at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offDegrees);
        EXPECT_NEAR(HomingGuidance::TurnFraction(c.offDegrees, kStep), c.fraction, 1e-6f);
        const float radians = c.offDegrees * engine::Mathf::Deg2Rad;
        engine::GameObject* mark = engine::GameObject::Create("Mark");
        // Placed around the point of the first steering step, not the launch point, so that the
        // angle is exact at the moment it is used.
        mark->transform()->SetPosition({100.0f * std::sin(radians), 0.0f, 10.2f + 100.0f * std::cos(radians)});
        ProjectileBase* projectile = Fire("Stinger", {0.0f, 0.0f, 0.0f});
        ASSERT_NE(projectile, nullptr);
        Homing(projectile).SetTarget(mark->transform());
        // The 17th step begins at 9.6 units, still inside the stretch of 10, and ends at 10.2. The
        // next one is the first to steer.
        Step(17);
        ASSERT_NEAR(projectile->transform()->position().z, 10.2f, 1e-3f);
        ASSERT_FLOAT_EQ(HeadingDegrees(projectile->Rigidbody()->velocity()), 0.0f) << "not yet";
        Step();
        const engine::Vector3 velocity = projectile->Rigidbody()->velocity();
        EXPECT_NEAR(HeadingDegrees(velocity), c.turnedDegrees, 2e-3f);
        EXPECT_NEAR(engine::Vectors::Magnitude(velocity), kSpeed, 1e-3f);
        EXPECT_NEAR(engine::Vectors::Angle(projectile->transform()->forward(), velocity), 0.0f, 0.05f)
            << "the body looks where it flies";
        projectile->DeSpawn();
        engine::Object::DestroyImmediate(mark);
    }
    // An angle of zero is answered before the division by it.
    EXPECT_FLOAT_EQ(HomingGuidance::TurnFraction(0.0f, kStep), 1.0f);
}

TEST_F(HomingProjectiles, SteeringNeverChangesTheSpeed) {
    for (const char* id : {"Homing", "Stinger"}) {
        SCOPED_TRACE(id);
        // The hull covers 200 x 0.2 = 40 units, from x -150 to -110, so the direction to the aim
        // point keeps changing while the projectile steers.
        Hull* hull = MakeHull({-150.0f, -1.0f, 120.0f}, 90.0f);
        hull->AddBox(-40.0f, 40.0f);
        ProjectileBase* projectile = Fire(id);
        ASSERT_NE(projectile, nullptr);
        Homing(projectile).SetTarget(hull->transform());
        float largestTurn = 0.0f;
        // The torpedo uses 84 of these steps on its straight stretch (84 x 0.6 = 50.4), which
        // leaves 116 with steering.
        for (int i = 0; i < 200; ++i) {
            const engine::Vector3 before = projectile->Rigidbody()->velocity();
            // The target sails across the projectile's course.
            hull->transform()->SetPosition(hull->transform()->position() + engine::Vector3(0.2f, 0.0f, 0.0f));
            Step();
            const engine::Vector3 after = projectile->Rigidbody()->velocity();
            ASSERT_NEAR(engine::Vectors::Magnitude(after), kSpeed, 1e-3f) << "step " << i;
            largestTurn = std::max(largestTurn, engine::Vectors::Angle(before, after));
        }
        // Without this the speed check would also pass for a projectile that never turned.
        EXPECT_GT(largestTurn, 1.0f) << "it did steer";
        EXPECT_LE(largestTurn, HomingGuidance::AngleLimit * kStep + 1e-3f) << "at most 1.8 degrees a step";
        projectile->DeSpawn();
        engine::Object::DestroyImmediate(hull->gameObject());
    }
}

TEST_F(HomingProjectiles, ATargetDestroyedInFlightLeavesItOnItsLastHeading) {
    for (const char* id : {"Homing", "Stinger"}) {
        SCOPED_TRACE(id);
        engine::GameObject* mark = engine::GameObject::Create("Mark");
        mark->transform()->SetPosition({-60.0f, -1.0f, 100.0f});
        ProjectileBase* projectile = Fire(id);
        ASSERT_NE(projectile, nullptr);
        Homing(projectile).SetTarget(mark->transform());
        // The torpedo's stretch ends after 84 steps, leaving 26 in which it can turn; the stinger
        // has been turning since its 18th.
        Step(110);
        const engine::Vector3 turned = projectile->Rigidbody()->velocity();
        ASSERT_LT(HeadingDegrees(turned), -5.0f) << "steering towards the mark";
        engine::Object::Destroy(mark);
        // One step passes before the heading is recorded, so a last turn in the step of the
        // destruction does not count.
        Step();
        const engine::Vector3 last = projectile->Rigidbody()->velocity();
        Step(30);
        EXPECT_FALSE(GuidanceOf(projectile).HasTarget());
        // Compared exactly: without a target the guidance does not write the velocity at all, and
        // there is no gravity to change it.
        EXPECT_EQ(projectile->Rigidbody()->velocity(), last) << "flying straight on";
        // Losing the target does not despawn the projectile.
        EXPECT_EQ(DespawnCount(projectile), 0);
        projectile->DeSpawn();
    }
}

TEST_F(HomingProjectiles, AFrozenProjectileIsNotTurnedWhileThePauseHoldsIt) {
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    mark->transform()->SetPosition({-60.0f, -1.0f, 40.0f});
    ProjectileBase* projectile = Fire("Stinger");
    ASSERT_NE(projectile, nullptr);
    Homing(projectile).SetTarget(mark->transform());
    // 17 straight steps and 3 with steering, so the pause catches it in the middle of a turn.
    Step(20);
    bus->Fire(LevelPauseStateChangedSignal(true));
    const engine::Quaternion held = projectile->transform()->rotation();
    Step(30);
    // An exact match over 30 steps: a single steering step would have changed the rotation.
    EXPECT_EQ(projectile->transform()->rotation(), held);
    bus->Fire(LevelPauseStateChangedSignal(false));
    Step();
    // The speed is back after the pause, so the freeze did not cost the projectile its velocity.
    EXPECT_NEAR(engine::Vectors::Magnitude(projectile->Rigidbody()->velocity()), kSpeed, 1e-3f);
    EXPECT_LT(HeadingDegrees(projectile->Rigidbody()->velocity()), -1.0f) << "steering again";
    projectile->DeSpawn();
}

TEST_F(HomingProjectiles, BackInThePoolTheyForgetTheirTarget) {
    for (const char* id : {"Homing", "Stinger"}) {
        SCOPED_TRACE(id);
        // The middle lies dead ahead, but the yaw of 90 puts the offset along x, to one side of
        // the course. An aim point kept by mistake would therefore show as a turn.
        Hull* hull = MakeHull({0.0f, -1.0f, 200.0f}, 90.0f);
        hull->AddBox(-60.0f, 60.0f);
        ProjectileBase* projectile = Fire(id);
        ASSERT_NE(projectile, nullptr);
        Homing(projectile).SetTarget(hull->transform());
        // Shows there is something to forget before the despawn is checked.
        ASSERT_NE(GuidanceOf(projectile).Offset(), 0.0f);
        projectile->DeSpawn();
        const HomingGuidance& guidance = GuidanceOf(projectile);
        EXPECT_EQ(guidance.Target(), nullptr);
        EXPECT_EQ(guidance.Offset(), 0.0f);
        EXPECT_EQ(guidance.LocalCenter(), engine::Vector3(0.0f));
        ProjectileBase* again = Fire(id);
        // The rest of the test only means something if the same object comes back, since a fresh
        // one would have no old target.
        ASSERT_EQ(again, projectile) << "the same one from the pool";
        // 72 units, past both straight stretches; the hull still stands, so a remembered target
        // could be steered at.
        Step(120);
        EXPECT_FLOAT_EQ(HeadingDegrees(again->Rigidbody()->velocity()), 0.0f) << "without a target: straight";
        again->DeSpawn();
        engine::Object::DestroyImmediate(hull->gameObject());
    }
}

TEST_F(HomingProjectiles, TheStingerGoesAtAnyDamageItsFirstCollisionOrTheSea) {
    engine::GameObject* sea = Core::TriggerSurfaces::AddOcean(-10.0f, 500.0f, 5.0f);
    struct Case {
        const char* name;
        uint32_t damage;
        bool rock;
        bool dive;
    };
    const Case cases[] = {
        {"one point of damage", 1, false, false},
        {"a heavy hit", 1000, false, false},
        {"a rock ahead", 0, true, false},
        {"the sea below", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pool may hand out the same stinger again, and its earlier despawns would be counted
        // under the same address.
        despawned.clear();
        engine::GameObject* rock = nullptr;
        if (c.rock) {
            rock = engine::GameObject::Create("Rock");
            // The near face is at z 5.5, reached in the tenth step, well inside the stretch flown
            // straight.
            rock->transform()->SetPosition({0.0f, 0.0f, 6.0f});
            rock->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
        }
        auto* stinger = dynamic_cast<Stinger*>(Fire("Stinger", {0.0f, 0.0f, 0.0f}));
        ASSERT_NE(stinger, nullptr);
        // With a single health point the smallest damage ends it just as the largest does.
        EXPECT_EQ(stinger->BaseHealthPoints(), 1);
        EXPECT_EQ(stinger->CurrentHealthPoints(), 1);
        if (c.dive) {
            // There is no gravity to bring it down, so the dive is set by hand; 30 steps cover 18
            // units, more than the 10 down to the sea.
            stinger->Rigidbody()->SetVelocity({0.0f, -kSpeed, 0.0f});
        }
        if (c.damage > 0) {
            Step();
            bus->AbstractFire(DamageRegistrationRequestSignal(std::make_shared<DamageOperationInfo>(
                std::make_shared<DamageOperationData>(c.damage), stinger, OwnerRef::Named("Player"))));
            // Checked before another step runs: the despawn happens while the signal is being
            // handled, not in a later tick.
            EXPECT_EQ(DespawnCount(stinger), 1) << "inside the damage";
        }
        Step(30);
        // Still one after more steps, so whatever ended it did not despawn it twice.
        EXPECT_EQ(DespawnCount(stinger), 1);
        if (rock != nullptr) {
            // A rock left standing would also stop the stinger of the next case.
            engine::Object::DestroyImmediate(rock);
        }
    }
    engine::Object::DestroyImmediate(sea);
}

// The aim point, measured on hulls built in place: the guidance alone.
class AimPoint : public ::testing::Test {
protected:
    // Needed for the objects to exist in; the tests on this fixture never tick it.
    engine::Engine engine;
};

TEST_F(AimPoint, TheMiddleAndLengthComeFromTheTargetsSolidColliders) {
    using Search = HomingGuidance::ColliderSearch;
    struct Case {
        const char* name;
        float back;
        float front;
        bool addTrigger;
        bool aimAtChild;
        Search search;
        // False where the search finds no holder of colliders: the target is still kept, but
        // middle, length and offset stay zero.
        bool measured;
        float centre;
        float length;
    };
    const Case cases[] = {
        {"a hull from -60 to 60", -60.0f, 60.0f, false, false, Search::OwnObject, true, 0.0f, 84.8528f},
        {"a trigger around it is not measured", -60.0f, 60.0f, true, false, Search::OwnObject, true, 0.0f, 84.8528f},
        {"off its middle, from -20 to 60", -20.0f, 60.0f, false, false, Search::OwnObject, true, 20.0f, 63.2456f},
        {"the stinger looks up to the parent", -60.0f, 60.0f, false, true, Search::ObjectOrParents, true, -10.0f,
         86.0233f},
        {"the torpedo looks at the target's own object", -60.0f, 60.0f, false, true, Search::OwnObject, false, 0.0f,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Away from the origin and turned, so that figures taken along world axes would not match
        // the expected ones.
        Hull* hull = MakeHull({30.0f, 0.0f, 200.0f}, 90.0f);
        hull->AddBox(c.back, c.front);
        if (c.addTrigger) {
            // Were it measured, the length would come out as 282.84 in place of 84.85.
            hull->AddBox(-200.0f, 200.0f, true);
        }
        engine::Transform* target = hull->transform();
        if (c.aimAtChild) {
            engine::GameObject* bridge = engine::GameObject::Create("Bridge", hull->transform());
            // Ends are measured from the target itself. Seen from a child 10 units forward, the
            // hull runs from -70 to 50, so the middle is at -10 and the length is the root of 4900
            // + 2500, or 86.02. The height plays no part.
            bridge->transform()->SetLocalPosition({0.0f, 3.0f, 10.0f});
            target = bridge->transform();
        }
        HomingGuidance guidance;
        // The band's width is passed in, so the test does not depend on any configuration.
        guidance.SetTarget(target, c.search, 0.3f);
        EXPECT_EQ(guidance.Target(), target);
        EXPECT_NEAR(guidance.LocalCenter().z, c.centre, 1e-3f);
        EXPECT_NEAR(guidance.Length(), c.length, 1e-3f);
        if (c.measured) {
            EXPECT_NE(guidance.Offset(), 0.0f);
        } else {
            EXPECT_EQ(guidance.Offset(), 0.0f);
            EXPECT_EQ(guidance.TargetPosition(), target->position()) << "homed on at its origin";
        }
        engine::Object::DestroyImmediate(hull->gameObject());
    }
}

TEST_F(AimPoint, ATargetWithNothingSolidToMeasureIsHomedOnAtItsOrigin) {
    // Only a trigger: nothing measured would leave an infinite length.
    Hull* hull = MakeHull({0.0f, 0.0f, 100.0f});
    hull->AddBox(-50.0f, 50.0f, true);
    engine::GameObject* bare = engine::GameObject::Create("Buoy");
    bare->transform()->SetPosition({5.0f, 0.0f, 80.0f});
    // The two targets leave SetTarget at different points: the hull has a list of colliders with
    // nothing solid in it, the buoy has no list at all.
    for (engine::Transform* target : {hull->transform(), bare->transform()}) {
        SCOPED_TRACE(target->gameObject()->name());
        HomingGuidance guidance;
        guidance.SetTarget(target, HomingGuidance::ColliderSearch::ObjectOrParents, 0.25f);
        // A new guidance starts at zero, and neither target may change that.
        EXPECT_EQ(guidance.Length(), 0.0f);
        EXPECT_EQ(guidance.Offset(), 0.0f);
        EXPECT_EQ(guidance.TargetPosition(), target->position());
    }
}

TEST_F(AimPoint, ItLiesOutsideThePrecisionBandOnEitherSideAndFollowsTheTarget) {
    struct Case {
        float precisionLength;
        float nearest;
        float farthest;
    };
    // Length 84.85: with 0.3 between 12.73 and 40.31 from the middle; above
    // 0.95 the share's range runs downwards, from half to 0.475.
    const Case cases[] = {{0.3f, 12.7279f, 40.3051f}, {0.25f, 10.6066f, 40.3051f}, {1.2f, 40.3051f, 50.9117f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.precisionLength);
        Hull* hull = MakeHull({0.0f, 0.0f, 200.0f}, 90.0f);
        hull->AddBox(-60.0f, 60.0f);
        int bowwards = 0;
        int sternwards = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            // Seeded right before the draws, so a failure can be repeated from the seed in its
            // message.
            kit::EngineRandom::Shared().InitState(seed);
            HomingGuidance guidance;
            guidance.SetTarget(hull->transform(), HomingGuidance::ColliderSearch::OwnObject, c.precisionLength);
            const float distance = std::abs(guidance.Offset());
            ASSERT_GE(distance, c.nearest - 1e-3f) << "seed " << seed;
            ASSERT_LE(distance, c.farthest + 1e-3f) << "seed " << seed;
            (guidance.Offset() > 0.0f ? bowwards : sternwards) += 1;
            // The hull faces +x: the aim point lies along x off its middle.
            const engine::Vector3 aim = guidance.TargetPosition();
            // The hull's middle is at x 0, which leaves the signed offset as the whole of x.
            ASSERT_NEAR(aim.x, guidance.Offset(), 1e-3f);
            ASSERT_NEAR(aim.z, 200.0f, 1e-3f);
        }
        // Either side is equally likely, so about 100 of the 200 fall to each; 60 leaves wide room
        // for chance and still catches a draw that favours one side.
        EXPECT_GT(bowwards, 60);
        EXPECT_GT(sternwards, 60);
        engine::Object::DestroyImmediate(hull->gameObject());
    }

    Hull* hull = MakeHull({0.0f, 0.0f, 200.0f}, 90.0f);
    hull->AddBox(-60.0f, 60.0f);
    HomingGuidance guidance;
    guidance.SetTarget(hull->transform(), HomingGuidance::ColliderSearch::OwnObject, 0.3f);
    // SetTarget is not called again after this, so the moved aim point below comes from the stored
    // offset and the target's present transform.
    const float offset = guidance.Offset();
    hull->transform()->SetPosition({40.0f, 0.0f, 250.0f});
    // Facing +z now, the hull carries the offset over from x to z.
    hull->transform()->SetRotation(engine::Rotations::AngleAxis(0.0f, {0.0f, 1.0f, 0.0f}));
    const engine::Vector3 aim = guidance.TargetPosition();
    EXPECT_NEAR(aim.x, 40.0f, 1e-3f) << "it moved and turned with the target";
    EXPECT_NEAR(aim.z, 250.0f + offset, 1e-3f);
}

TEST(AimPointConfiguration, TheBandIsTheRunningConfigurationsPrecisionLength) {
    using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
    // This has to come before the testbed is started, while no configuration has finished loading.
    EXPECT_FLOAT_EQ(HomingGuidance::ConfiguredPrecisionLength(), HomingGuidance::FallbackPrecisionLength)
        << "before any configuration";
    ConfigTestbed bed;
    // Different from the fallback of 0.25, so the last check cannot pass by falling back.
    bed.SetVariable("PrecisionConfiguration", "DefaultPrecisionLength", "0.3");
    ASSERT_TRUE(bed.Start());
    EXPECT_FLOAT_EQ(HomingGuidance::ConfiguredPrecisionLength(), 0.3f);
}

} // namespace
} // namespace Game::Weapons::HomingGuidance_test
