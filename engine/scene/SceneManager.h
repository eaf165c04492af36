/*
 * Declares static entry points that mirror the scene calls of SceneSystem, so game code can load,
 * unload and query scenes without holding an engine.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

// The running engine's scenes, reached the way game code reaches the
// engine's scene manager. Every call goes to Engine::Require().Scenes();
// see SceneSystem for the rules.
class SceneManager {
public:
    // On return the scene is built and loaded, except when called from inside a scene builder: the
    // load is then queued until that builder's scene is finished.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The scene stays loaded until the end of the frame. A second request before then returns the
    // same operation.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static Scene CreateScene(std::string name);
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);
    static int sceneCount();
    static int sceneCountInBuildSettings();
    static bool MoveGameObjectToScene(GameObject* object, const Scene& scene);

    // Raised after the builder has run, so handlers can already find the scene's objects.
    static Event<SceneSystem, Scene, LoadSceneMode>& sceneLoaded();
    static Event<SceneSystem, Scene>& sceneUnloaded();
    static Event<SceneSystem, Scene, Scene>& activeSceneChanged();
};

} // namespace engine
