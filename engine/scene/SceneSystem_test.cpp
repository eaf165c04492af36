/*
 * Drives SceneSystem, partly through SceneManager, on a real Engine and checks the exact order of
 * what happens. The fixture registers two scenes and writes object callbacks and scene events into
 * one journal. Tests act, call Tick where end-of-frame work is due, and compare what Take returns.
 */
#include "engine/scene/SceneSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine::SceneSystem_test {
namespace {

using Lines = std::vector<std::string>;

// Writes its own Awake and OnDestroy into the journal, so object callbacks and scene events can be
// compared in one sequence.
class Marker : public MonoBehaviour {
public:
    // Static because builders create the markers without access to the fixture. Null means nothing
    // is recorded.
    static inline Lines* sink = nullptr;

protected:
    void Awake() override { Note("Awake"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (sink) {
            sink->push_back(gameObject()->name() + "." + what);
        }
    }
};

// Two scenes whose builders make one marked root each, and a recording of
// every scene event.
class Scenes : public ::testing::Test {
protected:
    Scenes() {
        Marker::sink = &journal;
        // The builders ignore their Scene argument: the objects land in the right scene only
        // because of the CreationScope around the build.
        scenes().RegisterScene("Menu", [](Scene) { GameObject::Create("MenuRoot")->AddComponent<Marker>(); });
        scenes().RegisterScene(
            "Mission",
            [](Scene) {
                GameObject* root = GameObject::Create("MissionRoot");
                root->AddComponent<Marker>();
                GameObject* hidden = GameObject::Create("Hidden", root->transform());
                // Deactivated before the marker is added, so that marker's Awake doesn't run.
                hidden->SetActive(false);
                hidden->AddComponent<Marker>();
            },
            SceneOptions{3});
        // The subscriptions are stored so that they last as long as the test.
        subscriptions.push_back(scenes().sceneLoaded().Subscribe(
            [this](Scene s, LoadSceneMode) { journal.push_back("loaded " + s.name()); }));
        subscriptions.push_back(
            scenes().sceneUnloaded().Subscribe([this](Scene s) { journal.push_back("unloaded " + s.name()); }));
        subscriptions.push_back(scenes().activeSceneChanged().Subscribe([this](Scene from, Scene to) {
            journal.push_back("active " + from.name() + " -> " + to.name());
        }));
    }
    // Runs before the members are destroyed, so an OnDestroy during the engine's teardown finds no
    // sink and writes nothing.
    ~Scenes() override { Marker::sink = nullptr; }

    SceneSystem& scenes() { return engine.Scenes(); }
    // Empties the journal, so each comparison covers only what happened since the previous Take.
    Lines Take() {
        Lines lines = std::move(journal);
        journal.clear();
        return lines;
    }

    // Declared before the engine, so it is destroyed after it; the subscriptions, declared last,
    // go first.
    Lines journal;
    Engine engine;
    std::vector<kit::Disposable> subscriptions;
};

TEST_F(Scenes, AdditiveLoadWithHeldActivation) {
    SceneManager::LoadScene("Menu");
    // "Untitled" holds no objects, so its unload shows only as the event. The active scene changes
    // before the builder runs, hence before Awake.
    EXPECT_EQ(Take(), (Lines{"unloaded Untitled", "active Untitled -> Menu", "MenuRoot.Awake", "loaded Menu"}));

    auto operation = SceneManager::LoadSceneAsync("Mission", LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    // Held before the first Tick; otherwise the load would activate in the third frame, when it
    // reaches 0.9.
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    operation->OnCompleted([&](AsyncOperation& op) {
        ++completions;
        EXPECT_TRUE(op.isDone());
    });
    // Taken while the scene is loading; the same value must later report it as loaded.
    const Scene mission = SceneManager::GetSceneByName("Mission");
    EXPECT_TRUE(mission.IsValid());
    EXPECT_FALSE(mission.isLoaded());

    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        engine.Tick(0.02f);
        progress.push_back(operation->progress());
    }
    // Mission takes 3 frames, so progress rises by 0.3 a frame and then stays at 0.9 for the two
    // held frames.
    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i;
    }
    EXPECT_FALSE(operation->isDone());
    EXPECT_FALSE(mission.isLoaded());
    EXPECT_EQ(GameObject::Find("MissionRoot"), nullptr);
    EXPECT_EQ(Take(), Lines{});

    operation->SetAllowSceneActivation(true);
    // The frames are already counted, so a single Tick is enough to activate.
    engine.Tick(0.02f);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(mission.isLoaded());
    // Additive: the menu stays, and stays active.
    EXPECT_EQ(Take(), (Lines{"MissionRoot.Awake", "loaded Mission"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    ASSERT_NE(GameObject::Find("MissionRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("MissionRoot")->scene(), mission);

    // A handler added after completion runs at once.
    operation->OnCompleted([&](AsyncOperation&) { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(Scenes, FindsObjectsAndComponentsInAScene) {
    scenes().LoadScene("Menu");
    scenes().LoadScene("Mission", LoadSceneMode::Additive);
    const Scene mission = scenes().GetSceneByName("Mission");
    // By default inactive objects are included here: the root's marker and the hidden child's.
    // Passing false leaves only the root's.
    EXPECT_EQ(mission.FindComponents<Marker>().size(), 2u);
    EXPECT_EQ(mission.FindComponents<Marker>(false).size(), 1u);
    EXPECT_NE(mission.FindGameObject("Hidden"), nullptr);
    EXPECT_EQ(mission.FindGameObject("Hidden", false), nullptr);
    EXPECT_EQ(mission.FindGameObject("MenuRoot"), nullptr);
    // The default is the other way round for this search: 2 active markers in both scenes, and 3
    // with the hidden one.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 3u);
    // "Hidden" is a child, so it isn't counted as a root.
    EXPECT_EQ(mission.rootCount(), 1);
}

TEST_F(Scenes, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
    scenes().LoadScene("Menu");
    GameObject* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    Take();

    scenes().LoadScene("Mission");
    // In a single-mode load the old scene is reported unloaded before the active scene changes,
    // with one change straight from Menu to Mission.
    EXPECT_EQ(Take(), (Lines{"MenuRoot.OnDestroy", "unloaded Menu", "active Menu -> Mission", "MissionRoot.Awake",
                             "loaded Mission"}));
    EXPECT_FALSE(keeper->IsDestroyed());
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    // Only Mission is counted; the scene holding the keeper is not part of sceneCount.
    EXPECT_EQ(scenes().sceneCount(), 1);
}

TEST_F(Scenes, UnloadDestroysTheScenesObjectsAtTheEndOfTheFrame) {
    scenes().LoadScene("Menu");
    scenes().LoadScene("Mission", LoadSceneMode::Additive);
    // Makes the scene to be unloaded the active one, so the unload also has to choose a successor.
    ASSERT_TRUE(scenes().SetActiveScene(scenes().GetSceneByName("Mission")));
    Take();
    const Scene mission = scenes().GetSceneByName("Mission");

    auto operation = scenes().UnloadSceneAsync(mission);
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(scenes().UnloadSceneAsync(mission), operation);  // one unload per scene
    // The request alone changes nothing; the unload happens in the Tick below.
    EXPECT_TRUE(mission.isLoaded());
    engine.Tick(0.02f);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(mission.IsValid());
    EXPECT_EQ(mission.name(), "Mission");  // still readable for listeners keyed by scene
    // The hidden child never woke, so it hears nothing.
    EXPECT_EQ(Take(), (Lines{"MissionRoot.OnDestroy", "active Mission -> Menu", "unloaded Mission"}));
}

TEST_F(Scenes, RefusesWhatCannotBeDone) {
    kit::LogCapture log;
    scenes().LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Scene 'Nowhere' couldn't be loaded because it is not registered"));
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    // The refused loads left the starting scene active.
    EXPECT_EQ(scenes().GetActiveScene().name(), "Untitled");

    // The last loaded scene stays.
    EXPECT_EQ(scenes().UnloadSceneAsync("Untitled"), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Unloading the last loaded scene 'Untitled' is not supported"));

    auto loading = scenes().LoadSceneAsync("Mission", LoadSceneMode::Additive);
    // Mission is listed but still Loading, which is not enough for activating or unloading it.
    EXPECT_FALSE(scenes().SetActiveScene(scenes().GetSceneByName("Mission")));
    EXPECT_EQ(scenes().UnloadSceneAsync("Mission"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene().name(), "Untitled");
}

TEST_F(Scenes, ObjectsAreCreatedInTheActiveScene) {
    scenes().LoadScene("Menu");
    scenes().LoadScene("Mission", LoadSceneMode::Additive);
    // The additive load left Menu active, so that is where a new object goes.
    EXPECT_EQ(GameObject::Create("a")->scene().name(), "Menu");
    scenes().SetActiveScene(scenes().GetSceneByName("Mission"));
    GameObject* b = GameObject::Create("b");
    EXPECT_EQ(b->scene().name(), "Mission");
    // A child follows its parent's scene.
    GameObject* c = GameObject::Create("c");
    // "c" was created in Mission, the active scene, and is a root, as the move requires.
    ASSERT_TRUE(scenes().MoveGameObjectToScene(c, scenes().GetSceneByName("Menu")));
    b->transform()->SetParent(c->transform());
    EXPECT_EQ(b->scene().name(), "Menu");
}

} // namespace
} // namespace engine::SceneSystem_test
