/*
 * Builds one container per scene under the project container and keeps the list of scene contexts
 * that hold one. Start leads to Run, which adds the context after a successful build; OnDestroy,
 * the destructor and the project context's shutdown lead to DropContainer, which takes it off
 * again.
 */
#include "game/core/containers/SceneContext.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/containers/SceneHierarchySource.h"
#include "game/core/containers/SceneInjector.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {
namespace detail {

// The list is created on first use, so it does not depend on the initialisation order of statics
// in other files.
std::vector<SceneContext*>& LiveSceneContexts() {
    static std::vector<SceneContext*> live;
    return live;
}

} // namespace detail

SceneContext::~SceneContext() {
    DropContainer();
}

void SceneContext::Start() {
    Run();
}

void SceneContext::Run() {
    if (IsInstalled()) {
        return;
    }
    ProjectContext& project = ProjectContext::EnsureInstalled();
    kit::DiContainer* parent = project.Container();
    if (!parent) {
        kit::Log::Error("The scene context on '" + name() + "' has no project container to build under");
        return;
    }
    const engine::Scene scene = gameObject()->scene();
    Build(parent->CreateSubContainer(scene.name()), std::make_unique<SceneHierarchySource>(scene),
          [scene](kit::DiContainer& container) { SceneInjector::QueueScene(container, scene); });
    if (IsInstalled()) {
        detail::LiveSceneContexts().push_back(this);
    }
}

void SceneContext::DropContainer() {
    // OnDestroy and the destructor both come here; the second time there is nothing left to erase.
    std::erase(detail::LiveSceneContexts(), this);
    Teardown();
}

void SceneContext::OnDestroy() {
    DropContainer();
}

} // namespace Game::Core
