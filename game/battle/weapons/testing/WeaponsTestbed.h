/*
 * Builds a small weapons world for tests and tears it down again. The testbed registers object
 * templates on its own engine, makes the blueprints that refer to them by name, puts a mission
 * container over their shared list, and then creates the gun, projectile and ammo handlers on that
 * container. A test spawns through a blueprint, moves time on with Step, and reads the outcome
 * from the recorded fire signals or from a torpedo's launch counters. The build order matters,
 * because each stage uses objects made by the one before it.
 */
#pragma once

#include <memory>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/render/Animation.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/guns/GatlingGun.h"
#include "game/battle/weapons/guns/Gun.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/guns/MachineGun.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/testing/BlueprintMission.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/core/pools/ObjectSpawner.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::Testing {

// A projectile that counts its launches and the frame of the last one.
class CountingTorpedo : public ProjectileBase {
public:
    int launches = 0;
    // Stays -1 until the first launch, then is overwritten by each later one. It is a frame count
    // like the one FrameCount() returns, so a test can compare the two.
    int64_t launchFrame = -1;

protected:
    // Nothing is cleared here, so an instance that is launched again after a despawn goes on
    // counting from its earlier total.
    void PostDeSpawn() override {}
    void OnLaunched() override {
        ++launches;
        launchFrame = engine::Engine::Current()->GetTime().frameCount;
    }
    // The contact hooks of a flying projectile: a counted torpedo never flies.
    void OnCollided(const engine::Collision& collision) { static_cast<void>(collision); }
    void OnTriggered(engine::Collider* collider) { static_cast<void>(collider); }
};

// A mission container with the blueprint and stat systems over a small
// arsenal: a two-barrelled gun ("Cannon", template "TestCannon"), a single
// torpedo ("Single"), a triple one ("Triple", with offsets), and the
// torpedo projectile ("Torpedo"). Tests change the blueprints' data before
// the first spawn.
class WeaponsTestbed {
public:
    static constexpr float Frame = 0.02f;

    // `recoilRecoveryDuration` is the cannon's, in seconds.
    explicit WeaponsTestbed(float recoilRecoveryDuration = 1.0f) {
        // The name must match the last argument of the gun blueprint below, which is how the
        // blueprint refers to this template.
        engine.Prefabs().Register("TestCannon", [](engine::GameObject& root) {
            auto* gun = root.AddComponent<Gun>();
            gun->SetIdentifier("Cannon");
            for (int i = 0; i < 2; ++i) {
                engine::GameObject* barrel = engine::GameObject::Create("Barrel" + std::to_string(i));
                barrel->transform()->SetParent(root.transform(), false);
                // Barrel 0 sits at x = -1 and barrel 1 at x = 1, both at z = 2, so the position of
                // a shot tells which barrel it left.
                barrel->transform()->SetLocalPosition({i == 0 ? -1.0f : 1.0f, 0.0f, 2.0f});
                gun->barrels.emplace_back(barrel->transform());
            }
        });
        // The rapid-fire guns: one barrel, the two effects, a launch feedback
        // that plays for 10 s, the gatling's barrel cluster and the machine
        // gun's animation.
        engine.Prefabs().Register("TestGatling", [](engine::GameObject& root) {
            auto* gun = root.AddComponent<GatlingGun>();
            gun->SetIdentifier("Gatling");
            RapidFireParts(root, *gun);
            // The parent of the first barrel is the cluster that RapidFireParts has just made, so
            // this line has to follow that call.
            gun->_gatlingObject = gun->barrels.front()->parent();
        });
        engine.Prefabs().Register("TestMachineGun", [](engine::GameObject& root) {
            auto* gun = root.AddComponent<MachineGun>();
            gun->SetIdentifier("MachineGun");
            RapidFireParts(root, *gun);
            gun->_anim = root.AddComponent<engine::Animation>();
        });
        engine.Prefabs().Register("TestTorpedo", [](engine::GameObject& root) {
            root.AddComponent<CountingTorpedo>()->SetIdentifier("Torpedo");
        });
        gun = std::make_shared<GunBlueprint>("Cannon", GunData{}, GunStatData(600, 10, 1.0f, 10.0f, recoilRecoveryDuration, 0.5f),
                                             "TestCannon");
        gatling = std::make_shared<GunBlueprint>("Gatling", GunData{}, GunStatData(600, 100, 1.0f, 2.0f, 1.0f, 0.1f),
                                                 "TestGatling");
        machineGun = std::make_shared<GunBlueprint>("MachineGun", GunData{},
                                                    GunStatData(600, 100, 1.0f, 2.0f, 1.0f, 0.1f), "TestMachineGun");
        single = std::make_shared<AmmoBlueprint>("Single", Entries({Entry("Torpedo")}), AmmoStatData(1.0f));
        // The outer entries are shifted to x = -2 and x = 2. The middle one passes no offset, so
        // its UseOffset is not set here.
        triple = std::make_shared<AmmoBlueprint>(
            "Triple", Entries({Entry("Torpedo", {-2, 0, 0}), Entry("Torpedo"), Entry("Torpedo", {2, 0, 0})}),
            AmmoStatData(1.0f));
        torpedo = std::make_shared<ProjectileBlueprint>("Torpedo", ProjectileData{}, ProjectileStatData(40, 100),
                                                        "TestTorpedo");
        // The list shares ownership of the same objects as the typed members, so a change made
        // through a member such as gun is also what the handlers find in the list.
        list = std::make_shared<BlueprintContainer>(
            std::vector<std::shared_ptr<IObjectBlueprint>>{gun, gatling, machineGun, single, triple, torpedo});

        bed = std::make_unique<BlueprintMission>(list);
        // Declared before the subscription that follows, which needs the signal to be known to the
        // bus.
        Bus().DeclareSignalWithInterfaces<AmmoFiredSignal, IAmmoFiredSignal>();
        // The handler captures this, so the testbed must stay at one address. It does: its
        // unique_ptr members rule out copying, and its declared destructor rules out an implicit
        // move.
        firedSubscription = Bus().Subscribe<IAmmoFiredSignal>([this](const IAmmoFiredSignal& signal) {
            fired.push_back({signal.Ammo(), signal.Projectiles().size()});
        });
        guns = std::make_unique<GunHandler>(*list, &mission());
        projectiles = std::make_unique<ProjectileHandler>(*list, &mission());
        ammo = std::make_unique<AmmoHandler>(*list, &mission());
        // The ammo blueprints exist before the projectile handler does, so they get it here, as a
        // plain pointer that the testbed keeps ownership of.
        single->SetProjectileHandler(projectiles.get());
        triple->SetProjectileHandler(projectiles.get());
    }
    ~WeaponsTestbed() {
        // The subscription goes first, so that no signal sent during teardown is recorded. The
        // handlers follow in reverse order of creation, and the mission whose container they were
        // given goes last.
        firedSubscription.Dispose();
        ammo.reset();
        projectiles.reset();
        guns.reset();
        bed.reset();
    }

    // An empty offset: none; a delay below 0: none.
    static ProjectileLaunchData Entry(std::string id, std::initializer_list<float> offset = {}, float delay = -1.0f) {
        ProjectileLaunchData entry;
        entry.ProjectileId = std::move(id);
        // Three values set an offset; any other count is ignored without an error.
        if (offset.size() == 3) {
            entry.UseOffset = true;
            OffsetData data;
            const float* xyz = offset.begin();
            data.TransformData.position = engine::Vector3(xyz[0], xyz[1], xyz[2]);
            entry.OffsetData = data;
        }
        // Zero counts as a delay: Entry("Torpedo", {}, 0.0f) sets UseDelay with a FireDelay of 0,
        // while the default of -1 leaves both untouched.
        if (delay >= 0.0f) {
            entry.UseDelay = true;
            entry.FireDelay = delay;
        }
        return entry;
    }
    static AmmoBlueprintData Entries(std::vector<ProjectileLaunchData> entries) {
        AmmoBlueprintData data;
        data.ProjectileData = std::move(entries);
        return data;
    }

    // Works for any gun class that has these four fields. It is static, so the template builders
    // can call it without capturing a testbed.
    template <class TGun> static void RapidFireParts(engine::GameObject& root, TGun& gun) {
        engine::GameObject* cluster = engine::GameObject::Create("Cluster");
        cluster->transform()->SetParent(root.transform(), false);
        engine::GameObject* barrel = engine::GameObject::Create("Barrel");
        barrel->transform()->SetParent(cluster->transform(), false);
        gun.barrels.emplace_back(barrel->transform());
        gun._muzzleVfx = engine::GameObject::Create("Muzzle")->AddComponent<engine::ParticleSystem>();
        // Both effects hang from the root beside the cluster, so they are not children of the
        // object the gatling uses as its barrel cluster.
        gun._muzzleVfx->transform()->SetParent(root.transform(), false);
        gun._bulletsVfx = engine::GameObject::Create("Tracers")->AddComponent<engine::ParticleSystem>();
        gun._bulletsVfx->transform()->SetParent(root.transform(), false);
        auto* feedback = root.AddComponent<engine::FeedbackPlayer>();
        feedback->duration = 10.0f;
        gun._launchFeedback = feedback;
    }

    kit::SignalBus& Bus() { return bed->Bus(); }
    Core::ObjectSpawner& Pool() { return bed->Pool(); }
    Gun* SpawnGun(const OwnerRef& owner = OwnerRef::Named("Player")) {
        // Gives null when the instance is null or is not a Gun.
        return dynamic_cast<Gun*>(gun->GetInstance(owner));
    }
    // Step(50) ticks 50 times by 0.02, 1.0 in total; zero or a negative count does nothing.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Frame);
        }
    }
    int64_t FrameCount() { return engine.GetTime().frameCount; }

    // Keeps the number of projectiles in the signal, not the projectiles themselves; the ammo
    // pointer is not owned.
    struct Fired {
        Ammo* ammo;
        size_t projectiles;
    };

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Engine engine;
    std::shared_ptr<GunBlueprint> gun;
    std::shared_ptr<GunBlueprint> gatling;
    std::shared_ptr<GunBlueprint> machineGun;
    std::shared_ptr<AmmoBlueprint> single;
    std::shared_ptr<AmmoBlueprint> triple;
    std::shared_ptr<ProjectileBlueprint> torpedo;
    std::shared_ptr<BlueprintContainer> list;
    std::unique_ptr<BlueprintMission> bed;
    // Valid while bed exists, so the constructor calls it after creating the mission.
    kit::DiContainer& mission() { return bed->container; }
    std::unique_ptr<GunHandler> guns;
    std::unique_ptr<ProjectileHandler> projectiles;
    std::unique_ptr<AmmoHandler> ammo;
    std::vector<Fired> fired;
    kit::Disposable firedSubscription;
};

} // namespace Game::Weapons::Testing
