/*
 * Creates, installs and takes down the project context, which a file-level pointer tracks.
 * EnsureInstalled makes the object and calls Install, which records the pointer and builds the
 * container; later calls return the same context. Destruction goes through Shutdown, which drops
 * the scene containers first, then this one, then clears the pointer.
 */
#include "game/core/containers/ProjectContext.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/core/containers/SceneContext.h"
#include "game/core/containers/SceneHierarchySource.h"
#include "game/core/containers/SceneInjector.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {
namespace detail {
// Defined beside SceneContext, which adds and removes the entries; Shutdown only reads the list.
std::vector<SceneContext*>& LiveSceneContexts();
}

namespace {
ProjectContext* instance = nullptr;
}

ProjectContext* ProjectContext::Instance() {
    return instance;
}

ProjectContext& ProjectContext::EnsureInstalled() {
    if (instance) {
        return *instance;
    }
    engine::Engine& engine = engine::Engine::Require();
    engine::GameObject* object = nullptr;
    if (engine.Prefabs().Contains(TemplateName)) {
        object = engine.Prefabs().Instantiate(TemplateName);
    }
    if (!object) {
        kit::Log::Warning("No '" + std::string(TemplateName) +
                          "' template is registered; the project container starts without installers");
        object = engine::GameObject::Create(std::string(TemplateName));
    }
    object->SetName(std::string(TemplateName));
    engine::Object::DontDestroyOnLoad(object);
    ProjectContext* context = object->GetComponent<ProjectContext>();
    if (!context) {
        context = object->AddComponent<ProjectContext>();
    }
    context->Install();
    return *context;
}

void ProjectContext::Install() {
    if (IsInstalled()) {
        return;
    }
    // Set before Build, so the context is already reachable through Instance while the container
    // is built, and EnsureInstalled returns it even when the build fails.
    instance = this;
    engine::GameObject* self = gameObject();
    Build(std::make_unique<kit::DiContainer>("Project"), std::make_unique<SceneHierarchySource>(*self),
          [self](kit::DiContainer& container) { SceneInjector::QueueGameObject(container, *self); });
}

ProjectContext::~ProjectContext() {
    Shutdown();
}

void ProjectContext::OnDestroy() {
    Shutdown();
}

void ProjectContext::Shutdown() {
    // Scene containers are children of ours and must go first; their scenes
    // may outlive us during a reload.
    if (IsInstalled()) {
        // A copy, because DropContainer erases the context from the live list and would invalidate
        // the iterators. Walking it backwards drops the newest scene container first.
        const auto live = detail::LiveSceneContexts();
        for (auto it = live.rbegin(); it != live.rend(); ++it) {
            (*it)->DropContainer();
        }
    }
    Teardown();
    // A context that was never installed, such as one on a template, leaves the pointer to the
    // installed one alone.
    if (instance == this) {
        instance = nullptr;
    }
}

} // namespace Game::Core
