/*
 * Checks the flak shell from its fuse up to the player's gun that fires it. The FlakShells fixture
 * builds a mission with two kinds of round, places targets and obstacles around the launch point,
 * steps the engine in fixed 0.02 s ticks, and then reads health points, recorded despawns and live
 * effects. Shells come from a pool, so one object can serve several cases; the loops therefore
 * clear the despawn record and destroy their targets before going on. The radius test and the gun
 * test build worlds of their own, because their configuration must be in place before a shell is
 * made.
 */
#include "game/battle/weapons/projectiles/Shell_explode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vectors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunCategory.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/signals/SignalDeclarations.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/ProjectileMission.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/services/particles/ParticleContainer.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "game/core/services/particles/ParticleManager.h"
#include "game/core/services/particles/ParticleSystemInstaller.h"
#include "game/core/services/particles/ParticleTemplates.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::Shell_explode_test {
namespace {

using Core::PhysicsLayers;

// Seconds per tick: a shell flying at 100 covers 2 units in each.
constexpr float kStep = 0.02f;
// A whole number, so that the plain cases do not depend on how the stat is truncated.
constexpr uint32_t kDamage = 15;

// A health holder on one of the layers the fuse looks at: a plane (the
// unit's component switched off, as no battle world runs here), a ship, an
// enemy's bomb.
Units::PlaneGameUnit* MakePlane(engine::Vector3 position, int colliders = 1) {
    engine::GameObject* object = engine::GameObject::Create("Plane");
    object->SetLayer(PhysicsLayers::Plane);
    object->transform()->SetPosition(position);
    for (int i = 0; i < colliders; ++i) {
        // The boxes are 6 wide and 6 apart, so they sit side by side along x: the first spans -3
        // to 3 around the object, the second 3 to 9. Both belong to one unit, which is what the
        // test of single hits needs.
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({6.0f, 2.0f, 4.0f});
        box->SetCenter({static_cast<float>(i) * 6.0f, 0.0f, 0.0f});
    }
    auto* plane = object->AddComponent<Units::PlaneGameUnit>();
    plane->SetEnabled(false);
    plane->SetBaseHealthPoints(100);
    plane->SetCurrentHealthPoints(100);
    return plane;
}

// Gives the holder a box reaching 2 units from its middle, so the distance to its nearest face is
// 2 less than the distance it is placed at along an axis.
Testing::TestGameUnit* MakeHolder(const char* name, int layer, engine::Vector3 position) {
    Testing::TestGameUnit* unit = Testing::MakeTestUnit(name, 100);
    unit->gameObject()->SetLayer(layer);
    unit->transform()->SetPosition(position);
    unit->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 4.0f});
    return unit;
}

// An obstacle with no health holder, left on the default layer: a shell can strike it, but the
// target check does not list it. It is 1 unit thick along z, so one placed at z = 1 has its near
// face at 0.5.
engine::GameObject* MakeRock(engine::Vector3 position) {
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->transform()->SetPosition(position);
    rock->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
    return rock;
}

// Flak shells of 15 damage in the projectile corner of a mission with the
// game's layers and the effects service; "Still" ones hang where they are
// launched, "Flying" ones leave at 100.
class FlakShells : public ::testing::Test {
protected:
    // The layers, the prefabs, the particle list and the rounds are all set up before Start, and
    // the bus is used only after it.
    FlakShells() {
        PhysicsLayers::Apply(engine);
        Core::ParticleTemplates::Register(engine.Prefabs());
        particles.Particles = {"Explosion_AA"};
        world.project.BindInstance(particles);
        world.project.Install<Core::ParticleSystemInstaller>();
        world.AddRound<Shell_explode>("Still", 0.0f, kDamage, 0.0f, 30.0f);
        world.AddRound<Shell_explode>("Flying", 100.0f, kDamage, 0.0f, 30.0f);
        world.Start();
        subscriptions.Add(world.Bus().Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& s) { despawned.push_back(s.BlueprintObject()); }));
    }

    Shell_explode* Fire(const std::string& id, engine::Vector3 position = {0.0f, 50.0f, 0.0f}) {
        // A round of another type gives null here. The check is an EXPECT because a fatal
        // assertion cannot be used in a function that returns a value; callers assert on the
        // result themselves.
        auto* shell = dynamic_cast<Shell_explode*>(world.Spawn(id, position));
        EXPECT_NE(shell, nullptr);
        if (shell != nullptr) {
            shell->Launch();
            shell->transform()->SetParent(nullptr);
        }
        return shell;
    }
    int DespawnCount(const Shell_explode* shell) const {
        // The signal hands out IBlueprintObject pointers, so the shell is converted to that base
        // before the comparison.
        return static_cast<int>(
            std::count(despawned.begin(), despawned.end(), static_cast<const IBlueprintObject*>(shell)));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(kStep);
        }
    }
    Core::ParticleManager& Effects() { return world.mission->Resolve<Core::ParticleManager>(); }

    // Members are destroyed in reverse order: the subscriptions end while the world and its bus
    // still exist, and the engine goes last.
    engine::Engine engine;
    Core::ParticleContainer particles;
    Testing::ProjectileMission world;
    kit::CompositeDisposable subscriptions;
    std::vector<const IBlueprintObject*> despawned;
};

// Distances run to the target's middle, while the overlap needs only its nearest face. The plane's
// box reaches 3 units, so at 20 its face is 17 away, inside the radius of 25, and at 30 it is 27
// away, outside. The ship and the bomb are well inside, which leaves their kind as the only reason
// for the shell to hold.
TEST_F(FlakShells, TheFuseGoesOffOnlyWithAPlaneInItsRadius) {
    enum class Near { Plane, Ship, Bomb };
    struct Case {
        const char* name;
        Near what;
        float distance;
        bool explodes;
    };
    const Case cases[] = {
        {"a plane 20 units off", Near::Plane, 20.0f, true},
        {"a plane 30 units off, beyond the radius", Near::Plane, 30.0f, false},
        {"a ship 10 units off", Near::Ship, 10.0f, false},
        {"an enemy bomb 5 units off", Near::Bomb, 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pool may hand out the same shell again, and its despawn from an earlier case would
        // be counted in this one.
        despawned.clear();
        const engine::Vector3 at{c.distance, 50.0f, 0.0f};
        IHaveHealthPoints* target = nullptr;
        engine::GameObject* object = nullptr;
        if (c.what == Near::Plane) {
            Units::PlaneGameUnit* plane = MakePlane(at);
            target = plane;
            object = plane->gameObject();
        } else {
            Testing::TestGameUnit* unit = MakeHolder(c.what == Near::Ship ? "Ship" : "Bomb",
                                                     c.what == Near::Ship ? PhysicsLayers::Ship
                                                                          : PhysicsLayers::EnemyProjectile,
                                                     at);
            target = unit;
            object = unit->gameObject();
        }
        Shell_explode* shell = Fire("Still");
        ASSERT_NE(shell, nullptr);
        EXPECT_FLOAT_EQ(shell->ExplosionRadius(), 25.0f);
        // One tick is enough, since the first check runs at the end of the launch frame.
        Step();
        if (c.explodes) {
            EXPECT_TRUE(shell->HasExploded());
            EXPECT_EQ(target->CurrentHealthPoints(), 100 - static_cast<int>(kDamage));
            EXPECT_EQ(DespawnCount(shell), 1) << "gone at the end of the frame it went off in";
        } else {
            // With the tick above this makes 61, or 1.22 s: many checks, yet far from the 5 s at
            // which the shell would go off anyway.
            Step(60);
            EXPECT_FALSE(shell->HasExploded());
            EXPECT_EQ(target->CurrentHealthPoints(), 100);
            EXPECT_EQ(DespawnCount(shell), 0);
            if (c.what != Near::Plane) {
                EXPECT_EQ(shell->OverlappedTargets().size(), 1u) << "listed, but no reason to go off";
            }
            // A shell that held its fire is still in flight and would meet the next case's target,
            // so it is sent back by hand.
            shell->DeSpawn();
        }
        engine::Object::DestroyImmediate(object);
    }
}

// The strike and the nearby plane both give the shell a reason to explode in the same tick: it
// covers 2 units and meets the rock's face at z = 0.5, while the plane stands 12 away. One
// explosion must result, leaving the plane at 85; a hit per collider or per trigger would leave
// 70.
TEST_F(FlakShells, AStrikeWithAPlaneNearExplodesOnceAndHitsEachTargetOnce) {
    // The plane has two colliders in the radius; the ship sits beside it.
    Units::PlaneGameUnit* plane = MakePlane({0.0f, 50.0f, 12.0f}, 2);
    Testing::TestGameUnit* ship = MakeHolder("Ship", PhysicsLayers::Ship, {-10.0f, 50.0f, 0.0f});
    engine::GameObject* rock = MakeRock({0.0f, 50.0f, 1.0f});
    Shell_explode* shell = Fire("Flying");
    ASSERT_NE(shell, nullptr);
    Step();
    EXPECT_TRUE(shell->HasExploded());
    EXPECT_EQ(plane->CurrentHealthPoints(), 100 - static_cast<int>(kDamage)) << "once, for both its colliders";
    EXPECT_EQ(ship->CurrentHealthPoints(), 100 - static_cast<int>(kDamage));
    EXPECT_EQ(DespawnCount(shell), 1);
    Step(10);
    EXPECT_EQ(plane->CurrentHealthPoints(), 100 - static_cast<int>(kDamage)) << "and never again";
    EXPECT_EQ(DespawnCount(shell), 1);

    // With the rock gone, the second launch can go off only by the plane's nearness.
    engine::Object::DestroyImmediate(rock);
    Shell_explode* again = Fire("Flying");
    ASSERT_EQ(again, shell) << "the pooled shell's next launch";
    EXPECT_FALSE(again->HasExploded());
    Step();
    // 100 - 2 * 15 = 70. The launch has to clear the exploded flag for this, or the second shell
    // would do nothing.
    EXPECT_EQ(plane->CurrentHealthPoints(), 100 - 2 * static_cast<int>(kDamage)) << "one explosion per launch";
    EXPECT_EQ(DespawnCount(shell), 2);
}

// With no plane about, the end-of-frame check lists the ship but never fires, so each case
// isolates one of the other two triggers. The strike rebuilds the list on impact; the timer relies
// on the list from the last check.
TEST_F(FlakShells, ShipsAreHitWhenItStrikesOrWhenTheFuseRunsOut) {
    struct Case {
        const char* name;
        bool strike;
        int framesBefore;
        int framesToGo;
    };
    // The fuse: 5 s are 250 steps of 0.02 s.
    const Case cases[] = {{"a strike", true, 0, 1}, {"the five seconds", false, 249, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        despawned.clear();
        Testing::TestGameUnit* ship = MakeHolder("Ship", PhysicsLayers::Ship, {8.0f, 50.0f, 0.0f});
        engine::GameObject* rock = c.strike ? MakeRock({0.0f, 50.0f, 1.0f}) : nullptr;
        Shell_explode* shell = Fire(c.strike ? "Flying" : "Still");
        ASSERT_NE(shell, nullptr);
        // For the fuse this is 249 ticks, 4.98 s, so the ship must still be whole. Two more ticks
        // reach 5.02 s, one past the nominal end, which leaves room for rounding in the summed
        // time. The strike case takes no tick here.
        Step(c.framesBefore);
        EXPECT_EQ(ship->CurrentHealthPoints(), 100);
        Step(c.framesToGo);
        EXPECT_EQ(ship->CurrentHealthPoints(), 100 - static_cast<int>(kDamage));
        EXPECT_EQ(DespawnCount(shell), 1);
        engine::Object::DestroyImmediate(ship->gameObject());
        if (rock != nullptr) {
            engine::Object::DestroyImmediate(rock);
        }
    }
}

TEST_F(FlakShells, ItsDamageIsTheStatTruncatedNotRounded) {
    struct Case {
        float effect;
        int dealt;
    };
    // The effect is added to the base of 15: 15.9 and 15.5 both give 15 where rounding would give
    // 16, 14.8 gives 14 where rounding would give 15, and -5 is held at 0 instead of wrapping
    // round to a huge unsigned number.
    for (const Case& c : {Case{0.9f, 15}, Case{0.5f, 15}, Case{-0.2f, 14}, Case{-20.0f, 0}}) {
        SCOPED_TRACE(c.effect);
        // Each call reuses the name "Test", and the expected values hold only if an effect
        // replaces the one before it: added up, the first two would make 16.4 and deal 16.
        world.mission->Resolve<StatHandler>().ApplyContainerBasedEffect(
            OwnerRef::Named("Player"), world.Blueprint("Still"), ProjectileStatType::Damage, "Test", c.effect);
        Units::PlaneGameUnit* plane = MakePlane({10.0f, 50.0f, 0.0f});
        Shell_explode* shell = Fire("Still");
        ASSERT_NE(shell, nullptr);
        Step();
        EXPECT_EQ(plane->CurrentHealthPoints(), 100 - c.dealt);
        engine::Object::DestroyImmediate(plane->gameObject());
    }
}

TEST_F(FlakShells, TheExplosionIsDrawnThreeTimesLargerFromAfar) {
    struct Case {
        float cameraDistance;
        float scale;
    };
    // The eye differs from the shell only in z, so the distance is exactly the number given. The
    // middle case sits on the limit and must still get the smaller scale.
    for (const Case& c : {Case{900.0f, 10.0f}, Case{1000.0f, 10.0f}, Case{1500.0f, 30.0f}}) {
        SCOPED_TRACE(c.cameraDistance);
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->transform()->SetPosition({0.0f, 50.0f, -c.cameraDistance});
        auto* camera = eye->AddComponent<engine::Camera>();
        Units::PlaneGameUnit* plane = MakePlane({10.0f, 50.0f, 0.0f});
        Shell_explode* shell = Fire("Still");
        ASSERT_NE(shell, nullptr);
        // Assigned directly, so that the distance is measured from this eye whichever camera is
        // the main one.
        shell->cam = camera;
        // Counted before the burst, so that effects already alive do not disturb the result.
        const size_t live = Effects().LiveCount();
        Step();
        ASSERT_EQ(Effects().LiveCount(), live + 1);
        bool found = false;
        // The search can return other effects too, so the right one is picked by its position; the
        // flag makes the test fail if none matched.
        for (auto* effect : engine::Object::FindObjectsOfType<Core::ParticleControllerComponent>()) {
            if (effect->transform()->position() == engine::Vector3(0.0f, 50.0f, 0.0f)) {
                EXPECT_EQ(effect->transform()->localScale(), engine::Vector3(c.scale));
                found = true;
            }
        }
        EXPECT_TRUE(found) << "played where the shell went off";
        // 1.2 s, just past the effect's lifetime of 1 s.
        Step(60);
        EXPECT_EQ(Effects().LiveCount(), live) << "for one second";
        engine::Object::DestroyImmediate(plane->gameObject());
        engine::Object::DestroyImmediate(eye);
    }
}

// The shell reads the setting when it is made, so the configuration is started before the world,
// and each value gets a fresh pair of both.
TEST(FlakShellRadius, TheNewerPlaneMovementDoublesIt) {
    using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer);
        ConfigTestbed bed;
        bed.SetVariable("CoreGameConfiguration", "UseNewPlaneMovementSystem", newer ? "true" : "false");
        ASSERT_TRUE(bed.Start());
        Testing::ProjectileMission world;
        world.AddRound<Shell_explode>("Still", 0.0f, kDamage, 0.0f, 30.0f);
        world.Start();
        auto* shell = dynamic_cast<Shell_explode*>(world.Spawn("Still", {0.0f, 0.0f, 0.0f}));
        ASSERT_NE(shell, nullptr);
        EXPECT_FLOAT_EQ(shell->ExplosionRadius(), newer ? 50.0f : 25.0f);
        shell->DeSpawn();
    }
}

} // namespace
} // namespace Game::Weapons::Shell_explode_test

namespace Game::Weapons::Shell_explode_test {
namespace {

// The player's flak gun from the shipped data, on an anti-aircraft slot of
// the boat in a level with an enemy plane 150 units ahead and 40 up: aimed
// at it and fired, frame by frame, until the plane goes down.
TEST(PlayersFlakGun, DownsAPlaneWithShellsThatBurstNearIt) {
    Testing::PlayerMissionRig rig;
    // The gun, its ammunition and the unlocks are all entered before Start; the slot is added to
    // the boat afterwards.
    rig.weapons.WeaponConfigurations.push_back(Testing::PlayerMissionRig::Weapon("FlakGun", true));
    rig.vehicles.VehicleConfigurations[0].EnabledGuns.push_back("FlakGun");
    rig.ammunition.AmmoConfigDatas.push_back(Testing::PlayerMissionRig::Ammo("ExplosiveAAShell", true));
    rig.guns.SetUnlocked("FlakGun");
    rig.inventory.SetUnlocked("ExplosiveAAShell");
    rig.projectExtras = [](kit::DiContainer& project) { kit::DeclareSignal<Core::LevelEndedSignal>(project); };
    rig.Start();
    rig.AddSlotsToTheBoat({GunCategory::AntiAir});

    engine::GameObject* copy =
        engine::Object::Instantiate(Units::testing::PlaneRig::Template(Units::testing::PlaneRig::Model(10.0f, 20)));
    copy->transform()->SetPosition({0.0f, 40.0f, 150.0f});
    copy->SetActive(true);
    auto* plane = copy->GetComponent<Units::PlaneGameUnit>();
    rig.mission->Resolve<Units::UnitsContainer>().AddUnit(plane);
    int destroyed = 0;
    kit::Disposable listener = rig.Bus().Subscribe<IUnitDestroyedSignal>([&](const IUnitDestroyedSignal& signal) {
        destroyed += signal.Receiver() == plane;
    });

    auto mission = rig.Mission();
    rig.Play(*mission);
    rig.Bus().Fire(GunSwitchRequestSignal("FlakGun"));
    ASSERT_EQ(rig.CurrentGun(), "FlakGun");
    IGunController* flak = rig.Guns().Current();
    // What the level's ammunition gives it: the flak gun's own shells.
    const std::vector<std::shared_ptr<AmmoBlueprint>>& loads = rig.Gun("FlakGun").ObjectData().AvailableAmmunitionTypes;
    ASSERT_EQ(loads.size(), 1u);
    ASSERT_EQ(loads[0]->Identifier(), "ExplosiveAAShell");
    flak->LoadAmmo(MagazineInfo(loads[0].get(), 10), true);
    rig.Step(5);
    // Still at full health after five steps, so whatever it loses later comes after the shot.
    ASSERT_EQ(plane->CurrentHealthPoints(), 20);

    std::vector<Shell_explode*> shells;
    kit::Disposable fired = rig.Bus().Subscribe<IAmmoFiredSignal>([&](const IAmmoFiredSignal& signal) {
        for (IProjectile* projectile : signal.Projectiles()) {
            shells.push_back(dynamic_cast<Shell_explode*>(projectile));
        }
    });
    engine::Transform* gun = flak->ControlledGun()->Transform();
    // Aimed once at where the plane is now. The shells need not hit it; passing within their
    // radius is enough.
    gun->LookAt(plane->transform()->position());
    rig.Bus().Fire(FireButtonStateChangedSignal{true});
    rig.Bus().Fire(FireButtonStateChangedSignal{false});
    // Asserted before any further step: the shells are launched while the button signal is being
    // handled, and the release sent right after it does not cancel them.
    ASSERT_EQ(shells.size(), 2u) << "one shell from each barrel";
    // Ends as soon as the plane is down; the limit of 120 frames only keeps a miss from looping
    // forever.
    for (int frame = 0; frame < 120 && destroyed == 0; ++frame) {
        rig.Step();
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_LE(plane->CurrentHealthPoints(), 0);
    for (Shell_explode* shell : shells) {
        // The listener stores the result of a cast, so ammunition of another type shows up here as
        // null.
        ASSERT_NE(shell, nullptr) << "the shipped flak ammunition fires flak shells";
        EXPECT_TRUE(shell->HasExploded());
        EXPECT_FALSE(shell->SceneObject()->activeInHierarchy()) << "gone at the end of its explosion's frame";
        const float burst = engine::Vectors::Distance(shell->transform()->position(), plane->transform()->position());
        // The body's farthest corner is about 8.7 from its middle, the root of 49 + 2.25 + 25, so
        // a burst more than 10 away was no contact. The same 8.7, rounded up to 9, is the slack in
        // the upper limit of 25 + 9 = 34.
        EXPECT_GT(burst, 10.0f) << "by its fuse, before it could touch the plane";
        // The radius reaches the plane's body (14 by 3 by 10), not its middle.
        EXPECT_LE(burst, shell->ExplosionRadius() + 9.0f);
    }
}

} // namespace
} // namespace Game::Weapons::Shell_explode_test
