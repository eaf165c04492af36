/*
 * Static front for game code: each call looks up the running engine's SceneSystem and passes its
 * arguments on, keeping no state here, so checks, logging and events all happen in SceneSystem.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneSystem.h"

namespace engine {
namespace {
// Looked up again on every call instead of being cached, so a call reaches whichever engine is
// current at that moment, and a replaced engine leaves no stale reference here.
SceneSystem& Scenes() { return Engine::Require().Scenes(); }
} // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Scenes().LoadScene(name, mode); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { Scenes().LoadScene(buildIndex, mode); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Scenes().LoadSceneAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Scenes().LoadSceneAsync(buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    return Scenes().UnloadSceneAsync(scene);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return Scenes().UnloadSceneAsync(name);
}
// The name is taken by value and moved on, so a caller passing a temporary pays for no extra copy.
Scene SceneManager::CreateScene(std::string name) { return Scenes().CreateScene(std::move(name)); }
Scene SceneManager::GetActiveScene() { return Scenes().GetActiveScene(); }
bool SceneManager::SetActiveScene(const Scene& scene) { return Scenes().SetActiveScene(scene); }
Scene SceneManager::GetSceneByName(std::string_view name) { return Scenes().GetSceneByName(name); }
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) { return Scenes().GetSceneByBuildIndex(buildIndex); }
Scene SceneManager::GetSceneAt(int index) { return Scenes().GetSceneAt(index); }
int SceneManager::sceneCount() { return Scenes().sceneCount(); }
int SceneManager::sceneCountInBuildSettings() { return Scenes().sceneCountInBuildSettings(); }
bool SceneManager::MoveGameObjectToScene(GameObject* object, const Scene& scene) {
    return Scenes().MoveGameObjectToScene(object, scene);
}
// The three event accessors return references into the current engine's SceneSystem. They must not
// be kept beyond that engine, and a handler subscribed through them does not carry over to another
// one.
Event<SceneSystem, Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Scenes().sceneLoaded(); }
Event<SceneSystem, Scene>& SceneManager::sceneUnloaded() { return Scenes().sceneUnloaded(); }
Event<SceneSystem, Scene, Scene>& SceneManager::activeSceneChanged() { return Scenes().activeSceneChanged(); }

} // namespace engine
