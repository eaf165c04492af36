/*
 * Runs the projectile effects handler inside a real container, signal bus and particle manager,
 * and checks which effects exist after each signal. The fixture ships a small torpedo-speed
 * config, registers effect prefabs, binds the services and starts a level; the tests then spawn
 * projectiles by firing signals and read the result from the handler's trail tables or from the
 * effects found in the scene. Time advances through the testbed's ticks, so a fade or a depletion
 * shows up after enough frames have run. The tests change the upgrades, the mission and the
 * vehicle after setup, which works because the handler reads them when a projectile spawns or a
 * count is asked for.
 */
#include "game/battle/player/particles/ProjectileParticlesHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/player/UpgradeController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "game/core/services/particles/IParticleReference.h"
#include "game/core/services/particles/ParticleContainer.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "game/core/services/particles/ParticleManager.h"
#include "game/core/services/particles/ParticleSystemInstaller.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/upgrades/UpgradesConfigDeserialized.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::ProjectileParticlesHandler_test {
namespace {

using namespace Game::Weapons;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// A projectile as the weapons will make it: a scene component that is its
// own blueprint data, and can be shot down.
class TestProjectile : public engine::MonoBehaviour,
                       public IProjectile,
                       public IProjectileData,
                       public Testing::TestHealthReceiver {
public:
    // Compared with an override's ProjectileType to decide whether the player's vehicle replaces
    // this projectile's effects.
    std::string Id = "Torpedo";
    Core::ProjectileParticleDataContainer Effects;

    const std::string& Identifier() const override { return Id; }
    using IHaveStats::GetStatValue;
    // Declaring this overload would hide the inherited ones, hence the using-declaration above it.
    // The zero does no harm to the tier tests: the tier count follows the upgrade's torpedo speed,
    // not a stat of the projectile.
    float GetStatValue(const std::string&) override { return 0.0f; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    void EditorInitialization() override {}
    // Returning itself keeps the data alive exactly as long as the projectile, so no separate
    // blueprint object has to be owned by the tests.
    const IProjectileData* ObjectData() const override { return this; }
    bool SetData(const IBlueprintObjectData*) override { return true; }
    // Does nothing, so a test that wants a despawn fires the signal itself and the scene object
    // stays usable afterwards.
    void DeSpawn() override {}
    void Launch() override {}
    bool UpdateData(const IBlueprintObjectData&) override { return false; }
    float LifeTime() const override { return 0.0f; }
    bool UseGravity() const override { return false; }
    // Points into this object, so edits a test makes to Effects before the spawn are what the
    // handler sees.
    const Core::ProjectileParticleDataContainer* ProjectileParticleDataContainer() const override { return &Effects; }
};

// Builds one environment's effect set. The prefix goes on the trail and the explosion, so the id
// that plays tells which set was picked: "Deep" gives "DeepTrail", an empty prefix gives "Trail".
ProjectileParticleData Set(LevelEnvironmentType environment, const std::string& prefix) {
    ProjectileParticleData data;
    data.EnvironmentType = environment;
    // An empty id and an unregistered one follow the good id. Both must be skipped without an
    // error, leaving a single trail from this list.
    data.TrailParticleTypes = {prefix + "Trail", "", "NoSuchTrail"};
    // One id per quarter of the speed range, so the full range can use all four.
    data.TrailParticleTierTypes = {"Tier1", "Tier2", "Tier3", "Tier4"};
    data.CinematicTrailParticleTypes = {"CinematicTrail"};
    // The unknown id sits in the middle on purpose: an impact list stops at the first unknown id,
    // so "Splash" must stay silent although it is registered. A trail list skips such an id
    // instead.
    data.CollisionParticleTypes = {prefix + "Explosion", "NoSuchExplosion", "Splash"};
    data.CinematicCollisionParticleTypes = {"CinematicExplosion"};
    data.PrecisionShotParticleTypes = {"Precision"};
    return data;
}

class ProjectileParticlesTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    // The config holds two rows for the same upgrade, and the tier count must use the "Value" row.
    // Its range is 40 to 80, so a quarter is 10. Taking the "Price" row, 10 to 50, would turn
    // speed 40 into three tiers instead of none.
    ProjectileParticlesTest() {
        // Torpedo speed from 40 (level 1) to 80 (the last level).
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::UpgradesConfigDeserialized>(
            bed, R"({"UpgradeConfigs": [{"upgrade_type": "TorpedoSpeed", "config_type": "Value",
                                          "values": [40, 50, 60, 70, 80]},
                                         {"upgrade_type": "TorpedoSpeed", "config_type": "Price",
                                          "values": [10, 20, 30, 40, 50]}]})");
        // A fatal ASSERT cannot be used in a constructor, so a failed start is recorded here and
        // the setup carries on.
        EXPECT_TRUE(bed.Start());
        // Each id goes both to the prefab registry and to the template list. "NoSuchTrail" and
        // "NoSuchExplosion" are in neither, which is what makes them unknown.
        for (const char* id : {"Trail", "OwnTrail", "DeepTrail", "Tier1", "Tier2", "Tier3", "Tier4", "CinematicTrail"}) {
            Register(id, true);
            templates.Particles.push_back(id);
        }
        for (const char* id : {"Explosion", "OwnExplosion", "DeepExplosion", "Splash", "CinematicExplosion", "Precision"}) {
            Register(id, false);
            templates.Particles.push_back(id);
        }

        // The signals are declared and the services bound before mission.Start(), so everything
        // the handler listens to exists by the time it subscribes. A new signal in the handler
        // needs a declaration here too.
        kit::SignalBusInstaller::Install(mission);
        kit::DeclareSignal<LevelStartedSignal>(mission);
        kit::DeclareSignal<LevelUnloadRequestSignal>(mission);
        // The handler's callback takes the interface rather than the concrete signal, so the
        // interface is declared along with it and the tests fire it with AbstractFire. Signals
        // declared plainly go through Fire.
        kit::DeclareSignalWithInterfaces<BlueprintObjectSpawnedSignal, IBlueprintObjectSpawnedSignal,
                                         IStatsObjectSpawnedSignal>(mission);
        kit::DeclareSignalWithInterfaces<BlueprintObjectDeSpawnedSignal, IBlueprintObjectDeSpawnedSignal,
                                         IStatsObjectDeSpawnedSignal>(mission);
        kit::DeclareSignalWithInterfaces<ProjectileCollisionSignal, IProjectileCollisionSignal>(mission);
        kit::DeclareSignalWithInterfaces<LethalOperationSignal, ILethalOperationSignal, IDamageOperationSignal,
                                         IPostHealthOperationSignal, IHealthOperationStep>(mission);
        kit::DeclareSignal<PrecisionStrikeSignal>(mission);
        kit::DeclareSignal<CoreSignals::ToggleCinematicUISignal>(mission);
        mission.BindInstance(templates);
        mission.Install<ParticleSystemInstaller>();
        mission.BindInstance(bed.Config());
        // Tests write to the fixture's upgrades and missionManager after this point and expect the
        // handler to notice, so these must be the same objects, not copies.
        mission.BindInstance(upgrades);
        mission.BindInstance(missionManager);
        mission.BindInstance(playerVehicle);
        // A projectile's trail set is picked while its spawn is handled, so its owner has to be
        // known by then for the vehicle's override to apply.
        mission.BindInterfacesAndSelfTo<OwnershipHandler>().AsSingle().NonLazy();
        mission.BindInterfacesAndSelfTo<ProjectileParticlesHandler>().AsSingle().NonLazy();
        mission.Start();
        bus = &mission.Resolve<kit::SignalBus>();
        manager = &mission.Resolve<ParticleManager>();
        handler = &mission.Resolve<ProjectileParticlesHandler>();
        // Must come before the level start below, or the handler would not hear that signal and
        // would ignore the spawns that follow.
        handler->OnAllInitFinished();

        playerVehicle.PlayerVehicleBp = &vehicle;
        // Spawns are heard between a level's start and its unload, so the fixture leaves each test
        // inside a running level.
        bus->Fire(LevelStartedSignal());
        // Drops whatever the setup logged, so that an error count in a test covers that test
        // alone.
        log.Clear();
    }

    // Registers a template of one of two kinds. A trail loops and emits 20 particles a second; an
    // impact emits a single burst of 3 and ends by itself. Particles of both live half a second,
    // which sets the frame counts the tests wait for.
    void Register(const std::string& id, bool trail) {
        // The flag is captured by value because the registry keeps the builder beyond this call.
        bed.Engine().Prefabs().Register(id, [trail](engine::GameObject& root) {
            root.AddComponent<ParticleControllerComponent>();
            auto* system = root.AddComponent<engine::ParticleSystem>();
            system->main().startLifetime = 0.5f;
            system->main().loop = trail;
            system->main().duration = trail ? 5.0f : 0.1f;
            system->emission().rateOverTime = trail ? 20.0f : 0.0f;
            if (!trail) {
                system->emission().bursts = {{0.0f, 3}};
            }
            // As a designer may leave it: the handler switches it on.
            system->emission().enabled = !trail;
        });
    }

    TestProjectile* Projectile(const std::string& id = "Torpedo") {
        auto* projectile = engine::GameObject::Create(id)->AddComponent<TestProjectile>();
        projectile->Id = id;
        // The order matters: when no set matches the level's environment, the first one is used.
        projectile->Effects.DefaultParticleData = {Set(LevelEnvironmentType::Regular, ""),
                                                   Set(LevelEnvironmentType::Underwater, "Deep")};
        return projectile;
    }
    // Fires the spawn signal and nothing else. A null owner stands for a projectile that is not
    // the player's.
    void Spawn(TestProjectile* projectile, const OwnerRef& owner) {
        bus->AbstractFire(BlueprintObjectSpawnedSignal(owner, projectile));
    }
    // Fired by the player's gun, which the player's vehicle spawned.
    void SpawnForPlayer(TestProjectile* projectile) {
        // The gun's spawn has to be fired first. It ties the gun to the player's key, and the
        // projectile then names the gun as its owner, so ownership is found through two steps:
        // projectile, gun, player.
        auto* gun = engine::GameObject::Create("Gun")->AddComponent<Testing::TestGun>();
        gun->identifier = "Gun";
        bus->AbstractFire(BlueprintObjectSpawnedSignal(Player::PlayerConstants::PlayerOwnershipKey, gun));
        Spawn(projectile, gun);
    }
    // Gives the ids in playing order. A projectile missing from the table and one with no trails
    // both yield an empty list, so checks that an entry is gone look at the table itself.
    std::vector<std::string> TrailIds(const ProjectileParticlesHandler::TrailTable& table, const IProjectile* p) const {
        std::vector<std::string> ids;
        for (const auto& [projectile, trails] : table) {
            if (projectile == p) {
                for (const auto& trail : trails) {
                    ids.push_back(Id(*trail));
                }
            }
        }
        return ids;
    }
    // A reference may have no particle systems left, and then gives an empty id rather than
    // reading past the end.
    static std::string Id(const IParticleReference& reference) {
        return reference.Particles().empty()
                   ? std::string()
                   : reference.Particles()[0]->GetComponent<ParticleControllerComponent>()->Identifier();
    }
    // Live effects of one template, placed where they are.
    std::vector<engine::Vector3> Playing(const std::string& id) const {
        // Inactive effects and those without a parent are left out, so an effect that has ended no
        // longer counts.
        std::vector<engine::Vector3> where;
        for (auto* effect : engine::Object::FindObjectsOfType<ParticleControllerComponent>()) {
            if (effect->Identifier() == id && effect->gameObject()->activeInHierarchy() &&
                effect->transform()->parent()) {
                where.push_back(effect->transform()->position());
            }
        }
        return where;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            bed.Tick(Dt);
        }
    }

    ConfigTestbed bed;
    // Built before the constructor's body runs, so it is already capturing when the services
    // start.
    kit::LogCapture log;
    ParticleContainer templates;
    UpgradeController upgrades;
    MissionManager missionManager;
    PlayerVehicleInitializationHandler playerVehicle;
    Player::PlayerVehicleBlueprint vehicle{"VIISubmarine"};
    // Declared after the objects bound into it. Members are destroyed in reverse order, so the
    // container and its handler go first, while the upgrades, mission and vehicle they point to
    // still exist. Keep new bound objects above this line.
    kit::DiContainer mission{"Mission"};
    kit::SignalBus* bus = nullptr;
    ParticleManager* manager = nullptr;
    ProjectileParticlesHandler* handler = nullptr;
};

TEST_F(ProjectileParticlesTest, ASpawnedProjectileTrailsItsEffectsWhichFadeOutAfterItsDespawn) {
    // The bottom of the speed range, so no tier trail joins the list checked below.
    upgrades.SpeedTorpedo = 40.0f;
    TestProjectile* torpedo = Projectile();
    torpedo->transform()->SetPosition(engine::Vector3(0.0f, -2.0f, 10.0f));
    Spawn(torpedo, nullptr);
    EXPECT_EQ(TrailIds(handler->Trails(), torpedo), (std::vector<std::string>{"Trail"}))
        << "the empty id and the unknown one are skipped";
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "the handler asks before it plays";

    // Holds its own share of the reference, because the table entry disappears at the despawn and
    // the trail's fade is checked after that.
    const std::shared_ptr<IParticleReference> trail = handler->Trails()[0].second[0];
    EXPECT_TRUE(trail->Particles()[0]->emission().enabled);
    torpedo->transform()->SetPosition(engine::Vector3(0.0f, -2.0f, 30.0f));
    // Ten frames are about 0.17 seconds, enough for some three particles at 20 a second, and they
    // give the trail time to move to the projectile's new place.
    Frames(10);
    EXPECT_GT(trail->Particles()[0]->particleCount(), 0);
    EXPECT_NEAR(trail->Particles()[0]->transform()->position().z, 30.0f, 1e-4f) << "it follows";

    bus->AbstractFire(BlueprintObjectDeSpawnedSignal(torpedo));
    EXPECT_TRUE(handler->Trails().empty());
    EXPECT_FALSE(trail->IsDisposed()) << "left to fade, not cut";
    EXPECT_FALSE(trail->Particles()[0]->emission().enabled);
    // Forty frames are about 0.67 seconds, longer than the half second the last particle can live.
    Frames(40);
    EXPECT_TRUE(trail->IsDisposed()) << "depleted and given back";
}

// Each quarter of the torpedo-speed range adds one tier trail, up to the
// number of tier ids there are.
TEST_F(ProjectileParticlesTest, TierTrailsGrowWithTheTorpedoSpeed) {
    struct Case {
        float speed;
        size_t tierIds;
        int expected;
    };
    // With 40 to 80 a quarter is 10, and the count is the whole quarters passed: 49.9 gives 0.99,
    // so none, while 50 gives 1. Speed 30 lies below the range and must not go negative; 120 would
    // give 8 and is held at 4. The number of ids caps the result too, so 60 with one id gives 1
    // instead of 2.
    const Case cases[] = {{40.0f, 4, 0}, {30.0f, 4, 0}, {49.9f, 4, 0}, {50.0f, 4, 1}, {60.0f, 4, 2},
                          {60.0f, 1, 1}, {70.0f, 4, 3}, {80.0f, 4, 4}, {80.0f, 3, 3}, {120.0f, 4, 4}};
    for (const Case& c : cases) {
        upgrades.SpeedTorpedo = c.speed;
        EXPECT_EQ(handler->TierTrailCount(c.tierIds), c.expected) << "speed " << c.speed << ", " << c.tierIds << " ids";
    }

    upgrades.SpeedTorpedo = 60.0f;
    TestProjectile* torpedo = Projectile();
    Spawn(torpedo, nullptr);
    // The projectile's own trail comes first, then the tier trails in list order from the lowest.
    EXPECT_EQ(TrailIds(handler->Trails(), torpedo), (std::vector<std::string>{"Trail", "Tier1", "Tier2"}));
}

TEST_F(ProjectileParticlesTest, TheLevelsEnvironmentAndThePlayersVehiclePickTheEffects) {
    // An underwater chunk.
    LevelConfig deep;
    deep.EnvironmentType = LevelEnvironmentType::Underwater;
    auto chunk = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, LevelType::Regular), deep);
    // A mission with a single chunk, so the chunk's environment is the level's. Until now no
    // mission was set and the Regular environment applied.
    missionManager.CurrentMissionConfig = std::make_shared<MissionConfig>(MissionProgressType::Regular, 1,
                                                                          std::vector{chunk});
    TestProjectile* enemy = Projectile();
    Spawn(enemy, nullptr);
    EXPECT_EQ(TrailIds(handler->Trails(), enemy), (std::vector<std::string>{"DeepTrail"}));

    // Past the last chunk the last one still counts.
    missionManager.CurrentMissionConfig->CurrentChunkIndex = 5;
    // Index 5 in a list of one falls back to the last chunk, at index 0, rather than to the
    // Regular default, which would have given "Trail".
    TestProjectile* late = Projectile();
    Spawn(late, nullptr);
    EXPECT_EQ(TrailIds(handler->Trails(), late), (std::vector<std::string>{"DeepTrail"}));

    // The vehicle's own effects for its torpedoes; a night level has no set
    // of its own, so the first set serves.
    ProjectileParticleOverrideData own;
    own.ProjectileType = "Torpedo";
    // The level is still the underwater one from above, so this lone Regular set matches nothing
    // and is reached as the first in the list. The vehicle's set wins even though the projectile
    // has an exact underwater match of its own.
    own.ProjectileParticleDataContainer.DefaultParticleData = {Set(LevelEnvironmentType::Regular, "Own")};
    // Assigned long after the level started, so the handler has to look overrides up at each spawn
    // instead of keeping them from the level's start.
    vehicle.ObjectData().ProjectileParticleOverrides = std::vector{own};
    TestProjectile* players = Projectile();
    SpawnForPlayer(players);
    EXPECT_EQ(TrailIds(handler->Trails(), players), (std::vector<std::string>{"OwnTrail"}));

    TestProjectile* playersShell = Projectile("Shell");
    SpawnForPlayer(playersShell);
    EXPECT_EQ(TrailIds(handler->Trails(), playersShell), (std::vector<std::string>{"DeepTrail"}))
        << "no override for shells: the blueprint's own";

    TestProjectile* enemyTorpedo = Projectile();
    // Same type as the override, but the named owner does not lead back to the player's key.
    Spawn(enemyTorpedo, OwnerRef::Named("an enemy gun"));
    EXPECT_EQ(TrailIds(handler->Trails(), enemyTorpedo), (std::vector<std::string>{"DeepTrail"}))
        << "the override is the player's";
}

TEST_F(ProjectileParticlesTest, ImpactsPlayTheirListUpToTheFirstUnknownIdWhereTheProjectileIs) {
    TestProjectile* shell = Projectile("Shell");
    shell->transform()->SetPosition(engine::Vector3(7.0f, 0.0f, 3.0f));
    Spawn(shell, nullptr);
    // An empty contact: the effect's place must come from the projectile's transform, which the x
    // of 7 below confirms.
    const engine::Collision contact;
    bus->AbstractFire(ProjectileCollisionSignal(shell, &contact));
    ASSERT_EQ(Playing("Explosion").size(), 1u);
    EXPECT_NEAR(Playing("Explosion")[0].x, 7.0f, 1e-4f);
    EXPECT_TRUE(Playing("Splash").empty()) << "it comes after the unknown id";

    // Shot down: the same effects.
    bus->AbstractFire(
        LethalOperationSignal(std::make_shared<DamageOperationInfo>(std::make_shared<DamageOperationData>(10), shell)));
    // No frame has passed since the collision, so the first explosion is still playing and the
    // second adds to it.
    EXPECT_EQ(Playing("Explosion").size(), 2u);

    bus->Fire(PrecisionStrikeSignal(nullptr, shell));
    EXPECT_EQ(Playing("Precision").size(), 1u);

    // Impacts end by depletion, not by following the shell.
    Frames(60);
    // The burst effect lasts 0.1 seconds and its particles half a second more, so one second of
    // frames is ample. The shell is never despawned, which shows that the impact ends without it.
    EXPECT_TRUE(Playing("Explosion").empty());
}

TEST_F(ProjectileParticlesTest, TheKillCameraAddsCinematicTrailsAndThePlayersCinematicImpacts) {
    // Switched on with nothing in flight: nothing to trail, but the
    // player's impacts get their cinematic explosion from now on.
    bus->Fire(CoreSignals::ToggleCinematicUISignal(true));
    // With the camera switched on before any spawn there is no latest projectile to pick, which
    // must be harmless.
    EXPECT_TRUE(handler->KillCamTrails().empty());
    TestProjectile* players = Projectile();
    SpawnForPlayer(players);
    const engine::Collision contact;
    bus->AbstractFire(ProjectileCollisionSignal(players, &contact));
    EXPECT_EQ(Playing("CinematicExplosion").size(), 1u);
    TestProjectile* enemy = Projectile();
    Spawn(enemy, nullptr);
    bus->AbstractFire(ProjectileCollisionSignal(enemy, &contact));
    // The count stays at the one from the player's impact, since no frames run in between to end
    // it.
    EXPECT_EQ(Playing("CinematicExplosion").size(), 1u) << "only for the player's";

    // On again while the enemy torpedo is the latest in flight.
    bus->Fire(CoreSignals::ToggleCinematicUISignal(true));
    // The player's torpedo is still in flight as well, yet the trail goes to the projectile
    // spawned last.
    EXPECT_EQ(TrailIds(handler->KillCamTrails(), enemy), (std::vector<std::string>{"CinematicTrail"}));
    const std::shared_ptr<IParticleReference> cinematic = handler->KillCamTrails()[0].second[0];
    bus->Fire(CoreSignals::ToggleCinematicUISignal(false));
    EXPECT_TRUE(handler->KillCamTrails().empty());
    // As with a despawn, the trail stops emitting and is left to fade; just its table entry goes
    // at once.
    EXPECT_FALSE(cinematic->Particles()[0]->emission().enabled);
    EXPECT_EQ(TrailIds(handler->Trails(), enemy), (std::vector<std::string>{"Trail"})) << "its own trail stays";
}

TEST_F(ProjectileParticlesTest, AfterALevelUnloadNoTrailSurvivesAndNothingIsHeardUntilTheNextLevel) {
    TestProjectile* a = Projectile();
    TestProjectile* b = Projectile();
    Spawn(a, nullptr);
    Spawn(b, nullptr);
    bus->Fire(CoreSignals::ToggleCinematicUISignal(true));
    std::vector<std::shared_ptr<IParticleReference>> all;
    for (const auto* table : {&handler->Trails(), &handler->KillCamTrails()}) {
        for (const auto& [projectile, trails] : *table) {
            all.insert(all.end(), trails.begin(), trails.end());
        }
    }
    // Two ordinary trails and one cinematic trail, as the camera follows a single projectile. A
    // fatal check, because with an empty list the disposal loop below would pass without testing
    // anything.
    ASSERT_EQ(all.size(), 3u);

    bus->Fire(LevelUnloadRequestSignal(true));
    EXPECT_TRUE(handler->Trails().empty());
    EXPECT_TRUE(handler->KillCamTrails().empty());
    for (const auto& trail : all) {
        // Unlike after a despawn, the trails are disposed within the signal itself, before any
        // frame runs, so none fades into the next level.
        EXPECT_TRUE(trail->IsDisposed());
    }
    Frames(1);
    // The list above still shares the references, so the manager's count must not depend on others
    // letting go of them.
    EXPECT_EQ(manager->LiveCount(), 0u);

    Spawn(Projectile(), nullptr);
    EXPECT_TRUE(handler->Trails().empty()) << "the level's subscriptions ended";
    bus->Fire(LevelStartedSignal());
    TestProjectile* next = Projectile();
    Spawn(next, nullptr);
    EXPECT_EQ(TrailIds(handler->Trails(), next), (std::vector<std::string>{"Trail"}));

    // An unload ends just the level's subscriptions, so the next start is heard. Dispose also ends
    // the one for level starts, so the start fired below brings nothing back.
    handler->Dispose();
    EXPECT_TRUE(handler->Trails().empty());
    bus->Fire(LevelStartedSignal());
    Spawn(Projectile(), nullptr);
    EXPECT_TRUE(handler->Trails().empty()) << "disposed: it hears nothing more";
}

} // namespace
} // namespace Game::Core::ProjectileParticlesHandler_test
