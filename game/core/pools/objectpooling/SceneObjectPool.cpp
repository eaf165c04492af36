/*
 * Keeps inactive clones of a template on a stack and moves them between a shared container and
 * their users. CreatePool ties a pool to the current engine's registry, which the static lookups
 * also consult. CreateInstance and Push put clones on the stack, Pop takes the latest one off, and
 * DisposePool empties it. The registry's idle flag has to change together with the stack, because
 * Push relies on it to refuse a second push.
 */
#include "game/core/pools/objectpooling/SceneObjectPool.h"

#include <string>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace Lumarth::ObjectPooling {

// Which pool made which instance, the first pool of each template and the
// container of idle instances, for one engine: a second engine in the same
// process starts with its own.
class SceneObjectPoolRegistry : public kit::LoopService {
public:
    explicit SceneObjectPoolRegistry(kit::MainLoop&) {}

    static SceneObjectPoolRegistry& Current() { return kit::MainLoop::Require().Service<SceneObjectPoolRegistry>(); }

    struct Instance {
        // Weak, so the registry never keeps a pool alive; once its last owner lets go, lookups
        // through this entry give null.
        std::weak_ptr<SceneObjectPool> pool;
        // True while the instance is on its pool's stack. It spares Push a search through the
        // stack.
        bool idle = false;
    };

    engine::Transform* Container() {
        // Also true after the container has been destroyed, in which case the next call builds a
        // new one.
        if (!_poolContainer) {
            engine::GameObject* container = engine::GameObject::Create("GameObjectPoolContainer");
            engine::Object::DontDestroyOnLoad(container);
            _poolContainer = container->transform();
        }
        return _poolContainer.Get();
    }

    std::unordered_map<int, std::weak_ptr<SceneObjectPool>> poolsByTemplates;
    std::unordered_map<int, Instance> poolsByInstances;

private:
    engine::Ref<engine::Transform> _poolContainer;
};

std::shared_ptr<SceneObjectPool> SceneObjectPool::CreatePool(engine::GameObject* templateObject) {
    SceneObjectPoolRegistry& registry = SceneObjectPoolRegistry::Current();
    // Called for its side effect: the container exists before the first instance does.
    registry.Container();
    auto pool = std::make_shared<SceneObjectPool>(Token(), registry, templateObject);
    if (templateObject) {
        // For a new template, operator[] inserts an empty weak_ptr, which counts as expired. The
        // test below therefore covers both a template seen for the first time and one whose
        // registered pool has died.
        std::weak_ptr<SceneObjectPool>& registered = registry.poolsByTemplates[templateObject->GetInstanceID()];
        if (registered.expired()) {
            registered = pool;
        }
    }
    return pool;
}

std::shared_ptr<SceneObjectPool> SceneObjectPool::GetPoolOfInstance(const engine::GameObject* instance) {
    if (!instance || instance->IsDestroyed()) {
        return nullptr;
    }
    SceneObjectPoolRegistry& registry = SceneObjectPoolRegistry::Current();
    const auto found = registry.poolsByInstances.find(instance->GetInstanceID());
    return found == registry.poolsByInstances.end() ? nullptr : found->second.pool.lock();
}

std::shared_ptr<SceneObjectPool> SceneObjectPool::GetPoolOfTemplate(const engine::GameObject* templateObject) {
    if (!templateObject) {
        return nullptr;
    }
    SceneObjectPoolRegistry& registry = SceneObjectPoolRegistry::Current();
    const auto found = registry.poolsByTemplates.find(templateObject->GetInstanceID());
    return found == registry.poolsByTemplates.end() ? nullptr : found->second.lock();
}

SceneObjectPool::SceneObjectPool(Token, SceneObjectPoolRegistry& registry, engine::GameObject* templateObject)
    : _registry(registry), _template(templateObject) {}

SceneObjectPool::~SceneObjectPool() = default;

engine::GameObject* SceneObjectPool::CreateInstance() {
    engine::GameObject* templateObject = _template.Get();
    if (!templateObject) {
        kit::Log::Error("SceneObjectPool: the template is gone; no instance can be made");
        return nullptr;
    }
    engine::GameObject* instance = engine::Object::Instantiate(
        templateObject, engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), _registry.Container());
    instance->SetName(templateObject->name());
    instance->SetActive(false);
    _gameObjectPool.emplace_back(instance);
    // Stacked and registered before the event is raised, so a listener already finds the instance
    // idle and can look up its pool.
    _registry.poolsByInstances[instance->GetInstanceID()] = {weak_from_this(), true};
    RaiseOnInstanceCreated(*instance);
    return instance;
}

void SceneObjectPool::Allocate(int preAllocateCount) {
    for (int i = 0; i < preAllocateCount; ++i) {
        CreateInstance();
    }
}

engine::GameObject* SceneObjectPool::Pop(engine::Vector3 position, engine::Quaternion rotation,
                                         engine::Transform* parent) {
    engine::GameObject* instance = nullptr;
    // Repeats until a live instance turns up. With a stack of A and a destroyed B on top, the
    // first pass drops B and the second returns A. Once the stack runs empty, CreateInstance
    // refills it with one; if that fails, it has logged the error and Pop returns null.
    while (!instance) {
        if (_gameObjectPool.empty() && !CreateInstance()) {
            return nullptr;
        }
        // An idle instance destroyed from outside is dropped where it comes up.
        instance = _gameObjectPool.back().Get();
        _gameObjectPool.pop_back();
    }
    if (auto found = _registry.poolsByInstances.find(instance->GetInstanceID());
        found != _registry.poolsByInstances.end()) {
        // Cleared before activation and the popped event, so code that runs during either can
        // already push the instance back.
        found->second.idle = false;
    }
    engine::Transform* transform = instance->transform();
    // Parent first, then pose and scale, so the values set last are the ones that hold under the
    // new parent. Resetting the scale also undoes changes made by an earlier holder; if the
    // template is gone, the scale stays as it is.
    transform->SetParent(parent, true);
    transform->SetPositionAndRotation(position, rotation);
    if (engine::GameObject* templateObject = _template.Get()) {
        transform->SetLocalScale(templateObject->transform()->localScale());
    }
    // Activated only once it is in place, so OnEnable code sees the final parent and pose.
    instance->SetActive(true);
    RaiseOnInstancePopped(*instance);
    return instance;
}

bool SceneObjectPool::Push(engine::GameObject* gameObject) {
    if (!gameObject || gameObject->IsDestroyed()) {
        kit::Log::Error("SceneObjectPool: can't push a missing object");
        return false;
    }
    const auto found = _registry.poolsByInstances.find(gameObject->GetInstanceID());
    // An entry whose pool has died locks to null, which differs from this, so it is refused as
    // well.
    if (found == _registry.poolsByInstances.end() || found->second.pool.lock().get() != this) {
        kit::Log::Error("SceneObjectPool: " + gameObject->name() + " was not made by this pool; not pushed");
        return false;
    }
    if (found->second.idle) {
        kit::Log::Error("SceneObjectPool: " + gameObject->name() + " is already in its pool; not pushed again");
        return false;
    }
    // Set before deactivation, so a push attempted while SetActive runs is refused as a repeat.
    found->second.idle = true;
    gameObject->transform()->SetParent(_registry.Container(), true);
    gameObject->SetActive(false);
    _gameObjectPool.emplace_back(gameObject);
    RaiseOnInstancePushed(*gameObject);
    return true;
}

// The pool can still be used afterwards: handed-out instances keep their registry entries and can
// be pushed back, and Pop clones anew while the template lives.
void SceneObjectPool::DisposePool() {
    while (!_gameObjectPool.empty()) {
        engine::GameObject* instance = _gameObjectPool.back().Get();
        _gameObjectPool.pop_back();
        // Already destroyed from outside, so no disposed event is raised for it.
        if (!instance) {
            continue;
        }
        _registry.poolsByInstances.erase(instance->GetInstanceID());
        engine::Object::Destroy(instance);
        // Listeners get the object after Destroy was called on it; this relies on the destruction
        // itself being carried out later.
        RaiseOnInstanceDisposed(*instance);
    }
    RaiseOnPoolDisposed();
    // Only this pool's own registration goes: a second pool of the template
    // disposing must not take the first one's entry with it.
    if (engine::GameObject* templateObject = _template.Get()) {
        const auto found = _registry.poolsByTemplates.find(templateObject->GetInstanceID());
        if (found != _registry.poolsByTemplates.end() && found->second.lock().get() == this) {
            _registry.poolsByTemplates.erase(found);
        }
    }
}

} // namespace Lumarth::ObjectPooling
