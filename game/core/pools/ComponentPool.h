#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/pools/bases/PoolBase.h"
#include "game/core/pools/interfaces/IComponentPool.h"
#include "game/core/startup/StartupTrace.h"
#include "kit/core/Log.h"

namespace PoolingSystem::source::Pools {

// The error of a component handed to a typed pool that cannot take it.
inline void LogNotConvertible(const engine::Component& object, const std::type_info& expected) {
    kit::Log::Error("Given Object(" + Game::Core::StartupTrace::ShortName(typeid(object)) + ") is not convertable to " +
                    Game::Core::StartupTrace::ShortName(expected) + "!");
}

// A pool of clones of one template component. A clone belongs to the caller
// from Spawn to DeSpawn; the pool never moves, re-parents or resets one on
// its own, except that Spawn activates it, puts it under the given parent
// (keeping its world pose) and names it after the template, and DeSpawn
// deactivates it where it is. Despawned clones come out again before any new
// clone is made, the most recently despawned first, as they were left.
//
// The hooks run inside the pool's hand-out, before Spawn activates and
// re-parents the object: OnObjectSpawned for a new clone, then OnObjectGet
// for new and reused ones alike.
template <class T>
class ComponentPool : public Interfaces::IComponentPool {
    static_assert(std::is_base_of_v<engine::Component, T>, "a component pool holds components");

public:
    using Callback = std::function<void(T*)>;
    using Storage = Bases::PoolBase<engine::Ref<engine::Transform>, engine::Ref<T>>;

    explicit ComponentPool(T* templateComponent, Callback onSpawn = {}, Callback onGet = {}, Callback onRelease = {},
                           Callback onDestroyed = {})
        : OnSpawn(std::move(onSpawn)), OnGet(std::move(onGet)), OnRelease(std::move(onRelease)),
          OnDestroyed(std::move(onDestroyed)), _template(templateComponent) {
        Build();
    }
    ~ComponentPool() override = default;
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    Callback OnSpawn;
    Callback OnGet;
    Callback OnRelease;
    Callback OnDestroyed;

    T* Template() const { return _template.Get(); }
    // Every clone, idle or spawned.
    Storage& Pool() { return *_pool; }
    // Spawned and not despawned, in spawn order.
    const std::vector<engine::Ref<T>>& SpawnedObjects() const { return _spawnedObjects; }

    const std::type_info& PooledObjectType() const override {
        T* templateComponent = _template.Get();
        return templateComponent ? typeid(*templateComponent) : typeid(T);
    }

    std::vector<engine::Component*> SpawnedComponents() const override {
        std::vector<engine::Component*> components;
        components.reserve(_spawnedObjects.size());
        for (const engine::Ref<T>& object : _spawnedObjects) {
            if (T* alive = object.Get()) {
                components.push_back(alive);
            }
        }
        return components;
    }

    // A clone, active, under `parent`, named like the template; null when the
    // pool could hand out none (the pool logged why).
    T* Spawn(engine::Transform* parent) override {
        if (!_pool) {
            Build();
        }
        const engine::Ref<T> object = _pool->GetObject(engine::Ref<engine::Transform>(parent));
        T* spawned = object.Get();
        if (!spawned) {
            return nullptr;
        }
        spawned->gameObject()->SetActive(true);
        spawned->transform()->SetParent(parent, true);
        // A reused clone mostly has the name already: no copy of it then.
        T* templateComponent = _template.Get();
        if (templateComponent && spawned->gameObject()->name() != templateComponent->name()) {
            spawned->gameObject()->SetName(templateComponent->name());
        }
        _spawnedObjects.push_back(object);
        return spawned;
    }

    // Releases the clone (the release hook runs only for a clone that was out)
    // and deactivates it. The last two steps happen even for an object this
    // pool never handed out.
    // (Templates, so that a pool of plain components keeps only the untyped
    // forms below.)
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, engine::Component>)
    void DeSpawn(U* object) {
        DeSpawnObject(object);
    }
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, engine::Component>)
    void DeSpawn(const std::vector<U*>& objects) {
        for (U* object : objects) {
            DeSpawnObject(object);
        }
    }

    void DeSpawn(engine::Component* object) override {
        if (!object) {
            return;
        }
        T* typed = dynamic_cast<T*>(object);
        if (!typed) {
            LogNotConvertible(*object, typeid(T));
            return;
        }
        DeSpawnObject(typed);
    }
    void DeSpawn(const std::vector<engine::Component*>& objects) override {
        for (engine::Component* object : objects) {
            if (T* typed = dynamic_cast<T*>(object)) {
                DeSpawnObject(typed);
            }
        }
    }

    // Destroys one clone for good.
    void DisposeObject(T* object) { _pool->DisposeObj(engine::Ref<T>(object)); }

    // Destroys that share of every clone: idle ones first, oldest first, then
    // spawned ones, first spawned first.
    void DisposePooledObjects(float percentage) override { _pool->DisposePooledObjects(percentage); }

    // Despawns every spawned clone, in spawn order.
    void Clear() override {
        const std::vector<engine::Ref<T>> spawned = _spawnedObjects;
        for (const engine::Ref<T>& object : spawned) {
            DeSpawnObject(object.Get());
        }
    }

    // Destroys every clone, idle or spawned.
    void Dispose() { _pool->Dispose(); }

protected:
    virtual void OnObjectSpawned(T* spawnedObject) {
        if (OnSpawn) {
            OnSpawn(spawnedObject);
        }
    }
    virtual void OnObjectGet(T* returnedObject) {
        if (OnGet) {
            OnGet(returnedObject);
        }
    }
    virtual void OnObjectRelease(T* releasedObject) {
        if (OnRelease) {
            OnRelease(releasedObject);
        }
    }
    virtual void OnObjectDestroyed(T* destroyedObject) {
        if (OnDestroyed) {
            OnDestroyed(destroyedObject);
        }
    }

private:
    void Build() {
        _spawnedObjects.reserve(16);
        _pool = std::make_unique<Storage>(
            [this](const engine::Ref<engine::Transform>& parent) { return SpawnObject(parent.Get()); },
            [this](const engine::Ref<T>& object) { DestroyObject(object.Get()); },
            [this](const engine::Ref<T>& object) { OnObjectGet(object.Get()); },
            [this](const engine::Ref<T>& object) { OnObjectRelease(object.Get()); }, 0, 0);
    }

    engine::Ref<T> SpawnObject(engine::Transform* parent) {
        T* templateComponent = _template.Get();
        if (!templateComponent) {
            return {};
        }
        T* clone = engine::Object::Instantiate(templateComponent, parent);
        OnObjectSpawned(clone);
        return engine::Ref<T>(clone);
    }

    void DestroyObject(T* object) {
        if (!object) {
            return;
        }
        RemoveSpawned(object);
        OnObjectDestroyed(object);
        engine::Object::Destroy(object->gameObject());
    }

    void DeSpawnObject(T* object) {
        if (!object) {
            return;
        }
        _pool->ReleaseObject(engine::Ref<T>(object));
        RemoveSpawned(object);
        object->gameObject()->SetActive(false);
    }

    // Clones destroyed by others (with their scene) go from the list too.
    void RemoveSpawned(const T* object) {
        std::erase_if(_spawnedObjects, [object](const engine::Ref<T>& spawned) {
            const T* alive = spawned.Get();
            return !alive || alive == object;
        });
    }

    engine::Ref<T> _template;
    std::unique_ptr<Storage> _pool;
    std::vector<engine::Ref<T>> _spawnedObjects;
};

} // namespace PoolingSystem::source::Pools
