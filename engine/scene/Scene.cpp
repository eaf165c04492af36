/*
 * Answers queries from scene data shared between handles. Without data the results are an empty
 * name, build index -1 and handle 0. After an unload those three still read the stored values,
 * while root and object queries come back empty.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

bool Scene::IsValid() const { return _data && _data->state != detail::SceneData::State::Unloaded; }

bool Scene::isLoaded() const { return _data && _data->state == detail::SceneData::State::Loaded; }

const std::string& Scene::name() const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    return _data ? _data->name : empty;
}

int Scene::buildIndex() const { return _data ? _data->buildIndex : -1; }

int Scene::handle() const { return _data ? _data->handle : 0; }

int Scene::rootCount() const { return IsValid() ? static_cast<int>(_data->roots.size()) : 0; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (!IsValid()) {
        return roots;
    }
    roots.reserve(_data->roots.size());
    for (Transform* t : _data->roots) {
        roots.push_back(t->gameObject());
    }
    return roots;
}

std::vector<GameObject*> Scene::Objects(bool includeInactive) const {
    std::vector<GameObject*> objects;
    // Each root appends its hierarchy to the same list, so the order is root by root;
    // FindGameObject's first match depends on it.
    for (GameObject* root : GetRootGameObjects()) {
        root->CollectHierarchy(objects, includeInactive);
    }
    return objects;
}

GameObject* Scene::FindGameObject(std::string_view name, bool includeInactive) const {
    for (GameObject* go : Objects(includeInactive)) {
        if (go->name() == name) {
            return go;
        }
    }
    return nullptr;
}

} // namespace engine
