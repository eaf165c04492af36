/*
 * Lists the components of a scene or of one object's subtree and hands them to a visitor until it
 * returns true; the constructor used decides which.
 */
#include "game/core/containers/SceneHierarchySource.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace Game::Core {

SceneHierarchySource::SceneHierarchySource(engine::Scene scene) : _scene(std::move(scene)) {}

SceneHierarchySource::SceneHierarchySource(engine::GameObject& root) : _root(&root), _byRoot(true) {}

void SceneHierarchySource::VisitComponents(const std::function<bool(kit::IHierarchyObject&)>& visit) {
    std::vector<engine::Component*> components;
    if (_byRoot) {
        // The root is held through a Ref, and a null one leaves the list empty, so nothing is
        // visited.
        if (engine::GameObject* root = _root.Get()) {
            components = root->GetComponentsInChildren<engine::Component>(true);
        }
    } else if (_scene.IsValid()) {
        components = _scene.FindComponents<engine::Component>(true);
    }
    for (engine::Component* component : components) {
        if (visit(*component)) {
            return;
        }
    }
}

} // namespace Game::Core
