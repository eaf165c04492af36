/*
 * Keeps an engine's scenes and moves them through Loading, Loaded and Unloaded. A synchronous load
 * goes straight to Activate, while an asynchronous one waits in _pending until StepOperations, run
 * at the end of the frame, has counted its frames and calls the same Activate. Activate unloads
 * what a single-mode load replaces, runs the builder and raises sceneLoaded; FinishUnload empties
 * and removes one scene. Scenes are referred to by integer handles that FindData resolves, so the
 * handle of an unloaded scene finds nothing. CreationHandle picks the scene for new objects: the
 * innermost CreationScope, or else the active scene.
 */
#include "engine/scene/SceneSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {
namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
using State = detail::SceneData::State;
} // namespace

// The first scene is put in place directly, not through Activate or MakeActive, so no event is
// raised for it. Build index -1 marks a scene that has no builder.
SceneSystem::SceneSystem(Engine& engine) : _engine(engine) {
    auto untitled = NewScene("Untitled", -1);
    untitled->state = State::Loaded;
    _scenes.push_back(untitled);
    _active = untitled;
    // Loads and unloads complete at the end of the frame, before destroyed
    // objects are removed.
    _operationsHook = engine.AddHook(kit::Phase::EndOfFrame, kit::PhaseOrder::Destruction - 100,
                                     [this] { StepOperations(); });
}

SceneSystem::~SceneSystem() = default;

// Handles start at 1 and are not reused, so an old handle cannot reach a later scene and 0 stays
// free to mean no scene. The data starts as Loading; the caller sets another state if needed and
// decides whether it joins _scenes.
std::shared_ptr<detail::SceneData> SceneSystem::NewScene(std::string name, int buildIndex) {
    auto data = std::make_shared<detail::SceneData>();
    data->handle = _nextHandle++;
    data->name = std::move(name);
    data->buildIndex = buildIndex;
    return data;
}

void SceneSystem::RegisterScene(std::string name, SceneBuilder builder, SceneOptions options) {
    if (FindBuilder(name) >= 0) {
        kit::Log::Error("Scene '" + name + "' is already registered; the first builder stays");
        return;
    }
    // With 0 frames a load would activate on its first step without ever having reported 0.9.
    options.loadFrames = std::max(1, options.loadFrames);
    // The position in _builders is the build index, and scenes and pending loads store it, so
    // entries must not be removed or reordered.
    _builders.push_back({std::move(name), std::move(builder), options});
}

bool SceneSystem::IsRegistered(std::string_view name) const { return FindBuilder(name) >= 0; }

int SceneSystem::FindBuilder(std::string_view name) const {
    for (size_t i = 0; i < _builders.size(); ++i) {
        if (_builders[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// _persistent is checked separately because it is kept out of _scenes. Callers that must not touch
// it compare the result with _persistent themselves.
std::shared_ptr<detail::SceneData> SceneSystem::FindData(int handle) const {
    for (const auto& scene : _scenes) {
        if (scene->handle == handle) {
            return scene;
        }
    }
    if (_persistent && _persistent->handle == handle) {
        return _persistent;
    }
    return nullptr;
}

Scene SceneSystem::SceneOf(int handle) const { return Scene(FindData(handle)); }

// Null for handle 0 and for a scene that is no longer listed, so callers must check. The pointer
// leads into the scene's own data and must not be kept past its unload.
std::vector<Transform*>* SceneSystem::RootsOf(int handle) {
    if (handle == 0) {
        return nullptr;
    }
    auto data = FindData(handle);
    return data ? &data->roots : nullptr;
}

// Scopes nest and the innermost one wins. They must end in reverse order of creation, because the
// destructor pops whatever handle is on top.
SceneSystem::CreationScope::CreationScope(SceneSystem& scenes, int sceneHandle) : _scenes(scenes) {
    _scenes._creationStack.push_back(sceneHandle);
}

SceneSystem::CreationScope::~CreationScope() { _scenes._creationStack.pop_back(); }

int SceneSystem::CreationHandle() {
    if (!_creationStack.empty()) {
        return _creationStack.back();
    }
    if (!_active) {
        // Every scene went (a shutdown in progress); give stray objects a home.
        auto untitled = NewScene("Untitled", -1);
        // Set up like the constructor's first scene, again without events.
        untitled->state = State::Loaded;
        _scenes.push_back(untitled);
        _active = untitled;
    }
    return _active->handle;
}

void SceneSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = FindBuilder(name);
    if (index < 0) {
        kit::Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return;
    }
    LoadScene(index, mode);
}

void SceneSystem::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_builders.size())) {
        kit::Log::Error("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not registered");
        return;
    }
    if (_building > 0) {
        // A builder asking for another scene: finish this one first.
        _deferredLoads.emplace_back(buildIndex, mode);
        return;
    }
    // The scene is listed while still Loading, so it can be found by handle before its objects
    // exist. Activate relies on that state to tell it from the loaded scenes it replaces.
    auto scene = NewScene(_builders[static_cast<size_t>(buildIndex)].name, buildIndex);
    _scenes.push_back(scene);
    Activate(scene, mode, buildIndex);
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = FindBuilder(name);
    if (index < 0) {
        kit::Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_builders.size())) {
        kit::Log::Error("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_sceneName = _builders[static_cast<size_t>(buildIndex)].name;
    auto scene = NewScene(operation->_sceneName, buildIndex);
    // Listed at once, so GetSceneByName and sceneCount include it, but SetActiveScene,
    // UnloadSceneAsync and MoveGameObjectToScene refuse it until Activate marks it Loaded.
    scene->state = State::Loading;
    _scenes.push_back(scene);
    Pending pending;
    pending.operation = operation;
    pending.scene = scene;
    pending.mode = mode;
    pending.buildIndex = buildIndex;
    _pending.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(const Scene& scene) {
    auto data = FindData(scene.handle());
    if (!data || data == _persistent || data->state != State::Loaded) {
        kit::Log::Error("Scene to unload is invalid");
        return nullptr;
    }
    // Asking twice for the same unload hands back the first operation, so the scene is queued only
    // once.
    for (const auto& pending : _pending) {
        if (pending.unload && pending.scene == data) {
            return pending.operation;
        }
    }
    // Scenes still loading don't count: with one loaded and one loading, the loaded one can't be
    // unloaded yet.
    const auto loaded = std::count_if(_scenes.begin(), _scenes.end(),
                                      [](const auto& s) { return s->state == State::Loaded; });
    if (loaded <= 1) {
        kit::Log::Warning("Unloading the last loaded scene '" + data->name + "' is not supported");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_sceneName = data->name;
    Pending pending;
    pending.operation = operation;
    pending.scene = data;
    pending.unload = true;
    _pending.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(std::string_view name) {
    // With several scenes of one name, the earliest in load order is taken.
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        kit::Log::Error("Scene to unload is invalid");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

Scene SceneSystem::CreateScene(std::string name) {
    // Loading scenes count as existing too. The check applies only here: LoadScene may add a
    // second scene of the same name.
    if (GetSceneByName(name).IsValid()) {
        kit::Log::Error("A scene named '" + name + "' already exists");
        return {};
    }
    auto scene = NewScene(std::move(name), -1);
    // No builder runs and sceneLoaded is not raised. The new scene becomes active only when there
    // is no active scene.
    scene->state = State::Loaded;
    _scenes.push_back(scene);
    if (!_active) {
        MakeActive(scene);
    }
    return Scene(scene);
}

// The shared last step of synchronous and asynchronous loads. The order listeners see in single
// mode is: old scenes unloaded, active scene changed, builder run, sceneLoaded raised.
void SceneSystem::Activate(const std::shared_ptr<detail::SceneData>& scene, LoadSceneMode mode, int buildIndex) {
    ObjectStore::CallbackScope scope(_engine.Objects());
    if (mode == LoadSceneMode::Single) {
        // The replaced scenes go first; the active scene then changes once,
        // straight from the old one to the new one.
        const std::shared_ptr<detail::SceneData> previous = _active;
        // Stops FinishUnload from choosing a successor for the old active scene. Otherwise, with A
        // (active) and B loaded, loading C would report A to B and then B to C instead of just A
        // to C.
        _replacing = true;
        // A copy, because FinishUnload erases from _scenes during the loop.
        const auto others = _scenes;
        for (const auto& other : others) {
            // Scenes still loading are left alone, so a pending additive load survives a
            // single-mode load.
            if (other != scene && other->state == State::Loaded) {
                FinishUnload(other);
            }
        }
        _replacing = false;
        scene->state = State::Loaded;
        if (_active != scene) {
            _active = scene;
            _activeSceneChanged.Raise(Scene(previous), Scene(scene));
        }
    } else {
        scene->state = State::Loaded;
        if (!_active) {
            MakeActive(scene);
        }
    }
    {
        // Parentless objects made by the builder go to this scene, even in an additive load where
        // another scene is active. The scope closes before sceneLoaded, so handlers create into
        // the scene that applied before.
        CreationScope creation(*this, scene->handle);
        // While this is above zero, LoadScene queues its request instead of starting a load inside
        // a half-built scene.
        ++_building;
        try {
            _builders[static_cast<size_t>(buildIndex)].build(Scene(scene));
        } catch (const std::exception& e) {
            // A failed builder doesn't undo the load: the scene stays Loaded with the objects made
            // so far, and sceneLoaded is still raised.
            kit::Log::Error("Building scene '" + scene->name + "' failed: " + e.what());
        }
        --_building;
    }
    _sceneLoaded.Raise(Scene(scene), mode);

    if (_building == 0 && !_deferredLoads.empty()) {
        // Taken out before the loop because each LoadScene below comes back through Activate,
        // which checks this list again and would otherwise start the same loads twice.
        auto deferred = std::move(_deferredLoads);
        _deferredLoads.clear();
        for (const auto& [index, deferredMode] : deferred) {
            LoadScene(index, deferredMode);
        }
    }
}

void SceneSystem::DestroyContents(detail::SceneData& scene) {
    // Iterates over a copy, so changes to scene.roots while objects are being destroyed can't
    // disturb the loop.
    const auto roots = scene.roots;
    for (Transform* root : roots) {
        _engine.Objects().DestroyNow(root->gameObject());
    }
    scene.roots.clear();
}

// The argument must not be a reference to an element of _scenes, since the erase below would
// change it midway. Both callers pass a pointer from their own list.
void SceneSystem::FinishUnload(const std::shared_ptr<detail::SceneData>& scene) {
    ObjectStore::CallbackScope scope(_engine.Objects());
    // Contents go first, while the scene is still listed and Loaded, so its handle still resolves
    // during the destruction.
    DestroyContents(*scene);
    std::erase(_scenes, scene);
    scene->state = State::Unloaded;
    // The first remaining loaded scene in load order takes over, and that change is reported
    // before sceneUnloaded. If none is left, next stays null and there is no active scene until
    // one is made or loaded.
    if (_active == scene && !_replacing) {
        std::shared_ptr<detail::SceneData> next;
        for (const auto& candidate : _scenes) {
            if (candidate->state == State::Loaded) {
                next = candidate;
                break;
            }
        }
        MakeActive(next);
    }
    _sceneUnloaded.Raise(Scene(scene));
}

void SceneSystem::MakeActive(const std::shared_ptr<detail::SceneData>& scene) {
    // Activating the current scene again raises no event.
    if (_active == scene) {
        return;
    }
    const Scene previous(_active);
    _active = scene;
    _activeSceneChanged.Raise(previous, Scene(scene));
}

Scene SceneSystem::GetActiveScene() const { return Scene(_active); }

bool SceneSystem::SetActiveScene(const Scene& scene) {
    auto data = FindData(scene.handle());
    if (!data || data == _persistent || data->state != State::Loaded) {
        kit::Log::Error("SetActiveScene failed: scene '" + scene.name() +
                        "' is not loaded and therefore cannot be set active");
        return false;
    }
    MakeActive(data);
    return true;
}

Scene SceneSystem::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->name == name) {
            return Scene(scene);
        }
    }
    return {};
}

Scene SceneSystem::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : _scenes) {
        // Without the lower bound, asking for -1 would return a scene that has no builder, such as
        // "Untitled".
        if (scene->buildIndex == buildIndex && buildIndex >= 0) {
            return Scene(scene);
        }
    }
    return {};
}

Scene SceneSystem::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_scenes.size())) {
        kit::Log::Error("Scene index " + std::to_string(index) + " is out of range");
        return {};
    }
    return Scene(_scenes[static_cast<size_t>(index)]);
}

std::vector<Scene> SceneSystem::LoadedScenes(bool includeDontDestroyOnLoad) const {
    std::vector<Scene> scenes;
    for (const auto& scene : _scenes) {
        if (scene->state == State::Loaded) {
            scenes.push_back(Scene(scene));
        }
    }
    // Goes last, after the scenes in load order.
    if (includeDontDestroyOnLoad && _persistent) {
        scenes.push_back(Scene(_persistent));
    }
    return scenes;
}

std::vector<GameObject*> SceneSystem::LoadedObjects(bool includeInactive) const {
    std::vector<GameObject*> objects;
    // The default argument brings in the "DontDestroyOnLoad" objects as well.
    for (const Scene& scene : LoadedScenes()) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            root->CollectHierarchy(objects, includeInactive);
        }
    }
    return objects;
}

bool SceneSystem::MoveGameObjectToScene(GameObject* object, const Scene& scene) {
    auto data = FindData(scene.handle());
    if (!object || object->IsDestroyed() || object->IsTemplate()) {
        kit::Log::Error("MoveGameObjectToScene needs a live scene object");
        return false;
    }
    if (!data || data->state != State::Loaded) {
        kit::Log::Error("MoveGameObjectToScene: scene '" + scene.name() + "' is not loaded");
        return false;
    }
    Transform* t = object->transform();
    if (t->parent()) {
        kit::Log::Error("MoveGameObjectToScene: '" + object->name() + "' is not a root object");
        return false;
    }
    // Already there: returning early keeps the object's place among the roots.
    if (data->handle == object->_sceneHandle) {
        return true;
    }
    // The order matters: the object is detached while it still carries the old scene's handle and
    // attached once it carries the new one, since RootsOf picks the root list by handle.
    t->Detach();
    object->SetSceneRecursive(data->handle);
    t->AttachTo(nullptr, -1);
    return true;
}

Scene SceneSystem::DontDestroyOnLoadScene() {
    if (!_persistent) {
        // Not added to _scenes, which is what keeps it out of single-mode unloading, sceneCount
        // and the lookups by name and index.
        _persistent = NewScene(kPersistentSceneName, -1);
        _persistent->state = State::Loaded;
    }
    return Scene(_persistent);
}

void SceneSystem::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed() || object->IsTemplate()) {
        // Null, destroyed and template objects are ignored silently, whereas MoveGameObjectToScene
        // would log an error.
        return;
    }
    if (object->transform()->parent()) {
        kit::Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    MoveGameObjectToScene(object, DontDestroyOnLoadScene());
}

void SceneSystem::StepOperations() {
    if (_pending.empty()) {
        return;
    }
    ObjectStore::CallbackScope scope(_engine.Objects());
    // Operations requested while these run wait for the next frame.
    auto pending = std::move(_pending);
    // The list is empty while the batch runs, so handlers and builders can queue new operations
    // without touching the one being walked.
    _pending.clear();
    std::vector<Pending> stillPending;
    for (auto& op : pending) {
        if (op.unload) {
            // An earlier single-mode load in this batch may already have unloaded the scene. The
            // operation still completes, so its waiters are told.
            if (op.scene->state == State::Loaded) {
                FinishUnload(op.scene);
            }
            op.operation->Complete();
            continue;
        }
        // Shutdown marks even loading scenes Unloaded; such a load completes without building
        // anything.
        if (op.scene->state == State::Unloaded) {
            op.operation->Complete();
            continue;
        }
        const int frames = _builders[static_cast<size_t>(op.buildIndex)].options.loadFrames;
        if (op.framesDone < frames) {
            ++op.framesDone;
            // The frames cover only the first 0.9. With loadFrames 3, progress reads 0.3, 0.6 and
            // 0.9.
            op.operation->_progress = 0.9f * static_cast<float>(op.framesDone) / static_cast<float>(frames);
        }
        // Can be true in the same step that reaches 0.9, so a load of 1 frame finishes at the
        // first end of frame. With activation held back, the operation stays in the list at 0.9
        // and is checked again each frame.
        if (op.framesDone >= frames && op.operation->allowSceneActivation()) {
            Activate(op.scene, op.mode, op.buildIndex);
            op.operation->Complete();
            continue;
        }
        stillPending.push_back(std::move(op));
    }
    // Unfinished operations stay ahead of those queued during this step, so requests are handled
    // in the order they were made.
    stillPending.insert(stillPending.end(), std::make_move_iterator(_pending.begin()),
                        std::make_move_iterator(_pending.end()));
    _pending = std::move(stillPending);
}

void SceneSystem::Shutdown() {
    ObjectStore::CallbackScope scope(_engine.Objects());
    // Dropped without Complete, so their completion handlers are not called from here.
    _pending.clear();
    const auto scenes = _scenes;
    for (const auto& scene : scenes) {
        DestroyContents(*scene);
        scene->state = State::Unloaded;
    }
    _scenes.clear();
    // Emptied last, so objects kept across loads outlast those of the ordinary scenes.
    if (_persistent) {
        DestroyContents(*_persistent);
        _persistent->state = State::Unloaded;
    }
    _active.reset();
}

} // namespace engine
