/*
 * Routes spawns and returns to one ComponentPool per template name. A spawn looks the name up in
 * _index, uses the pool at that position in _templates and records the object's instance id with
 * the position. A return goes the other way, from id to pool, and forgets the id, so a second
 * return of the same object is ignored. A name must be added before it can be spawned. Positions
 * stay valid because templates are only appended.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/pools/ComponentPool.h"
#include "game/core/pools/interfaces/IMultiComponentPool.h"
#include "kit/core/Log.h"
#include "kit/dotnet/Dictionary.h"

namespace PoolingSystem::source::Pools {

// Component pools of several templates, each under a name, remembering
// which name every spawned object came from. The hooks of every template's
// pool call this pool's four handlers, which call its callbacks.
template <class T>
class MultiComponentPool : public Interfaces::IMultiComponentPool {
public:
    using Callback = typename ComponentPool<T>::Callback;

    // The callbacks are stored before the templates are added. The pools' hooks read them through
    // this object at call time, so a callback assigned later, such as OnDestroyed, still takes
    // effect for templates already added.
    explicit MultiComponentPool(const std::vector<std::pair<std::string, T*>>& templates = {}, Callback onSpawn = {},
                                Callback onGet = {}, Callback onRelease = {}, Callback onDestroyed = {})
        : OnSpawn(std::move(onSpawn)), OnGet(std::move(onGet)), OnRelease(std::move(onRelease)),
          OnDestroyed(std::move(onDestroyed)) {
        for (const auto& [name, templateComponent] : templates) {
            AddTemplate(name, templateComponent);
        }
    }
    ~MultiComponentPool() override = default;
    // Each template's pool holds hooks that captured this object's address, so a copy's pools
    // would call back into the wrong object. Declaring these also leaves the class without a move.
    MultiComponentPool(const MultiComponentPool&) = delete;
    MultiComponentPool& operator=(const MultiComponentPool&) = delete;

    Callback OnSpawn;
    Callback OnGet;
    Callback OnRelease;
    Callback OnDestroyed;

    // A name already present keeps its first template.
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, engine::Component>)
    void AddTemplate(const std::string& name, U* templateComponent) {
        AddTemplateOf(name, templateComponent);
    }
    // When T is engine::Component the template overload above drops out and this one takes every
    // call. A null component or one that is not a T is skipped without a log.
    void AddTemplate(const std::string& name, engine::Component* templateComponent) override {
        if (T* typed = dynamic_cast<T*>(templateComponent)) {
            AddTemplateOf(name, typed);
        }
    }
    bool HasTemplate(const std::string& name) const { return _index.contains(name); }

    T* Spawn(const std::string& name, engine::Transform* parent) override {
        const auto found = _index.find(name);
        if (found == _index.end()) {
            kit::Log::Error("Couldn't find the prefab: " + name + "!");
            return nullptr;
        }
        T* spawned = _templates[found->second].second->Spawn(parent);
        if (spawned) {
            // Recorded only after the pool's Spawn has returned, so a DeSpawn made from a callback
            // during that call would find no name for a new clone. A null result records nothing.
            _spawnedObjectKeys.Set(spawned->GetInstanceID(), static_cast<int32_t>(found->second));
        }
        return spawned;
    }

    // An object without a recorded name is ignored.
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, engine::Component>)
    void DeSpawn(U* object) {
        DeSpawnObject(object);
    }
    // Logs an object of the wrong type through Typed; the list overload below skips such objects
    // silently.
    void DeSpawn(engine::Component* object) override {
        if (T* typed = Typed(object)) {
            DeSpawnObject(typed);
        }
    }
    void DeSpawn(const std::vector<engine::Component*>& objects) override {
        for (engine::Component* object : objects) {
            if (T* typed = dynamic_cast<T*>(object)) {
                DeSpawnObject(typed);
            }
        }
    }

    void DisposeObject(engine::Component* object) override {
        T* typed = Typed(object);
        if (!typed) {
            return;
        }
        // The name is forgotten before the pool disposes of the object, so an object already
        // returned or never spawned here does not reach a pool.
        if (ComponentPool<T>* pool = TakeRecorded(*typed)) {
            pool->DisposeObject(typed);
        }
    }

    // Grouped by template in the order the templates were added, not in overall spawn order.
    // References whose object is gone are left out.
    std::vector<engine::Component*> SpawnedObjects() const override {
        std::vector<engine::Component*> spawned;
        for (const auto& entry : _templates) {
            for (const engine::Ref<T>& object : entry.second->SpawnedObjects()) {
                if (T* alive = object.Get()) {
                    spawned.push_back(alive);
                }
            }
        }
        return spawned;
    }

    void Clear() override {
        for (const auto& entry : _templates) {
            entry.second->Clear();
        }
        // Forgets every name once the pools have cleared, so returning an object handed out
        // earlier does nothing until it is spawned again. The templates stay registered.
        _spawnedObjectKeys.Clear();
    }

    void Dispose() override {
        for (const auto& entry : _templates) {
            entry.second->Dispose();
        }
        _spawnedObjectKeys.Clear();
    }

    // The test sees the template, not the clones, and a pool whose template is null is passed
    // over. The percentage goes to each matching pool separately, not to their combined total.
    void DisposePooledObjectsOf(TemplateTest isOfType, float percentage) override {
        for (const auto& entry : _templates) {
            const T* templateComponent = entry.second->Template();
            if (templateComponent && isOfType(*templateComponent)) {
                entry.second->DisposePooledObjects(percentage);
            }
        }
    }

    size_t TemplateCount() const { return _templates.size(); }

protected:
    virtual void OnObjectSpawned(T* object) {
        if (OnSpawn) {
            OnSpawn(object);
        }
    }
    virtual void OnObjectGet(T* object) {
        if (OnGet) {
            OnGet(object);
        }
    }
    virtual void OnObjectRelease(T* object) {
        if (OnRelease) {
            OnRelease(object);
        }
    }
    // An override has to call this base version, or the destroyed object's id stays recorded.
    virtual void OnObjectDestroyed(T* object) {
        // A spawned clone destroyed by a share disposal leaves no name behind.
        _spawnedObjectKeys.Remove(object->GetInstanceID());
        if (OnDestroyed) {
            OnDestroyed(object);
        }
    }

private:
    void AddTemplateOf(const std::string& name, T* templateComponent) {
        if (const auto known = _index.find(name); known != _index.end()) {
            // Every handler built over one blueprint registers its template
            // again; only a different template under a taken name is a fault.
            if (_templates[known->second].second->Template() != templateComponent) {
                kit::Log::Error("Couldn't add prefab(" + name + ")");
            }
            return;
        }
        // The hooks go through the virtual handlers, so a subclass can step in. The pool is held
        // by pointer and keeps its address when _templates grows.
        auto pool = std::make_unique<ComponentPool<T>>(
            templateComponent, [this](T* object) { OnObjectSpawned(object); }, [this](T* object) { OnObjectGet(object); },
            [this](T* object) { OnObjectRelease(object); }, [this](T* object) { OnObjectDestroyed(object); });
        // The size before the append is the new pool's position: the first name gets 0, the second
        // 1.
        _index.emplace(name, _templates.size());
        _templates.emplace_back(name, std::move(pool));
    }

    static T* Typed(engine::Component* object) {
        if (!object) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(object);
        if (!typed) {
            LogNotConvertible(*object, typeid(T));
        }
        return typed;
    }

    // The pool the object was spawned from, its name forgotten; null when it
    // has none.
    ComponentPool<T>* TakeRecorded(const T& object) {
        const int32_t* recorded = _spawnedObjectKeys.Find(object.GetInstanceID());
        if (!recorded) {
            return nullptr;
        }
        // The found pointer refers to the dictionary's own value, so the pool is looked up before
        // the entry is removed.
        ComponentPool<T>* pool = _templates[static_cast<size_t>(*recorded)].second.get();
        _spawnedObjectKeys.Remove(object.GetInstanceID());
        return pool;
    }

    void DeSpawnObject(T* object) {
        if (!object) {
            return;
        }
        if (ComponentPool<T>* pool = TakeRecorded(*object)) {
            pool->DeSpawn(static_cast<engine::Component*>(object));
        }
    }

    // In the order they were added.
    std::vector<std::pair<std::string, std::unique_ptr<ComponentPool<T>>>> _templates;
    std::unordered_map<std::string, size_t> _index;
    // Instance id -> index in _templates.
    kit::Dictionary<int32_t, int32_t> _spawnedObjectKeys;
};

} // namespace PoolingSystem::source::Pools
