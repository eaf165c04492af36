#pragma once

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "game/core/pools/objectpooling/PoolBase.h"

namespace Lumarth::ObjectPooling {

class SceneObjectPoolRegistry;

// Pools of whole scene objects, one per template. Idle instances wait,
// inactive, under one shared container object that survives scene loads;
// every engine keeps its own registry of which pool made which instance.
//
// Push refuses, with a logged error, an instance that is already idle and
// one that this pool did not make: stacked twice, an instance would be handed
// out to two owners at once.
class SceneObjectPool final : public PoolBase<engine::GameObject>,
                              public std::enable_shared_from_this<SceneObjectPool> {
public:
    // A new pool for the template (nothing is made in advance). The first
    // pool of a template is the one the registry names for it.
    static std::shared_ptr<SceneObjectPool> CreatePool(engine::GameObject* templateObject);
    // The pool that made the instance; null for an object no pool made.
    static std::shared_ptr<SceneObjectPool> GetPoolOfInstance(const engine::GameObject* instance);
    // The pool registered for a template; null when none is.
    static std::shared_ptr<SceneObjectPool> GetPoolOfTemplate(const engine::GameObject* templateObject);

    // Only CreatePool makes pools (the token says so): the registry and Push
    // know a pool by its shared ownership.
    class Token {
        friend class SceneObjectPool;
        Token() = default;
    };
    SceneObjectPool(Token, SceneObjectPoolRegistry& registry, engine::GameObject* templateObject);
    ~SceneObjectPool() override;

    // Makes that many idle instances.
    void Allocate(int preAllocateCount);
    // An instance (made first when none is idle), active under `parent` at
    // that world pose with the template's local scale.
    engine::GameObject* Pop(engine::Vector3 position, engine::Quaternion rotation,
                            engine::Transform* parent = nullptr);
    // Takes an instance back: inactive, under the container. False (logged)
    // for an instance that is idle already or that this pool did not make.
    bool Push(engine::GameObject* gameObject);
    engine::GameObject* GetTemplate() const { return _template.Get(); }
    // Destroys every idle instance; instances handed out stay as they are.
    void DisposePool() override;

    int IdleCount() const { return static_cast<int>(_gameObjectPool.size()); }

private:
    engine::GameObject* CreateInstance();

    SceneObjectPoolRegistry& _registry;
    std::vector<engine::Ref<engine::GameObject>> _gameObjectPool;
    engine::Ref<engine::GameObject> _template;
};

} // namespace Lumarth::ObjectPooling
