/*
 * Runs ObjectSpawner against a real engine with two registered scenes, two prefabs and a project
 * container. The fixture adds both templates; a test calls LoadMission when it needs an active
 * scene with its own container. The tests then follow objects through spawn, despawn, clear and
 * disposal, checking the holder they sit under, the container that injected them and whether they
 * survive. Destruction and scene unloading are checked only after an engine tick.
 */
#include "game/core/pools/ObjectSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/di/IInjectable.h"

namespace Game::Core::ObjectSpawner_test {
namespace {

// One frame at 60 frames a second, about 16.7 ms.
constexpr float Dt = 1.0f / 60.0f;

// Remembers the container of its last injection.
class Gun : public engine::MonoBehaviour, public kit::IInjectable {
public:
    kit::DiContainer* injectedBy = nullptr;
    // Counts calls, so a reuse that skipped injection would show even if the container were the
    // same.
    int injections = 0;
    void Inject(kit::DiContainer& container) override {
        injectedBy = &container;
        ++injections;
    }
};
// Unrelated to Gun, so a typed spawn that asks for a Gun must fail on it.
class Shell : public engine::MonoBehaviour {};

class ObjectSpawnerTest : public ::testing::Test {
protected:
    // The project container is registered before any spawn, so there is a latest container even
    // when no mission is loaded.
    ObjectSpawnerTest() {
        engine.Scenes().RegisterScene("Mission", [](engine::Scene) {});
        engine.Scenes().RegisterScene("Meta", [](engine::Scene) {});
        engine.Prefabs().Register("Gun", [](engine::GameObject& root) { root.AddComponent<Gun>(); });
        engine.Prefabs().Register("Shell", [](engine::GameObject& root) { root.AddComponent<Shell>(); });
        project.Start();
        PKSceneContext::InitSceneContext(project, SceneContextType::Project);
        spawner = std::make_unique<ObjectSpawner>();
        spawner->AddTemplate("GunBase/Cannon", engine.Prefabs().Get("Gun")->GetComponent<Gun>());
        spawner->AddTemplate("ProjectileBase/Shell", engine.Prefabs().Get("Shell")->GetComponent<Shell>());
    }
    ~ObjectSpawnerTest() override {
        if (mission) {
            PKSceneContext::RemoveContainer(*mission);
        }
        PKSceneContext::RemoveContainer(project);
    }
    // Loads the scene additively and makes it active, which decides the default holder. The
    // mission container is registered after the project's, which makes it the latest and so the
    // one that injects.
    void LoadMission() {
        engine::SceneManager::LoadScene("Mission", engine::LoadSceneMode::Additive);
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Mission"));
        mission = project.CreateSubContainer("Mission");
        mission->Start();
        PKSceneContext::InitSceneContext(*mission, SceneContextType::Mission);
    }

    // Members are destroyed in reverse order: spawner, mission, project, then engine. The spawner
    // therefore goes while the engine still exists, and the sub-container before its parent.
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    std::unique_ptr<kit::DiContainer> mission;
    std::unique_ptr<ObjectSpawner> spawner;
};

TEST_F(ObjectSpawnerTest, WithoutAParentASpawnGoesUnderTheActiveScenesHolderInjectedFromTheLatestContainer) {
    LoadMission();
    Gun* gun = nullptr;
    ASSERT_TRUE(spawner->Spawn("GunBase/Cannon", gun));
    engine::Transform* holder = gun->transform()->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "SpawnedObjects-Mission");
    EXPECT_EQ(holder->gameObject()->scene().name(), "Mission");
    EXPECT_TRUE(gun->gameObject()->activeSelf());
    EXPECT_EQ(gun->injectedBy, mission.get());

    // Despawned, it goes back under the holder of the scene it is in, and a
    // reuse is injected again, now from the project (the latest once the
    // mission container went).
    engine::Transform* elsewhere = engine::GameObject::Create("Deck")->transform();
    // Moved away from the holder first; otherwise the parent check after DeSpawn would pass even
    // if nothing had been reparented.
    gun->transform()->SetParent(elsewhere);
    spawner->DeSpawn(gun);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_EQ(gun->transform()->parent(), holder);

    PKSceneContext::RemoveContainer(*mission);
    Gun* again = nullptr;
    ASSERT_TRUE(spawner->Spawn("GunBase/Cannon", again));
    EXPECT_EQ(again, gun);
    // One injection for each of the two spawns; the despawn between them adds none.
    EXPECT_EQ(again->injections, 2);
    EXPECT_EQ(again->injectedBy, &project);
}

TEST_F(ObjectSpawnerTest, EachSceneHasOneHolderAndAnUnloadedScenesHolderIsMadeAfresh) {
    LoadMission();
    engine::Component* first = spawner->Spawn("ProjectileBase/Shell", nullptr);
    engine::Component* second = spawner->Spawn("ProjectileBase/Shell", nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform()->parent(), second->transform()->parent());
    // Held through a Ref rather than a raw pointer, so it can still be tested after the holder is
    // destroyed.
    engine::Ref<engine::Transform> missionHolder(first->transform()->parent());

    engine::SceneManager::LoadScene("Meta", engine::LoadSceneMode::Additive);
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Meta"));
    engine::Component* third = spawner->Spawn("ProjectileBase/Shell", nullptr);
    EXPECT_EQ(third->transform()->parent()->name(), "SpawnedObjects-Meta");

    engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneByName("Mission"));
    // The unload is asynchronous; the tick lets it finish before the holder is checked.
    engine.Tick(Dt);
    EXPECT_FALSE(missionHolder) << "the holder went with its scene";
    engine::SceneManager::LoadScene("Mission", engine::LoadSceneMode::Additive);
    // Asks for the holder directly, without a spawn, because a spawn without a parent would use
    // Meta, the active scene.
    engine::Transform* fresh = spawner->GetHolder(engine::SceneManager::GetSceneByName("Mission"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "SpawnedObjects-Mission");
    // Made in the scene it holds for, though another is active: it goes with
    // its own scene.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Meta");
    EXPECT_EQ(fresh->gameObject()->scene().name(), "Mission");
}

TEST_F(ObjectSpawnerTest, TypedSpawnsUnknownNamesAndTheLookups) {
    LoadMission();
    kit::LogCapture log;
    Gun* wrong = nullptr;
    EXPECT_FALSE(spawner->Spawn("ProjectileBase/Shell", wrong)) << "a shell is no gun";
    EXPECT_EQ(wrong, nullptr);
    // The typed overload spawns first and casts afterwards, so the failed cast does not hand the
    // shell back.
    EXPECT_EQ(spawner->SpawnedObjects().size(), 1u) << "it stays spawned";

    engine::Component* none = nullptr;
    EXPECT_FALSE(spawner->Spawn("GunBase/Missing", none));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't find the prefab: GunBase/Missing!"));

    Gun* gun = nullptr;
    ASSERT_TRUE(spawner->Spawn("GunBase/Cannon", gun));
    EXPECT_EQ(spawner->ReturnFirst<Gun>(), gun);
    // The one shell found here is the one left by the failed typed spawn above.
    EXPECT_EQ(spawner->ReturnAll<Shell>().size(), 1u);

    // Returns before reaching the pool, so a null object is neither looked up nor reparented.
    spawner->DeSpawn(static_cast<engine::Component*>(nullptr));
    spawner->Clear();
    EXPECT_TRUE(spawner->SpawnedObjects().empty());
    EXPECT_EQ(spawner->ReturnFirst<Gun>(), nullptr);
}

// At level unload the weapons drop their projectiles' clones and clear.
TEST_F(ObjectSpawnerTest, ShareDisposalByTypeThenClearLeavesOnlyTheOtherTypesClones) {
    LoadMission();
    // Refs again, since both objects are checked after a disposal may have destroyed them.
    engine::Ref<engine::Component> shell(spawner->Spawn("ProjectileBase/Shell", nullptr));
    engine::Ref<engine::Component> gun(spawner->Spawn("GunBase/Cannon", nullptr));
    // The shell is still handed out at this point, so a full share covers spawned clones as well
    // as idle ones.
    spawner->DisposePooledObjects<Shell>(1.0f);
    spawner->Clear();
    engine.Tick(Dt);
    EXPECT_FALSE(shell);
    ASSERT_TRUE(gun);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    // The gun was only put back by Clear, so the next spawn returns the same object instead of a
    // new clone.
    EXPECT_EQ(spawner->Spawn("GunBase/Cannon", nullptr), gun.Get());

    spawner->Dispose();
    engine.Tick(Dt);
    // Dispose, unlike Clear, destroys the idle gun too, which shows once the frame has run.
    EXPECT_FALSE(gun);
}

} // namespace
} // namespace Game::Core::ObjectSpawner_test
