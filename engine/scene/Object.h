#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; `object` turns null when the engine
// destroys the object, so a Ref can tell a destroyed target from a live one.
struct ObjectLife {
    Object* object = nullptr;
};
} // namespace detail

// How Instantiate places and prepares a copy.
struct InstantiateParams {
    // The copy's parent; none puts it at the root of the scene objects are
    // being created in (the active scene, or the scene being built).
    Transform* parent = nullptr;
    // With a parent: keep the original's world pose instead of taking its
    // local pose under the new parent.
    bool worldPositionStays = false;
    // A world pose for the copy, overriding both of the above.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    // Runs on the finished copy, already placed, before any of its components
    // wakes (Awake / OnEnable). The DI container injects the copy's components
    // here, so they see their dependencies from their first callback on.
    std::function<void(GameObject&)> beforeAwake;
};

// Base of everything the engine owns: scene objects, their components and
// assets (materials, clips, pipeline assets, ...). It carries a name and an
// instance id and can be destroyed; hold references to other objects as
// engine::Ref<T>, which turns null once its target is destroyed.
class Object {
public:
    Object();
    // A copy gets the original's name and a fresh identity.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    // Unique among all objects of the process, never reused.
    int GetInstanceID() const { return _instanceId; }
    // True from the moment the engine destroyed the object (its memory may be
    // kept until the end of the frame); Refs read as null from then on.
    bool IsDestroyed() const { return _life->object == nullptr; }
    const std::shared_ptr<detail::ObjectLife>& Life() const { return _life; }

    // Destroys the object at the end of the frame, or at the end of the first
    // frame at least `delay` seconds of game time later. A scene object takes
    // its children and components with it; a component leaves its object.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once. Memory is still released only when no engine callback
    // is running, so a caller inside a callback is never left dangling.
    static void DestroyImmediate(Object* object);
    // Keeps a root scene object (or the root of a component's object) alive
    // across single-mode scene loads, in the "DontDestroyOnLoad" scene.
    static void DontDestroyOnLoad(Object* object);

    // Copies a scene object or template with its children and components.
    // The copy is named after the original with "(Clone)" appended. Refs held
    // by the copied components that point into the copied hierarchy are moved
    // to the copy; Refs to anything else are kept.
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, const InstantiateParams& params);
    // A component: copies its whole object and returns the matching component
    // of the copy. An asset (a material, a clip): returns an engine-owned copy.
    template <class T>
    static T* Instantiate(const T* original, const InstantiateParams& params = {});
    template <class T>
    static T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace = false);
    template <class T>
    static T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

    // Creates an engine-owned asset (not a scene object, not a component),
    // freed when destroyed or when the engine goes.
    template <class T, class... Args>
    static T* Create(Args&&... args);

    // Components of live scene objects in every loaded scene, in scene and
    // hierarchy order; inactive objects only when asked.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    // Assets that can be copied by Instantiate return their copy here.
    virtual std::unique_ptr<Object> CloneAsset() const { return nullptr; }

private:
    friend class ObjectStore;
    friend class ObjectCloner;

    static Object* AdoptAsset(std::unique_ptr<Object> asset);
    static Object* InstantiateAsset(const Object* original);
    static Component* InstantiateComponent(const Component* original, const InstantiateParams& params);
    static std::vector<Component*> AllComponents(bool includeInactive);

    std::string _name;
    int _instanceId;
    std::shared_ptr<detail::ObjectLife> _life;
    bool _destroyQueued = false;
};

template <class T, class... Args>
T* Object::Create(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "Create makes engine objects");
    static_assert(!std::is_base_of_v<Component, T> && !std::is_base_of_v<GameObject, T>,
                  "scene objects come from GameObject::Create, components from AddComponent");
    return static_cast<T*>(AdoptAsset(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::Instantiate(const T* original, const InstantiateParams& params) {
    static_assert(std::is_base_of_v<Object, T>, "Instantiate copies engine objects");
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return static_cast<T*>(Instantiate(static_cast<const GameObject*>(original), params));
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(InstantiateComponent(original, params));
    } else {
        return dynamic_cast<T*>(InstantiateAsset(original));
    }
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace) {
    InstantiateParams params;
    params.parent = parent;
    params.worldPositionStays = instantiateInWorldSpace;
    return Instantiate(original, params);
}

template <class T>
T* Object::Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent) {
    InstantiateParams params;
    params.parent = parent;
    params.position = position;
    params.rotation = rotation;
    return Instantiate(original, params);
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (Component* c : AllComponents(includeInactive)) {
        if (auto* t = dynamic_cast<T*>(c)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Component* c : AllComponents(includeInactive)) {
        if (auto* t = dynamic_cast<T*>(c)) {
            found.push_back(t);
        }
    }
    return found;
}

} // namespace engine
