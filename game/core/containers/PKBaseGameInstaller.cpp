#include "game/core/containers/PKBaseGameInstaller.h"

#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/SceneContext.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

void PKBaseGameInstaller::InstallBindings(kit::DiContainer& container) {
    *_installed = &container;
    SceneContext* context = _context.Get();
    if (!context) {
        context = GetComponentInParent<SceneContext>(true);
    }
    auto hook = [this] { OnPostInstall(); };
    // Installed without a context (a test, a tool): the container's own
    // post-install event is the same moment.
    if (context && context->Container() == &container) {
        context->OnPostInstall(hook);
    } else {
        container.OnPostInstall(hook);
    }
}

void PKBaseGameInstaller::OnPostInstall() {
    if (kit::DiContainer* container = *_installed) {
        PKSceneContext::InitSceneContext(*container, _type);
    }
}

void PKBaseGameInstaller::OnDestroy() {
    // Only our own entry: a newer scene of the same type may already have
    // registered its container under _type.
    kit::DiContainer* container = *_installed;
    if (container && _type != SceneContextType::Latest && PKSceneContext::GetContainerFor(_type) == container) {
        PKSceneContext::RemoveSceneContext(_type);
    }
}

} // namespace Game::Core
