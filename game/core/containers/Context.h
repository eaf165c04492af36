#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/di/DiFwd.h"

namespace Game::Core {

// What the project context and the scene contexts share: a component that
// owns one container, fills it with the installers on its own object and
// injects the scene objects it is responsible for.
class Context : public engine::MonoBehaviour {
public:
    Context();
    Context(const Context& other);
    ~Context() override;

    // Null until the context has installed, and again once it is gone.
    kit::DiContainer* Container() const { return _container->get(); }
    bool IsInstalled() const { return Container() != nullptr; }
    // Raised once the installers ran, before the container builds anything.
    // Only while installing (the container warns otherwise).
    void OnPostInstall(std::function<void()> handler);

protected:
    // Keeps the container, runs the installers on this object into it, lets
    // `beforeStart` queue the scene objects for injection, and starts it. A
    // failure is logged and leaves the context without a container.
    void Build(std::unique_ptr<kit::DiContainer> container, std::unique_ptr<kit::IHierarchySource> hierarchy,
               const std::function<void(kit::DiContainer&)>& beforeStart);
    // Disposes the container (and takes it out of PKSceneContext).
    void Teardown();

private:
    engine::Transient<std::unique_ptr<kit::DiContainer>> _container;
    engine::Transient<std::unique_ptr<kit::IHierarchySource>> _hierarchy;
};

} // namespace Game::Core
