#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

namespace detail {
// One address per component type: the key of a GameObject's remembered look-ups.
template <class T>
inline constexpr char kComponentLookupKey = 0;
} // namespace detail

// A scene object: a name, an active switch, a tag, a layer, a Transform and
// components. It lives in one scene (or, as a template, in none), and is
// owned by the engine: create it with Create, remove it with Destroy.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object at the root of the scene objects are being created
    // in (the active scene, or the scene being built), or under `parent`.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

    Transform* transform() const { return _transform; }
    Scene scene() const;
    Engine& engine() const { return *_engine; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself, under active parents, and in a loaded scene (a template
    // is never active in the hierarchy).
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Deactivating runs OnDisable on the live components of the object and its
    // children; activating runs Awake (the first time) and OnEnable.
    void SetActive(bool active);

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    // Only a named layer of its engine (LayerNames); a layer out of 0 to 31
    // or without a name is logged and the object stays where it was.
    void SetLayer(int layer);
    // A template lives in no scene; its components never run.
    bool IsTemplate() const { return _sceneHandle == 0; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then the children depth first; inactive objects only when
    // asked. Disabled components are found like enabled ones.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Over a list of objects in its order, as every hierarchy search collects
    // its objects first.
    template <class T>
    static T* FirstComponentIn(const std::vector<GameObject*>& objects);
    template <class T>
    static std::vector<T*> ComponentsIn(const std::vector<GameObject*>& objects);

    // An active object by name, or by path ("Root/Child"), in the loaded scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // The objects below this one, self first, depth first (the order of every
    // hierarchy search).
    void CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const;
    void CollectParents(std::vector<GameObject*>& out, bool includeInactive) const;

private:
    friend class Component;
    friend class Transform;
    friend class ObjectStore;
    friend class ObjectCloner;
    friend class SceneSystem;
    friend class PrefabRegistry;

    GameObject(Engine& engine, std::string name);
    static GameObject* CreateDetached(Engine& engine, std::string name, int sceneHandle);

    Component* AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void AppendComponents(std::vector<T*>& found) const;
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    // Every change of `_components` calls this: the remembered look-ups go.
    void ComponentsChanged() const { _lookups.clear(); }
    // Recomputes activeInHierarchy below this object, then runs the callbacks
    // the change calls for.
    void RefreshActivation();
    void RecomputeActiveFlags();
    void SetSceneRecursive(int sceneHandle);

    Engine* _engine;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    // GetComponent's answers by type; a null answer is kept as well. Cleared,
    // never shrunk, so a pooled object asks again without allocating.
    struct ComponentLookup {
        const void* type;
        void* found;
    };
    mutable std::vector<ComponentLookup> _lookups;
    std::string _tag = "Untagged";
    int _layer = 0;
    int _sceneHandle = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    // Set while a copy is being assembled and while the object is torn down:
    // the object counts as inactive whatever its switch says.
    bool _dormant = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    static_assert(std::is_copy_constructible_v<T>,
                  "components are copied when their object is instantiated: wrap runtime-only members in "
                  "engine::Transient<> and references in engine::Ref<>");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->_cloner = &Component::CloneAs<T>;
    component->_callbacks = Component::CallbackMaskOf<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        T* raw = component.get();
        ReplaceTransform(std::move(component));
        return raw;
    } else {
        return static_cast<T*>(AttachComponent(std::move(component)));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    // Systems ask the same few types of the same objects every frame: the
    // answer (a miss too) is kept until the object's list of components
    // changes, so a search with its casts runs once per object and type.
    const void* key = &detail::kComponentLookupKey<T>;
    for (const ComponentLookup& lookup : _lookups) {
        if (lookup.type == key) {
            return static_cast<T*>(lookup.found);
        }
    }
    T* found = nullptr;
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            break;
        }
    }
    // Through the base class the list holds; a cast back gives the same T*.
    _lookups.push_back(ComponentLookup{key, found});
    return found;
}

template <class T>
bool GameObject::TryGetComponent(T*& component) const {
    component = GetComponent<T>();
    return component != nullptr;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& found) const {
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            found.push_back(t);
        }
    }
}

template <class T>
T* GameObject::FirstComponentIn(const std::vector<GameObject*>& objects) {
    for (GameObject* go : objects) {
        if (T* t = go->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::ComponentsIn(const std::vector<GameObject*>& objects) {
    std::vector<T*> found;
    for (GameObject* go : objects) {
        go->AppendComponents(found);
    }
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> objects;
    CollectHierarchy(objects, includeInactive);
    return FirstComponentIn<T>(objects);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> objects;
    CollectHierarchy(objects, includeInactive);
    return ComponentsIn<T>(objects);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    std::vector<GameObject*> objects;
    CollectParents(objects, includeInactive);
    return FirstComponentIn<T>(objects);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<GameObject*> objects;
    CollectParents(objects, includeInactive);
    return ComponentsIn<T>(objects);
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
bool Component::TryGetComponent(T*& component) const {
    return _gameObject->TryGetComponent<T>(component);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return _gameObject->GetComponentsInParent<T>(includeInactive);
}

} // namespace engine
