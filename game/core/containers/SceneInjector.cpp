#include "game/core/containers/SceneInjector.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Scene.h"
#include "kit/core/ScratchList.h"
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

// The injectable side of a component. A cross-cast searches the whole class
// tree and compares type names on the way, which is most of a pooled spawn's
// cost; within one most-derived class the interface always sits at the same
// distance from the component, so the search runs once per class.
kit::IInjectable* AsInjectable(engine::Component* component) {
    constexpr std::ptrdiff_t notInjectable = PTRDIFF_MIN;
    // By the address of the class's type record: a class seen under two
    // records (two copies of it in two libraries) only takes two entries.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto found = offsets.find(type);
    if (found == offsets.end()) {
        auto* injectable = dynamic_cast<kit::IInjectable*>(component);
        const std::ptrdiff_t offset =
            injectable ? reinterpret_cast<char*>(injectable) - reinterpret_cast<char*>(component) : notInjectable;
        found = offsets.emplace(type, offset).first;
    }
    if (found->second == notInjectable) {
        return nullptr;
    }
    return reinterpret_cast<kit::IInjectable*>(reinterpret_cast<char*>(component) + found->second);
}

} // namespace

void SceneInjector::InjectGameObject(kit::DiContainer& container, engine::GameObject& object) {
    // Every spawn from the shared pool comes through here: the lists are
    // reused, not made per call. The injectables are gathered first, so a
    // component added by an injection is not injected in this pass.
    kit::ScratchList<engine::GameObject*> objects;
    object.CollectHierarchy(*objects, true);
    kit::ScratchList<kit::IInjectable*> injectables;
    for (engine::GameObject* part : *objects) {
        for (const auto& component : part->components()) {
            if (kit::IInjectable* injectable = AsInjectable(component.get())) {
                injectables->push_back(injectable);
            }
        }
    }
    for (kit::IInjectable* injectable : *injectables) {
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
