/*
 * Spawns real blueprint objects through the pool, the container and the signal bus, and checks
 * what each step of their life leaves behind. The fixture builds a mission over one shell
 * blueprint and one ammunition blueprint and logs every spawned and despawned signal. Tests spawn
 * with GetInstance, end the object by DeSpawn, refused data or destruction, and then compare hook
 * counts, the signal log and the owner records. Destruction waits for the frame's end, so tests
 * that destroy an object must tick the engine before they look at the final state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/projectiles/CurveProjectileData.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/BlueprintMission.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/pools/ObjectSpawner.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::BlueprintSpawn_test {
namespace {

// Hook counts that can outlive the object they count.
struct DeSpawnHooks {
    int pre = 0;
    int post = 0;
};

// A projectile that counts its hooks; a test that watches it past its
// destruction points `hooks` at counts of its own.
class CountingShell final : public ProjectileBase {
public:
    int received = 0;
    int preDeSpawns = 0;
    int postDeSpawns = 0;
    // Null unless a test sets it. The counts it points at must live until the object is destroyed,
    // since both hooks write through it.
    DeSpawnHooks* hooks = nullptr;

protected:
    // SetData calls this only after it has accepted the data, so the count is of deliveries, not
    // of attempts.
    void DataReceived() override { ++received; }
    void PreDeSpawn() override {
        ++preDeSpawns;
        if (hooks) ++hooks->pre;
    }
    void PostDeSpawn() override {
        ++postDeSpawns;
        if (hooks) ++hooks->post;
    }
    void OnLaunched() override {}
    void OnCollided(const engine::Collision&) override {}
    void OnTriggered(engine::Collider*) override {}
};

// A projectile blueprint that counts its data updates.
class CountingShellBlueprint final : public ProjectileBlueprint {
public:
    using ProjectileBlueprint::ProjectileBlueprint;
    int updates = 0;

protected:
    void OnObjectDataUpdated() override { ++updates; }
};

// What each signal said, in order.
struct SignalLog {
    // The pointers may outlive their objects, so they are for comparing and not for dereferencing
    // once an object is destroyed.
    std::vector<std::pair<OwnerRef, IBlueprintObject*>> spawned;
    std::vector<IBlueprintObject*> deSpawned;
};

// A mission container with the blueprint and stat systems over one list:
// a shell from a registered template and an Ammo from a generated one.
class BlueprintSpawnTest : public ::testing::Test {
protected:
    BlueprintSpawnTest() {
        // The identifier is set on the template and goes with each copy made from it. It has to
        // equal the blueprint's "Shell", because the stats of an instance are looked up by it.
        engine.Prefabs().Register("CountingShell", [](engine::GameObject& root) {
            root.AddComponent<CountingShell>()->SetIdentifier("Shell");
        });
        // The 100 is the Damage that the stat checks start from.
        shell = std::make_shared<CountingShellBlueprint>("Shell", ProjectileData{}, ProjectileStatData(40, 100),
                                                         "CountingShell");
        ammo = std::make_shared<AmmoBlueprint>("HeavyTorpedo", AmmoBlueprintData{}, AmmoStatData(2.0f));
        mission = std::make_unique<Testing::BlueprintMission>(
            std::make_shared<BlueprintContainer>(std::vector<std::shared_ptr<IObjectBlueprint>>{shell, ammo}));
        list = mission->list;

        // Subscribed before the first spawn, so indexes into the log count from the first object a
        // test makes.
        auto& bus = mission->Bus();
        subscriptions.Add(bus.Subscribe<IBlueprintObjectSpawnedSignal>([this](const IBlueprintObjectSpawnedSignal& s) {
            log.spawned.emplace_back(s.Owner(), s.BlueprintObject());
        }));
        subscriptions.Add(bus.Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& s) { log.deSpawned.push_back(s.BlueprintObject()); }));
        // A handler over the list injects its blueprints.
        handler = std::make_unique<ProjectileHandler>(*list, &mission->container);
        // The projectile handler passes over ammunition, so this blueprint has to be injected by
        // hand before it can spawn.
        mission->Inject(*ammo);
    }

    OwnershipHandler& Ownership() { return mission->container.Resolve<OwnershipHandler>(); }

    // Members are destroyed in reverse order: the subscriptions end before the mission whose bus
    // they listen to, and the engine goes last.
    engine::Engine engine;
    std::shared_ptr<CountingShellBlueprint> shell;
    std::shared_ptr<AmmoBlueprint> ammo;
    std::shared_ptr<BlueprintContainer> list;
    std::unique_ptr<Testing::BlueprintMission> mission;
    kit::CompositeDisposable subscriptions;
    SignalLog log;
    std::unique_ptr<ProjectileHandler> handler;
};

TEST_F(BlueprintSpawnTest, EachSpawnIsOwnedByItsRequestorAndReceivesTheBlueprintsData) {
    // The key joins the template name and the identifier, so two blueprints that share a template
    // still have different keys.
    EXPECT_EQ(shell->PoolKey(), "CountingShell/Shell");
    const OwnerRef player = OwnerRef::Named("Player");
    // The carrier belongs to the player and the first shell to the carrier, which gives an owner
    // chain of two steps. The second shell has another owner and serves as the control.
    Ammo* carrier = ammo->GetInstance(player);
    ASSERT_NE(carrier, nullptr);
    CountingShell* first = dynamic_cast<CountingShell*>(shell->GetInstance(carrier));
    CountingShell* second = dynamic_cast<CountingShell*>(shell->GetInstance(OwnerRef::Named("Enemy")));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Entry 0 is the carrier, 1 the first shell and 2 the second.
    ASSERT_EQ(log.spawned.size(), 3u);
    EXPECT_EQ(log.spawned[1].first, OwnerRef(carrier));
    EXPECT_EQ(log.spawned[2].first, OwnerRef::Named("Enemy"));
    EXPECT_EQ(first->ObjectData(), &shell->ObjectData()) << "the blueprint's data, not a copy";
    EXPECT_EQ(first->received, 1);

    // The owner record exists as soon as the spawn returns, and stats read
    // through the chain.
    OwnerRef root;
    // The walk goes from shell to carrier to player. The direct owner would be the carrier.
    ASSERT_TRUE(Ownership().TryGetRootOwner(first, root));
    EXPECT_EQ(root, player);
    // The effect is stored for a root owner and a blueprint, not on an instance: the first shell
    // reads 100 + 5 = 105, while the second, whose root is the enemy, still reads 100.
    mission->container.Resolve<StatHandler>().ApplyContainerBasedEffect(player, *shell, ProjectileStatType::Damage,
                                                                        "Up", 5.0f);
    EXPECT_FLOAT_EQ(first->GetStatValue(ProjectileStatType::Damage), 105);
    EXPECT_FLOAT_EQ(second->GetStatValue(ProjectileStatType::Damage), 100) << "another root owner";
    EXPECT_FLOAT_EQ(carrier->GetStatValue(AmmoStatType::Cooldown), 2) << "a generated template names its blueprint";

    // Back to the pool and out again for another owner: the same instance,
    // the data again, a new spawned signal with the new owner.
    first->DeSpawn();
    EXPECT_EQ(first->preDeSpawns, 1);
    EXPECT_EQ(first->postDeSpawns, 1);
    ASSERT_EQ(log.deSpawned.size(), 1u);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Here `root` only fills the out parameter; the answer alone matters.
    EXPECT_FALSE(Ownership().TryGetOwner(first, root));
    auto* again = dynamic_cast<CountingShell*>(shell->GetInstance(OwnerRef::Named("Enemy")));
    EXPECT_EQ(again, first) << "reused from the pool";
    // The counter belongs to the instance and survives the pool, so the second delivery brings it
    // to 2.
    EXPECT_EQ(again->received, 2);
    EXPECT_EQ(log.spawned.back().first, OwnerRef::Named("Enemy"));
    // With the enemy as its root owner the reused shell no longer gets the player's 5.
    EXPECT_FLOAT_EQ(again->GetStatValue(ProjectileStatType::Damage), 100);
}

TEST_F(BlueprintSpawnTest, DataOfAnotherKindIsRefusedAndTheObjectGoesBack) {
    auto* instance = dynamic_cast<CountingShell*>(shell->GetInstance(OwnerRef::Named("Player")));
    ASSERT_NE(instance, nullptr);
    const CurveProjectileData otherKind;
    // The cast to the shell's own data type gives null for both arguments, so each call despawns
    // the object and returns before the stored data pointer is written.
    EXPECT_FALSE(instance->SetData(&otherKind));
    EXPECT_FALSE(instance->SetData(nullptr));
    EXPECT_EQ(instance->received, 1) << "nothing was received";
    EXPECT_EQ(instance->ObjectData(), &shell->ObjectData()) << "the data it had stays";
    // Each refusal runs the whole of DeSpawn, the second one on an object that is already back, so
    // hooks and signals both count 2.
    EXPECT_EQ(instance->preDeSpawns, 2);
    EXPECT_EQ(log.deSpawned.size(), 2u);
    EXPECT_FALSE(instance->gameObject()->activeSelf());
    EXPECT_EQ(Ownership().ActiveObjectCount(), 0);
}

TEST_F(BlueprintSpawnTest, ADestroyedInstanceLeavesWithOneSignalAndWithoutItsHooks) {
    auto* instance = dynamic_cast<CountingShell*>(shell->GetInstance(OwnerRef::Named("Player")));
    ASSERT_NE(instance, nullptr);
    engine::Object::Destroy(instance->gameObject());
    // Destroy only marks the object. The tick carries it out and runs OnDestroy, which takes the
    // object out of the pool and fires the signal without calling either hook.
    engine.Tick(1.0f / 60.0f);
    ASSERT_EQ(log.deSpawned.size(), 1u);
    EXPECT_EQ(Ownership().ActiveObjectCount(), 0);
    EXPECT_TRUE(mission->Pool().SpawnedObjects().empty());

    // The pool makes a new one for the next spawn.
    auto* next = dynamic_cast<CountingShell*>(shell->GetInstance(OwnerRef::Named("Player")));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->preDeSpawns, 0);
}

// The pool's own destruction (a share after a level, or all of it) lets each
// object leave at once with one despawned signal: the object's destruction at
// the end of the frame must not reach the pool again.
TEST_F(BlueprintSpawnTest, AnInstanceThePoolDestroysLeavesOnceAndNeverReturnsToIt) {
    // One shell stays out and the other goes back, so the disposal below meets both a spawned and
    // a pooled object.
    auto* spawned = dynamic_cast<CountingShell*>(shell->GetInstance(OwnerRef::Named("Player")));
    auto* idle = dynamic_cast<CountingShell*>(shell->GetInstance(OwnerRef::Named("Player")));
    ASSERT_NE(spawned, nullptr);
    ASSERT_NE(idle, nullptr);
    DeSpawnHooks spawnedHooks;
    // The shell's own counters are gone after the tick, so its hooks also write to counts on this
    // stack frame.
    spawned->hooks = &spawnedHooks;
    idle->DeSpawn();
    // Drops the signal of the ordinary despawn above, leaving only what the disposal causes.
    log.deSpawned.clear();

    // OnReleasedByPool clears the object's pool pointer and fires the signal now. OnDestroy later
    // finds that pointer null and returns at once.
    mission->Pool().DisposePooledObjects<ProjectileBase>(1.0f);
    EXPECT_EQ(Ownership().ActiveObjectCount(), 0) << "gone from the records at once";
    // The total is only compared before and after the tick; the spawned shell's own signal is
    // counted separately below.
    const size_t leftAtOnce = log.deSpawned.size();
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(log.deSpawned.size(), leftAtOnce) << "no second signal when the destruction runs";
    // Compares pointer values only; nothing is read through `spawned`.
    EXPECT_EQ(std::count(log.deSpawned.begin(), log.deSpawned.end(), spawned), 1);
    // `spawned` is destroyed by now: only its pointer value and its own counts remain.
    EXPECT_EQ(spawnedHooks.pre, 0);
    EXPECT_EQ(spawnedHooks.post, 0);

    // The key stays registered: the next spawn is a new object.
    auto* next = dynamic_cast<CountingShell*>(shell->GetInstance(OwnerRef::Named("Player")));
    ASSERT_NE(next, nullptr);
    // A reused shell would show 2 here, as it had received data once before.
    EXPECT_EQ(next->received, 1);
}

TEST_F(BlueprintSpawnTest, ATemplateNameWithoutTemplateIsLoggedAndSpawnsNothing) {
    kit::LogCapture logs;
    auto missing =
        std::make_shared<ProjectileBlueprint>("Ghost", ProjectileData{}, ProjectileStatData(1, 1), "NoSuchTemplate");
    // Injected like a listed blueprint, so the missing template is what stops the spawn.
    mission->Inject(*missing);
    ProjectileBase* instance = nullptr;
    EXPECT_FALSE(missing->TryGetInstance(OwnerRef::Named("Player"), instance));
    EXPECT_EQ(instance, nullptr);
    EXPECT_TRUE(logs.Contains(kit::LogLevel::Error, "NoSuchTemplate"));
    EXPECT_TRUE(log.spawned.empty());
}

// The pool lives in the project; a pooled object is injected from the scene's
// container and goes with the scene, after that container is gone.
TEST(BlueprintSpawnLifetime, AnInstanceDestroyedAfterTheContainerThatInjectedItTouchesNoneOfItsServices) {
    engine::Engine engine;
    engine.Prefabs().Register("CountingHead", [](engine::GameObject& root) {
        root.AddComponent<CountingShell>()->SetIdentifier("Head");
    });
    auto head =
        std::make_shared<ProjectileBlueprint>("Head", ProjectileData{}, ProjectileStatData(1, 1), "CountingHead");
    // Stands for the project: it owns the pool and outlives the scene container created below.
    Testing::BlueprintMission project(
        std::make_shared<BlueprintContainer>(std::vector<std::shared_ptr<IObjectBlueprint>>{head}));
    project.Inject(*head);
    // Its own bus comes with every scene container.
    std::unique_ptr<kit::DiContainer> mission = project.container.CreateSubContainer("Mission");
    mission->Start();
    // Makes the child container the scene's one, so the shot is injected with the child's bus
    // while its pool is the project's.
    Core::PKSceneContext::InitSceneContext(*mission, Core::SceneContextType::Mission);

    ProjectileBase* shot = head->GetInstance(OwnerRef::Named("Player"));
    ASSERT_NE(shot, nullptr);
    Core::PKSceneContext::RemoveContainer(*mission);
    // The bus dies here and the shot's weak pointer to it expires. On destruction the shot still
    // leaves the pool, but finds no bus and fires nothing.
    mission.reset();

    kit::LogCapture logs;
    engine::Object::Destroy(shot->gameObject());
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(project.Pool().SpawnedObjects().empty()) << "the pool forgot it";
    EXPECT_EQ(logs.Count(kit::LogLevel::Error), 0u);
}

TEST_F(BlueprintSpawnTest, AnOverrideReachesLaterSpawnsOnlyWhenTheDataTakesIt) {
    shell->OverrideObjectData(ProjectileData{});
    EXPECT_EQ(shell->updates, 0) << "projectile data takes no override";

    // Instances point at the blueprint's own data, so the merged 0.5 is what the next spawn reads.
    AmmoBlueprintData faster;
    faster.CooldownMultiplier = 0.5f;
    ammo->OverrideObjectData(faster);
    Ammo* instance = ammo->GetInstance(OwnerRef::Named("Player"));
    ASSERT_NE(instance, nullptr);
    EXPECT_FLOAT_EQ(instance->ObjectData()->CooldownMultiplier, 0.5f);
}

TEST_F(BlueprintSpawnTest, HandlersFindBlueprintsByIdentifierAndByKind) {
    auto readProjectile = [](const std::string& id, const std::string& json) {
        auto blueprint = std::make_shared<ProjectileBlueprint>(id);
        EXPECT_TRUE(kit::Json::Populate(json, *blueprint).Ok()) << json;
        return blueprint;
    };
    auto undefined = readProjectile("Pellet", R"({"ProjectileType":"Undefined"})");
    auto heavy = readProjectile("HeavyHead", R"({"ProjectileType":"HeavyTorpedoHead"})");
    auto heavyAgain = readProjectile("HeavyHead2", R"({"ProjectileType":"HeavyTorpedoHead"})");
    // The order matters: lookup by kind gives the first match, so `heavy` has to stand before
    // `heavyAgain`. The ammunition sits between them to show that it is skipped.
    BlueprintContainer blueprints({undefined, ammo, heavy, heavyAgain});
    ProjectileHandler projectiles(blueprints);

    EXPECT_EQ(projectiles.AvailableBlueprintsTypes(), (std::vector<std::string>{"Pellet", "HeavyHead", "HeavyHead2"}));
    ProjectileBlueprint* found = nullptr;
    EXPECT_TRUE(projectiles.TryGetBlueprint("Pellet", found)) << "an Undefined kind is found by identifier";
    // Pellet has this kind, yet Undefined is not a key for lookup by kind.
    EXPECT_FALSE(projectiles.TryGetBlueprint(ProjectileType::Undefined, found));
    ASSERT_TRUE(projectiles.TryGetBlueprint(ProjectileType::HeavyTorpedoHead, found));
    EXPECT_EQ(found, heavy.get()) << "the first of one kind";
    EXPECT_FALSE(projectiles.TryGetBlueprint(ProjectileType::BasicTorpedoHead, found));
    EXPECT_EQ(projectiles.GetBlueprint("HeavyTorpedo"), nullptr) << "an ammunition is no projectile";
}

} // namespace
} // namespace Game::Weapons::BlueprintSpawn_test
