#include "game/battle/weapons/enemy/EnemyGunBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/enemy/GunNozzleParticle.h"
#include "game/battle/weapons/projectiles/ICurveBasedProjectile.h"
#include "game/battle/weapons/projectiles/IEnemyGunProjectileProvider.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Weapons::EnemyGunBase_test {
namespace {

using engine::Vector3;
using Pellan::PellanKeltaIntegration::Load::EnemyGunSettings;
using Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration;

constexpr float Frame = 0.02f;

// Something to shoot at: a box (or more) at a place.
class FakeTarget final : public engine::MonoBehaviour, public IHaveColliders {
public:
    std::vector<engine::Collider*> colliders;
    const std::vector<engine::Collider*>& Colliders() const override { return colliders; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
};

// One shot as the shell saw it.
struct Shot {
    double time = 0.0;
    EnemyGunType type = EnemyGunType::SmallCannon;
    Vector3 from{0.0f};
    bool hit = false;
    Vector3 aim{0.0f};
    float speed = 0.0f;
    float directShot = 0.0f;
    std::function<void()> onHit;
};

// Shells that only remember how they were fired.
class RecordingShell final : public ICurveBasedProjectile {
public:
    explicit RecordingShell(Shot& shot) : _shot(shot) {}
    void Create(Vector3, engine::Quaternion) override {}
    void Fire(bool toPlayer, Vector3 playerPos, float bulletSpeed, Vector3 nozzlePosition, float distanceToDirectShot,
              std::function<void()> playerHit) override {
        _shot.hit = toPlayer;
        _shot.aim = playerPos;
        _shot.speed = bulletSpeed;
        _shot.from = nozzlePosition;
        _shot.directShot = distanceToDirectShot;
        _shot.onHit = std::move(playerHit);
    }
    Core::ObservableEvent<>& Exploded() override { return exploded; }
    void Deactivate() override { exploded.Clear(); }
    Core::ObservableEvent<> exploded;

private:
    Shot& _shot;
};

class RecordingProvider final : public IEnemyGunProjectileProvider {
public:
    explicit RecordingProvider(engine::Engine& engine) : _engine(engine) {}
    ICurveBasedProjectile* Spawn(EnemyGunType gunType, Vector3 position, engine::Quaternion) override {
        if (refuse) {
            return nullptr;
        }
        Shot& shot = shots.emplace_back();
        shot.time = _engine.GetTime().time;
        shot.type = gunType;
        shot.from = position;
        return &shells.emplace_back(shot);
    }
    void Despawn(ICurveBasedProjectile*, EnemyGunType) override { ++despawns; }

    bool refuse = false;
    // Deques: a shell keeps its shot by reference.
    std::deque<Shot> shots;
    std::deque<RecordingShell> shells;
    int despawns = 0;

private:
    engine::Engine& _engine;
};

EnemyGunSettings Settings(std::string id, int burst, int rpm, float reloadMin, float reloadMax, float accuracy) {
    EnemyGunSettings settings;
    settings.GunId = std::move(id);
    settings.GunType = EnemyGunType::MidCannon;
    settings.DamagePerShot = 10.0f;
    settings.BurstCount = burst;
    settings.RpmFireRate = rpm;
    settings.ReloadTimeMin = reloadMin;
    settings.ReloadTimeMax = reloadMax;
    settings.Accuracy = accuracy;
    settings.BulletSpeed = 60.0f;
    settings.ShotDistance = 15.0f;
    return settings;
}

// A gun of two nozzles at (0, 6, 0) on a ship, a target box 100 units
// ahead, and the section's gun settings the test gives.
struct GunRig {
    engine::Engine engine;
    kit::LogCapture log;
    EnemyShootBackConfiguration section;
    RecordingProvider provider{engine};
    FakeTarget* target = nullptr;
    EnemyGunBase* gun = nullptr;
    std::vector<float> hits;

    explicit GunRig(std::vector<EnemyGunSettings> settings) {
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings appSettings = application.Settings();
        appSettings.assetsPath = PK_ASSETS_DIR;
        application.Configure(appSettings);
        Core::PhysicsLayers::Apply(engine);
        kit::EngineRandom::Shared().InitState(3);
        section.GetDeserialized().GunSettings = std::move(settings);

        engine::GameObject* targetObject = engine::GameObject::Create("Target");
        targetObject->transform()->SetPosition(Vector3(0, 0, 100));
        target = targetObject->AddComponent<FakeTarget>();
        auto* box = targetObject->AddComponent<engine::BoxCollider>();
        box->SetCenter(Vector3(0, 2, 0));
        box->SetSize(Vector3(6, 4, 60));
        target->colliders = {box};

        engine::GameObject* ship = engine::GameObject::Create("Ship");
        engine::GameObject* turret = engine::GameObject::Create("Gun0", ship->transform());
        turret->transform()->SetLocalPosition(Vector3(0, 6, 0));
        gun = turret->AddComponent<EnemyGunBase>();
        for (float x : {-0.4f, 0.4f}) {
            engine::GameObject* nozzle = engine::GameObject::Create("Nozzle", turret->transform());
            nozzle->transform()->SetLocalPosition(Vector3(x, 0.5f, 4.0f));
            auto* particle = nozzle->AddComponent<GunNozzleParticle>();
            engine::GameObject* flash = engine::GameObject::Create("FireParticle", nozzle->transform());
            particle->fireParticle = flash->AddComponent<engine::ParticleSystem>();
            flash->SetActive(false);
            gun->gunNozzles.emplace_back(particle);
        }
        gun->UseConfiguration(&section);
        gun->UseProjectileProvider(&provider);
    }
    void Shoot(const std::string& id) {
        gun->SetGunId(id);
        gun->StartShooting(target, [this](float damage) { hits.push_back(damage); });
    }
    double Now() { return engine.GetTime().time; }
    std::string Errors() const {
        std::string lines;
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level == kit::LogLevel::Error) {
                lines += entry.message + "\n";
            }
        }
        return lines;
    }
    bool Logged(const std::string& text) const {
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.message == text) {
                return true;
            }
        }
        return false;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
            engine.Tick(Frame);
        }
    }
};

// A burst of 3 at 120 rounds a minute fires at 0.5, 1.0 and 1.5 s, then
// rests the reload drawn once for this StartShooting, and again; the
// nozzles take turns, each shot aimed at the middle of the target's boxes
// with the settings' speed and straight-shot distance, and its muzzle
// flashes for half a second.
TEST(EnemyGun, FiresBurstsOnTimeFromItsNozzlesInTurn) {
    GunRig rig({Settings("twin", 3, 120, 2.0f, 4.0f, 1.0f)});
    const double started = rig.Now();
    rig.Shoot("twin");
    const float reload = rig.gun->ReloadTime();
    ASSERT_GE(reload, 2.0f);
    ASSERT_LE(reload, 4.0f);
    rig.Seconds(1.5f + reload + 1.5f + reload + 0.1f);

    const std::vector<double> expected = {0.5, 1.0, 1.5, 1.5 + reload + 0.5, 1.5 + reload + 1.0,
                                          1.5 + reload + 1.5, 3.0 + 2 * reload + 0.5};
    ASSERT_GE(rig.provider.shots.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const Shot& shot = rig.provider.shots[i];
        EXPECT_NEAR(shot.time - started, expected[i], 1.5 * Frame) << "shot " << i;
        const float side = i % 2 == 0 ? -0.4f : 0.4f;
        EXPECT_NEAR(shot.from.x, side, 0.5f) << "nozzles in turn, shot " << i;
        EXPECT_EQ(shot.type, EnemyGunType::MidCannon);
        EXPECT_TRUE(shot.hit);
        EXPECT_EQ(shot.aim, Vector3(0, 2, 100));
        EXPECT_EQ(shot.speed, 60.0f);
        EXPECT_EQ(shot.directShot, 15.0f);
    }
    EXPECT_EQ(rig.provider.shots.size(), 6u) << "the third burst is a reload away";

    // The turret turned to face the target, about the vertical axis only.
    const Vector3 forward = rig.gun->transform()->forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_GT(forward.z, 0.99f);

    // A hit reports the settings' damage and hands the shell back.
    rig.provider.shots[0].onHit();
    EXPECT_EQ(rig.hits, std::vector<float>{10.0f});
    EXPECT_EQ(rig.provider.despawns, 1);
    // One that meets the sea or land goes back too.
    rig.provider.shells[1].exploded.SafeInvoke();
    EXPECT_EQ(rig.provider.despawns, 2);

    rig.gun->StopShooting();
    EXPECT_FALSE(rig.gun->IsShooting());
    const size_t fired = rig.provider.shots.size();
    rig.Seconds(10.0f);
    EXPECT_EQ(rig.provider.shots.size(), fired);
    EXPECT_EQ(rig.Errors(), "");
}

// The muzzle flash: its effect's object is on for half a second per shot,
// and a shot while it shows starts no second one.
TEST(EnemyGun, TheMuzzleFlashShowsHalfASecond) {
    GunRig rig({});
    GunNozzleParticle* nozzle = rig.gun->gunNozzles[0].Get();
    engine::GameObject* flash = nozzle->fireParticle->gameObject();
    nozzle->PlayFireParticle();
    rig.Seconds(2 * Frame);
    EXPECT_TRUE(flash->activeSelf());
    rig.Seconds(0.3f);
    nozzle->PlayFireParticle();
    rig.Seconds(0.25f);
    EXPECT_FALSE(flash->activeSelf()) << "half a second after the first";
    EXPECT_FALSE(nozzle->IsFireParticlePlaying());
}

// The hit draw: an integer in [0, 100) that the accuracy times 100 must
// reach, so accuracy 0 still hits about once in a hundred shots and 0.99
// and above always hit.
TEST(EnemyGun, HitsByItsAccuracyWithAChanceInAHundredAtNone) {
    struct Case {
        float accuracy;
        int minHits;
        int maxHits;
    };
    const int shots = 2000;
    for (const Case& c : std::vector<Case>{{0.0f, 5, 45}, {0.5f, 900, 1100}, {0.99f, shots, shots}, {1.0f, shots, shots}}) {
        SCOPED_TRACE(c.accuracy);
        GunRig rig({Settings("gun", 100, 6000, 0.0f, 0.0f, c.accuracy)});
        rig.Shoot("gun");
        while (rig.provider.shots.size() < static_cast<size_t>(shots)) {
            rig.Seconds(Frame);
        }
        int hits = 0;
        for (int i = 0; i < shots; ++i) {
            hits += rig.provider.shots[static_cast<size_t>(i)].hit ? 1 : 0;
        }
        EXPECT_GE(hits, c.minHits);
        EXPECT_LE(hits, c.maxHits);
    }
}

// What keeps a gun silent: its id in no settings, a rate of fire of 0 or
// less (which would divide by zero), a burst of no shots; each says so once,
// and the gun fires nothing. An empty id takes the default gun's. A shell
// the provider cannot give is no shot.
TEST(EnemyGun, BadSettingsKeepItSilentWithOneError) {
    struct Case {
        const char* name;
        std::string id;
        std::vector<EnemyGunSettings> settings;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no settings for its id", "unknown", {Settings("other", 3, 120, 1, 1, 1)},
         "No gun settings for the gun id \"unknown\": the gun does not shoot"},
        {"no rate of fire", "still", {Settings("still", 3, 0, 1, 1, 1)},
         "The gun settings \"still\" fire 3 shots a burst at 0 rounds a minute: the gun does not shoot"},
        {"a negative rate", "back", {Settings("back", 3, -60, 1, 1, 1)},
         "The gun settings \"back\" fire 3 shots a burst at -60 rounds a minute: the gun does not shoot"},
        {"no shots a burst", "empty", {Settings("empty", 0, 120, 0, 0, 1)},
         "The gun settings \"empty\" fire 0 shots a burst at 120 rounds a minute: the gun does not shoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GunRig rig(c.settings);
        rig.Shoot(c.id);
        rig.Seconds(5.0f);
        rig.Shoot(c.id);
        rig.Seconds(5.0f);
        EXPECT_TRUE(rig.provider.shots.empty());
        EXPECT_FALSE(rig.gun->IsShooting());
        EXPECT_EQ(rig.log.Count(kit::LogLevel::Error), 1u);
        EXPECT_NE(rig.Errors().find(c.error), std::string::npos) << rig.Errors();
    }

    GunRig rig({Settings("mid.cannon.destroyer", 1, 600, 1, 1, 1)});
    rig.Shoot("");
    EXPECT_EQ(rig.gun->GetGunId(), "mid.cannon.destroyer");
    rig.provider.refuse = true;
    rig.Seconds(1.0f);
    EXPECT_TRUE(rig.provider.shots.empty());
    rig.provider.refuse = false;
    rig.Seconds(1.0f);
    EXPECT_FALSE(rig.provider.shots.empty());
    EXPECT_EQ(rig.log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(rig.log.Count(kit::LogLevel::Warning), 1u) << "the missing id";
}

// The line of sight: a solid thing taller than the gun plus 5.5 between gun
// and target blocks it; anything lower, the target's own box, and nothing
// at all let the shot go.
TEST(EnemyGun, OnlySomethingTallerThanTheGunBlocksItsSight) {
    struct Case {
        const char* name;
        float blockHeight;
        bool visible;
    };
    for (const Case& c : std::vector<Case>{{"nothing between", 0.0f, true},
                                           {"a low block", 10.0f, true},
                                           {"a tall block", 14.0f, false}}) {
        SCOPED_TRACE(c.name);
        GunRig rig({Settings("gun", 1, 600, 1, 1, 1)});
        if (c.blockHeight > 0.0f) {
            engine::GameObject* block = engine::GameObject::Create("Block");
            block->transform()->SetPosition(Vector3(0, c.blockHeight / 2.0f, 50));
            block->AddComponent<engine::BoxCollider>()->SetSize(Vector3(20, c.blockHeight, 4));
        }
        rig.engine.Tick(Frame);
        EXPECT_EQ(rig.gun->CanSee(*rig.target), c.visible);
        rig.Shoot("gun");
        rig.Seconds(1.0f);
        EXPECT_EQ(rig.provider.shots.empty(), !c.visible);
        EXPECT_EQ(rig.Logged("[Enemy Guns] [$Gun0] player is not in line of sight. Returning"), !c.visible);
    }
}

} // namespace
} // namespace Game::Weapons::EnemyGunBase_test
