/*
 * Carries a context's container from installation to disposal. Build stores it with its hierarchy
 * source, runs the installers, lets the caller add work, starts it and publishes a startup event.
 * Teardown ends that life, from the destructor or from a Build that threw.
 */
#include "game/core/containers/Context.h"

#include <exception>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/core/containers/MonoInstaller.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/startup/StartupTrace.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/di/IHierarchySource.h"

namespace Game::Core {

Context::Context() = default;
Context::Context(const Context& other) = default;
Context::~Context() {
    Teardown();
}

void Context::OnPostInstall(std::function<void()> handler) {
    if (!Container()) {
        kit::Log::Error("The context on '" + name() + "' has no container to add a post-install handler to");
        return;
    }
    Container()->OnPostInstall(std::move(handler));
}

void Context::Build(std::unique_ptr<kit::DiContainer> container, std::unique_ptr<kit::IHierarchySource> hierarchy,
                    const std::function<void(kit::DiContainer&)>& beforeStart) {
    kit::DiContainer& target = *container;
    // Kept before installing: installers reach the container through the context.
    *_hierarchy = std::move(hierarchy);
    *_container = std::move(container);
    // The container gets a plain pointer to the source, which the context keeps owning, so the
    // source has to outlive the container.
    target.SetHierarchySource(_hierarchy->get());
    try {
        for (MonoInstaller* installer : gameObject()->GetComponents<MonoInstaller>()) {
            target.Install(*installer);
        }
        if (beforeStart) {
            beforeStart(target);
        }
        target.Start();
    } catch (const std::exception& error) {
        kit::Log::Error("Container '" + target.Name() + "' failed to start: " + error.what());
        // Destroys what `target` refers to. The name is therefore logged first, and the return
        // keeps the event code below from reading it.
        Teardown();
        return;
    }
    StartupEvent event;
    event.kind = StartupEvent::Kind::ContainerInstalled;
    event.container = target.Name();
    StartupTrace::Publish(std::move(event));
}

void Context::Teardown() {
    // Empty when nothing was built or Teardown already ran, as for the destructor after a failed
    // Build.
    if (*_container) {
        // Out of the registry first, so that nothing disposing now finds a
        // container that is half torn down.
        PKSceneContext::RemoveContainer(**_container);
        _container->reset();
    }
    // Last, because the container still points at the source while it is being disposed.
    _hierarchy->reset();
}

} // namespace Game::Core
