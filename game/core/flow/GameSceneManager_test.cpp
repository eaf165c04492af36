/*
 * Runs the scene manager on a real engine stepped by hand at 1/60 s, so that preloads, activations
 * and unloads can be checked frame by frame. ScenesRig registers plain scenes, loads the first and
 * logs active-scene notifications as "frame name". Most tests start a task on the manager, step
 * the engine until it completes, then compare the loaded scenes or the log with a literal list.
 * Frame numbers are part of several expectations, so an added Step moves the entries after it.
 */
#include "game/core/flow/GameSceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "game/data/config/ConfigManager.h"

namespace Game::Core::GameSceneManager_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;
using engine::LoadSceneMode;

// An engine with the six scenes as plain builders (one marker object each)
// and a scene manager on it.
struct ScenesRig {
    // Members are destroyed in reverse order: the subscription goes first, then the log its
    // callback writes to, then the manager, and the engine last. Reordering them could leave a
    // callback or the manager with a dead dependency.
    engine::Engine engine;
    GameSceneManager manager;
    std::vector<std::string> notes;
    kit::Disposable activeSubscription;

    ScenesRig() {
        for (const char* name : {"Loader", "Level_0", "MetaScene", "MissionScene", "FourXModeScene", "Fleet"}) {
            // An async load of a scene takes three frames to reach 0.9.
            engine.Scenes().RegisterScene(
                name, [name](engine::Scene) { engine::GameObject::Create(std::string(name) + "Marker"); },
                engine::SceneOptions{3});
        }
        engine.Scenes().LoadScene("Loader");
        // Subscribing delivers the current value at once, which is why the expected logs open with
        // "0 Loader" before any tick. The callback captures this, so a rig must not be copied or
        // moved.
        activeSubscription = manager.ActiveScene().Subscribe([this](SceneType type) {
            notes.push_back(std::to_string(Frame()) + " " + std::string(SceneTypeName(type)));
        });
    }

    int64_t Frame() const { return engine.GetTime().frameCount; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
        }
    }
    // Steps until the task is done; the frame it finished in.
    int64_t Finish(kit::Task<>& task, int limit = 60) {
        // The limit turns a task that never completes into a failed expectation instead of an
        // endless loop. A task that is already complete costs no frame.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            Step();
        }
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return Frame();
    }
    // Names in the engine's scene order, which the expectations compare too. A scene that is still
    // preloading counts in sceneCount but is not loaded, so it is left out.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
            if (scene.isLoaded()) {
                names.push_back(scene.name());
            }
        }
        return names;
    }
};

TEST(GameSceneManager, HoldsTheSixScenesInItsTableOrder) {
    engine::Engine engine;
    GameSceneManager manager;
    std::vector<std::string> table;
    for (const auto& scene : manager.Scenes()) {
        table.push_back(std::to_string(static_cast<int>(scene.Type())) + " " + scene.SceneName());
    }
    // The number is the enum value, and 3 stands before 2: the table keeps its own row order, not
    // that of the enum.
    EXPECT_EQ(table, (std::vector<std::string>{"0 Loader", "1 Level_0", "3 MetaScene", "2 MissionScene",
                                               "4 FourXModeScene", "5 Fleet"}));
    EXPECT_EQ(manager.ActiveScene().Value(), SceneType::Loader);
    EXPECT_FALSE(manager.InitFinished());
}

TEST(GameSceneManager, ScenesActivateAdditivelyStayLoadedAndOnlyTheFourXSceneGoes) {
    ScenesRig rig;
    // The loader preloads the menu alone; it waits at 0.9 until activated.
    rig.manager.StartLoadingSceneAsync(SceneType::Menu, LoadSceneMode::Single);
    // Ten frames are well past the three the load needs, so a scene that activated without being
    // asked would show up in the list below.
    rig.Step(10);
    EXPECT_TRUE(rig.manager.Get(SceneType::Menu).IsLoadPending());
    EXPECT_EQ(rig.Loaded(), (std::vector<std::string>{"Loader"}));

    kit::Task<> menu = rig.manager.Activate(SceneType::Menu, LoadSceneMode::Single);
    const int64_t asked = rig.Frame();
    // Allowed between frames, it activates at the end of the next frame; the
    // wait sees it in the frame after.
    EXPECT_EQ(rig.Finish(menu), asked + 2);
    // Single mode replaced the Loader; the additive activations that follow keep what is there.
    EXPECT_EQ(rig.Loaded(), (std::vector<std::string>{"Level_0"}));

    for (SceneType type : {SceneType::Meta, SceneType::Mission, SceneType::FourXMode}) {
        kit::Task<> activation = rig.manager.Activate(type, LoadSceneMode::Additive);
        const int64_t at = rig.Frame();
        // A scene that was not preloaded loads at once and settles for a frame.
        EXPECT_EQ(rig.Finish(activation), at + 1) << SceneTypeName(type);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), rig.manager.Get(type).SceneName());
    }
    EXPECT_EQ(rig.Loaded(), (std::vector<std::string>{"Level_0", "MetaScene", "MissionScene", "FourXModeScene"}));

    kit::Task<> unload = rig.manager.Unload(SceneType::FourXMode);
    rig.Finish(unload);
    EXPECT_FALSE(rig.manager.Get(SceneType::FourXMode).IsLoaded());
    kit::Task<> back = rig.manager.Activate(SceneType::Meta, LoadSceneMode::Additive);
    rig.Finish(back);
    EXPECT_EQ(rig.Loaded(), (std::vector<std::string>{"Level_0", "MetaScene", "MissionScene"}));
    EXPECT_EQ(rig.manager.GetActiveSceneFromManager(), SceneType::Meta);

    // Traced by frame: ten steps plus two for the preloaded menu give 12, each scene loaded on
    // demand adds one (13, 14, 15), and the unload with the return to Meta ends at 17.
    EXPECT_EQ(rig.notes,
              (std::vector<std::string>{"0 Loader", "12 Menu", "13 Meta", "14 Mission", "15 FourXMode", "17 Meta"}));
}

TEST(GameSceneManager, ActivatingTheActiveSceneStillNotifies) {
    ScenesRig rig;
    kit::Task<> first = rig.manager.Activate(SceneType::Menu, LoadSceneMode::Single);
    rig.Finish(first);
    // The scene is already loaded and active, so no frame passes and the second entry carries
    // frame 1 as well. Listeners must cope with the same value arriving twice.
    kit::Task<> again = rig.manager.Activate(SceneType::Menu, LoadSceneMode::Additive);
    rig.Finish(again);
    EXPECT_EQ(rig.notes, (std::vector<std::string>{"0 Loader", "1 Menu", "1 Menu"}));
}

TEST(GameSceneManager, AnActivationNobodyWaitsForFinishesOrEndsWithTheManager) {
    ScenesRig rig;
    rig.manager.StartLoadingSceneAsync(SceneType::Menu, LoadSceneMode::Single);
    rig.manager.StartActivate(SceneType::Menu, LoadSceneMode::Additive);
    rig.Step(10);
    // Cuts the frame number off, so that "5 Menu" would compare as "Menu": the test asks that the
    // activation arrived, not when.
    EXPECT_EQ(rig.notes.back().substr(rig.notes.back().find(' ') + 1), "Menu");

    // A reload destroys the manager while the loader's activation still waits
    // for its scene: the activation goes with it instead of resuming later.
    auto doomed = std::make_unique<GameSceneManager>();
    int heard = 0;
    kit::Disposable listener = doomed->ActiveScene().Subscribe([&heard](SceneType) { ++heard; });
    doomed->StartLoadingSceneAsync(SceneType::Meta, LoadSceneMode::Additive);
    doomed->StartActivate(SceneType::Meta, LoadSceneMode::Additive);
    listener.Dispose();
    doomed.reset();
    // These ticks carry the engine past the three frames of the Meta load, so a wait that outlived
    // its manager would get its chance to resume here.
    rig.Step(10);
    EXPECT_EQ(heard, 1) << "only the subscription's first value";
}

TEST(GameSceneManager, APreloadStartsOnceAndNotForALoadedScene) {
    ScenesRig rig;
    const int before = engine::SceneManager::sceneCount();
    rig.manager.StartLoadingSceneAsync(SceneType::Fleet, LoadSceneMode::Additive);
    rig.manager.StartLoadingSceneAsync(SceneType::Fleet, LoadSceneMode::Additive);
    // The engine counts a scene as soon as its async load starts, so a second load of Fleet would
    // show up as before + 2.
    EXPECT_EQ(engine::SceneManager::sceneCount(), before + 1);
    rig.manager.StartLoadingSceneAsync(SceneType::Loader, LoadSceneMode::Additive);
    EXPECT_FALSE(rig.manager.Get(SceneType::Loader).IsLoadPending());
    EXPECT_EQ(engine::SceneManager::sceneCount(), before + 1);
}

TEST(GameSceneManager, UnknownScenesAndUnknownTypes) {
    ScenesRig rig;
    // The enum has int32_t as its fixed underlying type, so 42 is a valid value even though no row
    // of the table has it.
    const auto unknown = static_cast<SceneType>(42);
    // Caught by hand rather than with EXPECT_THROW because the message is compared too.
    try {
        rig.manager.Get(unknown);
        ADD_FAILURE() << "Get of a type without a row must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Scene not found");
    }
    GameSceneManager::GameScene* scene = nullptr;
    EXPECT_FALSE(rig.manager.TryGet(unknown, scene));
    EXPECT_EQ(scene, nullptr);
    // Unloading an unknown type is a no-op that is complete at once, without a single step.
    kit::Task<> unload = rig.manager.Unload(unknown);
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    kit::Task<> activation = rig.manager.Activate(unknown, LoadSceneMode::Additive);
    // Activate reports the unknown type through its task instead of throwing at the call; Result
    // rethrows it. ASSERT stops the test here if the task has not failed, since Result would then
    // have nothing to throw.
    ASSERT_TRUE(activation.IsFaulted());
    EXPECT_THROW(activation.Result(), std::runtime_error);

    // A scene outside the table as the engine's active scene reads as Loader.
    engine::Scene other = engine::SceneManager::CreateScene("Sandbox");
    engine::SceneManager::SetActiveScene(other);
    EXPECT_EQ(rig.manager.GetActiveSceneFromManager(), SceneType::Loader);
}

TEST(GameSceneManager, ItsStartUpTakesTheEnginesActiveScene) {
    ScenesRig rig;
    // Loaded through the engine, past the manager, so the manager can report Fleet only if its
    // start-up reads the engine's active scene.
    engine::SceneManager::LoadScene("Fleet", LoadSceneMode::Single);
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager source;
    rig.manager.OnInitFinishedFor(source);
    EXPECT_TRUE(rig.manager.InitFinished());
    EXPECT_EQ(rig.manager.ActiveScene().Value(), SceneType::Fleet);
}

} // namespace
} // namespace Game::Core::GameSceneManager_test
