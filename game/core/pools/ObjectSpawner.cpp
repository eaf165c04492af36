#include "game/core/pools/ObjectSpawner.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/SceneInjector.h"
#include "game/core/pools/interfaces/IPooledComponent.h"
#include "game/core/pools/interfaces/IPooledComponent.h"

namespace Game::Core {

ObjectSpawner::ObjectSpawner() {
    _spawnedObjectParents.reserve(4);
    // An object the pool destroys must stop reaching the pool now: its own
    // destruction runs at the end of the frame, when the pool may be gone.
    _pool.OnDestroyed = [](engine::Component* object) {
        if (auto* pooled = dynamic_cast<PoolingSystem::source::Interfaces::IPooledComponent*>(object)) {
            pooled->OnReleasedByPool();
        }
    };
    // An object the pool destroys must stop reaching the pool now: its own
    // destruction runs at the end of the frame, when the pool may be gone.
    _pool.OnDestroyed = [](engine::Component* object) {
        if (auto* pooled = dynamic_cast<PoolingSystem::source::Interfaces::IPooledComponent*>(object)) {
            pooled->OnReleasedByPool();
        }
    };
    _sceneUnloaded = engine::SceneManager::sceneUnloaded().Subscribe(
        [this](engine::Scene scene) { _spawnedObjectParents.erase(scene); });
}

ObjectSpawner::~ObjectSpawner() = default;

engine::Transform* ObjectSpawner::GetHolder(const engine::Scene& scene) {
    const auto found = _spawnedObjectParents.find(scene);
    if (found != _spawnedObjectParents.end() && found->second) {
        return found->second.Get();
    }
    // Made in the scene it holds for, so that it goes with that scene and not
    // with whichever scene happened to be active.
    engine::Engine& engine = engine::Engine::Require();
    engine::SceneSystem::CreationScope creation(engine.Scenes(), scene.handle());
    engine::GameObject* holder = engine::GameObject::Create("SpawnedObjects-" + scene.name());
    holder->transform()->SetPositionAndRotation(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    holder->transform()->SetLocalScale(engine::Vector3(1.0f));
    _spawnedObjectParents[scene] = engine::Ref<engine::Transform>(holder->transform());
    return holder->transform();
}

bool ObjectSpawner::Spawn(const std::string& objectName, engine::Component*& spawnedObject,
                          engine::Transform* parent) {
    if (!parent) {
        parent = GetHolder(engine::SceneManager::GetActiveScene());
    }
    spawnedObject = _pool.Spawn(objectName, parent);
    if (!spawnedObject) {
        return false;
    }
    if (kit::DiContainer* container = PKSceneContext::GetContainerFor(SceneContextType::Latest)) {
        SceneInjector::InjectGameObject(*container, *spawnedObject->gameObject());
    }
    return true;
}

engine::Component* ObjectSpawner::Spawn(const std::string& name, engine::Transform* parent) {
    engine::Component* spawned = nullptr;
    Spawn(name, spawned, parent);
    return spawned;
}

void ObjectSpawner::AddTemplate(const std::string& name, engine::Component* templateComponent) {
    _pool.AddTemplate(name, templateComponent);
}

void ObjectSpawner::DeSpawn(engine::Component* object) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    _pool.DeSpawn(object);
    object->transform()->SetParent(GetHolder(object->gameObject()->scene()), true);
}

void ObjectSpawner::DeSpawn(const std::vector<engine::Component*>& objects) {
    for (engine::Component* object : objects) {
        DeSpawn(object);
    }
}

void ObjectSpawner::DisposeObject(engine::Component* object) { _pool.DisposeObject(object); }

void ObjectSpawner::DisposePooledObjectsOf(TemplateTest isOfType, float percentage) {
    _pool.DisposePooledObjectsOf(isOfType, percentage);
}

void ObjectSpawner::Clear() { _pool.Clear(); }

void ObjectSpawner::Dispose() {
    _sceneUnloaded.Dispose();
    _pool.Dispose();
}

} // namespace Game::Core
