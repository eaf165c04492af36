#include "game/core/containers/SceneInjector.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Scene.h"
#include "kit/di/DiContainer.h"
#include "kit/di/IInjectable.h"

namespace Game::Core {
namespace {

std::vector<kit::IInjectable*> Injectables(const std::vector<engine::Component*>& components) {
    std::vector<kit::IInjectable*> found;
    for (engine::Component* component : components) {
        if (auto* injectable = dynamic_cast<kit::IInjectable*>(component)) {
            found.push_back(injectable);
        }
    }
    return found;
}

} // namespace

void SceneInjector::InjectGameObject(kit::DiContainer& container, engine::GameObject& object) {
    for (kit::IInjectable* injectable : Injectables(object.GetComponentsInChildren<engine::Component>(true))) {
        container.Inject(*injectable);
    }
}

void SceneInjector::QueueGameObject(kit::DiContainer& container, engine::GameObject& object) {
    for (kit::IInjectable* injectable : Injectables(object.GetComponentsInChildren<engine::Component>(true))) {
        container.QueueForInject(*injectable);
    }
}

void SceneInjector::QueueScene(kit::DiContainer& container, const engine::Scene& scene) {
    for (kit::IInjectable* injectable : Injectables(scene.FindComponents<engine::Component>(true))) {
        container.QueueForInject(*injectable);
    }
}

engine::InstantiateParams SceneInjector::WithInjection(kit::DiContainer& container,
                                                       const engine::InstantiateParams& params) {
    engine::InstantiateParams injected = params;
    kit::DiContainer* target = &container;
    auto callerHook = params.beforeAwake;
    injected.beforeAwake = [target, callerHook](engine::GameObject& copy) {
        InjectGameObject(*target, copy);
        if (callerHook) {
            callerHook(copy);
        }
    };
    return injected;
}

engine::GameObject* SceneInjector::InstantiatePrefab(kit::DiContainer& container, std::string_view templateName,
                                                     const engine::InstantiateParams& params) {
    return engine::Engine::Require().Prefabs().Instantiate(templateName, WithInjection(container, params));
}

engine::GameObject* SceneInjector::InstantiatePrefab(kit::DiContainer& container, const engine::GameObject* original,
                                                     const engine::InstantiateParams& params) {
    return engine::Object::Instantiate(original, WithInjection(container, params));
}

} // namespace Game::Core
