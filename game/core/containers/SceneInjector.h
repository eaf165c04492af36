#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/SceneFwd.h"
#include "kit/di/DiFwd.h"

namespace Game::Core {

// Injection of scene objects. A component receives its dependencies when it
// derives from kit::IInjectable: its Inject(container) is called once, before
// its first Awake for objects made from templates, and when the scene's
// context starts for objects a scene builder placed.
class SceneInjector {
public:
    // Injects every injectable component of the object and its children
    // (inactive ones included), in hierarchy order.
    static void InjectGameObject(kit::DiContainer& container, engine::GameObject& object);
    // Queues them for the container's start instead (at once when it has
    // started).
    static void QueueGameObject(kit::DiContainer& container, engine::GameObject& object);
    static void QueueScene(kit::DiContainer& container, const engine::Scene& scene);

    // A copy of a template whose components are injected before any of them
    // wakes; `params.beforeAwake` of the caller still runs afterwards. Null
    // (logged by the engine) for an unknown template.
    static engine::GameObject* InstantiatePrefab(kit::DiContainer& container, std::string_view templateName,
                                                 const engine::InstantiateParams& params = {});
    static engine::GameObject* InstantiatePrefab(kit::DiContainer& container, const engine::GameObject* original,
                                                 const engine::InstantiateParams& params = {});

private:
    static engine::InstantiateParams WithInjection(kit::DiContainer& container,
                                                   const engine::InstantiateParams& params);
};

} // namespace Game::Core
