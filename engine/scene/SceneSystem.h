#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFwd.h"
#include "kit/core/MainLoop.h"

namespace engine {

namespace detail {
struct SceneData {
    enum class State { Loading, Loaded, Unloaded };
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    State state = State::Loading;
    // The root objects in order (their sibling order).
    std::vector<Transform*> roots;
};
} // namespace detail

// Builds a scene's objects; objects it creates without a parent land in the
// scene being built.
using SceneBuilder = std::function<void(Scene scene)>;

struct SceneOptions {
    // Frames an asynchronous load takes to reach 0.9 (at least 1).
    int loadFrames = 1;
};

// The scenes of one engine. Scenes are made by code builders registered by
// name (their registration order is the build index). A single-mode load
// replaces every loaded scene except "DontDestroyOnLoad" and becomes active;
// an additive load is added beside them. Synchronous loads complete inside
// the call; asynchronous loads and unloads complete at the end of a frame.
// An engine starts with one empty scene, "Untitled", so objects made before
// any load have a home.
class SceneSystem {
public:
    explicit SceneSystem(Engine& engine);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // Registering a name twice keeps the first builder (logged).
    void RegisterScene(std::string name, SceneBuilder builder, SceneOptions options = {});
    bool IsRegistered(std::string_view name) const;
    int sceneCountInBuildSettings() const { return static_cast<int>(_builders.size()); }

    // An unregistered name or index is logged and nothing changes.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (logged) for an unregistered scene. The scene is valid (not loaded)
    // from the call on.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (logged) for a scene that is not loaded or is the last one loaded.
    // Destroys the scene's objects at the end of the frame.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // An empty, loaded scene made at run time.
    Scene CreateScene(std::string name);

    Scene GetActiveScene() const;
    // Only a loaded scene can be active (anything else is logged, false).
    bool SetActiveScene(const Scene& scene);
    // The first loaded or loading scene of that name; an invalid scene if none.
    Scene GetSceneByName(std::string_view name) const;
    Scene GetSceneByBuildIndex(int buildIndex) const;
    // Loaded and loading scenes in load order, "DontDestroyOnLoad" excluded.
    Scene GetSceneAt(int index) const;
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    // A root object only; the object keeps its activation.
    bool MoveGameObjectToScene(GameObject* object, const Scene& scene);
    void DontDestroyOnLoad(GameObject* object);
    // The scene of objects kept across loads (made on first use).
    Scene DontDestroyOnLoadScene();
    std::vector<Scene> LoadedScenes(bool includeDontDestroyOnLoad = true) const;
    // The objects of every loaded scene, scene by scene, each depth first from
    // its roots.
    std::vector<GameObject*> LoadedObjects(bool includeInactive) const;

    Event<SceneSystem, Scene, LoadSceneMode>& sceneLoaded() { return _sceneLoaded; }
    Event<SceneSystem, Scene>& sceneUnloaded() { return _sceneUnloaded; }
    // (previous active scene, new active scene)
    Event<SceneSystem, Scene, Scene>& activeSceneChanged() { return _activeSceneChanged; }

    // While one lives, objects created without a parent go into that scene
    // (0: no scene, for templates).
    class CreationScope {
    public:
        CreationScope(SceneSystem& scenes, int sceneHandle);
        ~CreationScope();
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;

    private:
        SceneSystem& _scenes;
    };

    // For the scene objects themselves.
    int CreationHandle();
    Scene SceneOf(int handle) const;
    std::vector<Transform*>* RootsOf(int handle);
    // Destroys every object of every scene (engine shutdown; no events).
    void Shutdown();

private:
    struct Builder {
        std::string name;
        SceneBuilder build;
        SceneOptions options;
    };
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        std::shared_ptr<detail::SceneData> scene;
        LoadSceneMode mode = LoadSceneMode::Single;
        int buildIndex = -1;
        bool unload = false;
        int framesDone = 0;
    };

    int FindBuilder(std::string_view name) const;
    std::shared_ptr<detail::SceneData> NewScene(std::string name, int buildIndex);
    std::shared_ptr<detail::SceneData> FindData(int handle) const;
    void Activate(const std::shared_ptr<detail::SceneData>& scene, LoadSceneMode mode, int buildIndex);
    void DestroyContents(detail::SceneData& scene);
    void FinishUnload(const std::shared_ptr<detail::SceneData>& scene);
    void MakeActive(const std::shared_ptr<detail::SceneData>& scene);
    void StepOperations();

    Engine& _engine;
    std::vector<Builder> _builders;
    std::vector<std::shared_ptr<detail::SceneData>> _scenes;
    std::shared_ptr<detail::SceneData> _persistent;
    std::shared_ptr<detail::SceneData> _active;
    std::vector<Pending> _pending;
    std::vector<int> _creationStack;
    int _nextHandle = 1;
    int _building = 0;
    bool _replacing = false;
    std::vector<std::pair<int, LoadSceneMode>> _deferredLoads;
    Event<SceneSystem, Scene, LoadSceneMode> _sceneLoaded;
    Event<SceneSystem, Scene> _sceneUnloaded;
    Event<SceneSystem, Scene, Scene> _activeSceneChanged;
    kit::PhaseHook _operationsHook;
};

} // namespace engine
