#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
struct SceneData;
}

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A handle to a scene: cheap to copy and compare, and still readable (name,
// build index) after the scene was unloaded, when it is no longer valid.
class Scene {
public:
    Scene() = default;

    // Loaded or still loading; false for a default or unloaded scene.
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    const std::string& path() const { return name(); }
    // The position of its builder in the registration order; -1 for scenes
    // made at run time.
    int buildIndex() const;
    int handle() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    // Components in this scene, in root and hierarchy order, inactive objects
    // included unless told otherwise.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const;
    template <class T>
    T* FindComponent(bool includeInactive = true) const;
    // The first object of that name, depth first from the roots.
    GameObject* FindGameObject(std::string_view name, bool includeInactive = true) const;

    bool operator==(const Scene& other) const { return handle() == other.handle(); }
    bool operator<(const Scene& other) const { return handle() < other.handle(); }

private:
    friend class SceneSystem;
    explicit Scene(std::shared_ptr<detail::SceneData> data) : _data(std::move(data)) {}
    std::vector<GameObject*> Objects(bool includeInactive) const;

    std::shared_ptr<detail::SceneData> _data;
};

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    return GameObject::ComponentsIn<T>(Objects(includeInactive));
}

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    return GameObject::FirstComponentIn<T>(Objects(includeInactive));
}

} // namespace engine

template <>
struct std::hash<engine::Scene> {
    size_t operator()(const engine::Scene& scene) const noexcept { return std::hash<int>()(scene.handle()); }
};
