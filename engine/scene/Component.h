#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneFwd.h"
#include "kit/di/IHierarchySource.h"

namespace engine {

// A part of a scene object. Scripts derive from MonoBehaviour and override the
// callbacks they need; the engine calls only the ones a class overrides:
//
//   Awake       once, when the object is first active in the hierarchy (inside
//               Instantiate, AddComponent or SetActive), even when disabled
//   OnEnable    each time it becomes active and enabled
//   Start       once, in the update phase before its first Update; a component
//               enabled during a frame's update starts in the next frame
//   FixedUpdate each fixed step, Update and LateUpdate each frame, once started
//   OnDisable   each time it stops being active and enabled
//   OnDestroy   at destruction (end of frame), if it ever woke
//
// Components are copied by Instantiate with their copy constructor, so every
// component class must be copyable: wrap runtime-only members in
// engine::Transient<T> and references to other objects in engine::Ref<T>.
//
// Components are kit::IHierarchyObject so that a scene container can find one
// by class (FromComponentInHierarchy) without kit knowing the engine.
class Component : public Object, public kit::IHierarchyObject {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    // A component's name is its object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // The lifecycle as it stands, for tests and tools.
    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }
    // Active in the hierarchy, enabled, and OnEnable has run.
    bool IsLive() const { return _live; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For the engine's own state components (animators, particles, audio):
    // runs each frame after every script's Update, once started.
    virtual void EngineUpdate() {}

    // Whether the enabled flag lets callbacks run; plain components are
    // always enabled, behaviours have a switch.
    virtual bool EnabledFlag() const { return true; }
    // Brings the callbacks in line with the object's activation and the
    // enabled flag (runs Awake, OnEnable or OnDisable as needed).
    void RefreshState();

private:
    friend class GameObject;
    friend class Transform;
    friend class ComponentScheduler;
    friend class ObjectStore;
    friend class ObjectCloner;

    using CloneFn = std::unique_ptr<Component> (*)(const Component&);

    enum Callback : uint8_t {
        kFixedUpdate = 1 << 0,
        kUpdate = 1 << 1,
        kLateUpdate = 1 << 2,
        kEngineUpdate = 1 << 3,
    };

    // Which per-frame callbacks a class overrides, found at compile time, so
    // components that only react to events cost nothing per frame. An
    // override the engine cannot see (private in T) counts as present.
    template <class T>
    static constexpr uint8_t CallbackMaskOf();
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    void Invoke(void (Component::*callback)(), const char* what);

    GameObject* _gameObject = nullptr;
    CloneFn _cloner = nullptr;
    uint8_t _callbacks = 0;
    bool _awoken = false;
    bool _live = false;
    bool _started = false;
    bool _removing = false;
    bool _dead = false;
    int _slots[4] = {-1, -1, -1, -1};
    int _pendingSlot = -1;
};

template <class T>
constexpr uint8_t Component::CallbackMaskOf() {
    uint8_t mask = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
            mask |= kFixedUpdate;
        }
    } else {
        mask |= kFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
            mask |= kUpdate;
        }
    } else {
        mask |= kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
            mask |= kLateUpdate;
        }
    } else {
        mask |= kLateUpdate;
    }
    if constexpr (requires { &T::EngineUpdate; }) {
        if (!std::is_same_v<decltype(&T::EngineUpdate), void (Component::*)()>) {
            mask |= kEngineUpdate;
        }
    } else {
        mask |= kEngineUpdate;
    }
    return mask;
}

// A component with an enabled switch that gates its callbacks.
class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    bool EnabledFlag() const override { return _enabled; }

private:
    bool _enabled = true;
};

// The base of the game's scripts.
class MonoBehaviour : public Behaviour {};

} // namespace engine

// The component templates above are defined with the object they forward to.
#include "engine/scene/GameObject.h"
