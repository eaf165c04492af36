#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFwd.h"
#include "game/core/pools/MultiComponentPool.h"
#include "game/core/pools/interfaces/IMultiComponentPool.h"
#include "kit/core/Disposable.h"
#include "kit/di/IDisposable.h"

namespace Game::Core {

// The container's one pool of scene components by name. Spawned objects
// without a parent go under a holder object of the active scene,
// "SpawnedObjects-<scene>", and despawned ones back under the holder of the
// scene they are in; every spawn injects the object from the most recently
// registered scene container, so a reused object sees that scene's services.
class ObjectSpawner final : public PoolingSystem::source::Interfaces::IMultiComponentPool, public kit::IDisposable {
public:
    ObjectSpawner();
    ~ObjectSpawner() override;
    ObjectSpawner(const ObjectSpawner&) = delete;
    ObjectSpawner& operator=(const ObjectSpawner&) = delete;

    // True and the object when the pool handed one out.
    bool Spawn(const std::string& objectName, engine::Component*& spawnedObject, engine::Transform* parent = nullptr);
    // False, with no object, when the spawned component is not a TOut; it
    // stays spawned.
    template <class TOut>
    bool Spawn(const std::string& objectName, TOut*& spawnedObject, engine::Transform* parent = nullptr) {
        spawnedObject = nullptr;
        engine::Component* spawned = nullptr;
        if (!Spawn(objectName, spawned, parent)) {
            return false;
        }
        spawnedObject = dynamic_cast<TOut*>(spawned);
        return spawnedObject != nullptr;
    }
    engine::Component* Spawn(const std::string& name, engine::Transform* parent) override;

    void AddTemplate(const std::string& name, engine::Component* templateComponent) override;
    // Nothing for a missing or destroyed object.
    void DeSpawn(engine::Component* object) override;
    void DeSpawn(const std::vector<engine::Component*>& objects) override;
    void DisposeObject(engine::Component* object) override;
    void Clear() override;
    // Stops listening to scene unloads and destroys every pooled object.
    void Dispose() override;

    std::vector<engine::Component*> SpawnedObjects() const override { return _pool.SpawnedObjects(); }
    template <class T>
    T* ReturnFirst() const {
        for (engine::Component* object : SpawnedObjects()) {
            if (T* typed = dynamic_cast<T*>(object)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> ReturnAll() const {
        std::vector<T*> all;
        for (engine::Component* object : SpawnedObjects()) {
            if (T* typed = dynamic_cast<T*>(object)) {
                all.push_back(typed);
            }
        }
        return all;
    }

    void DisposePooledObjectsOf(TemplateTest isOfType, float percentage) override;

    // The holder of a scene, made on first need.
    engine::Transform* GetHolder(const engine::Scene& scene);

private:
    PoolingSystem::source::Pools::MultiComponentPool<engine::Component> _pool;
    std::unordered_map<engine::Scene, engine::Ref<engine::Transform>> _spawnedObjectParents;
    kit::Disposable _sceneUnloaded;
};

} // namespace Game::Core
