#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/IBlueprintObject.h"
#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "game/battle/weapons/types/IStatHandler.h"
#include "game/core/pools/interfaces/IMultiComponentPool.h"
#include "game/core/pools/interfaces/IPooledComponent.h"
#include "kit/di/DiContainer.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

// The base of every spawned blueprint instance: a pooled scene component
// that receives its blueprint's object data on every spawn (a pointer to the
// blueprint's own data, never a copy, so an override merged into the
// blueprint reaches the next spawn) and reads its stats through the stat
// handler by its identifier.
//
// The pool injects it each time it hands it out; what it was injected with
// belongs to that instance, never to a copy made from it.
template <class TObjectData>
class BlueprintObjectBase : public engine::MonoBehaviour,
                            public virtual IBlueprintObject,
                            public kit::IInjectable,
                            public PoolingSystem::source::Interfaces::IPooledComponent {
    static_assert(std::is_base_of_v<IBlueprintObjectData, TObjectData>,
                  "a blueprint object's data implements IBlueprintObjectData");

public:
    using IHaveStats::GetStatValue;
    using Pool = PoolingSystem::source::Interfaces::IMultiMonoPool;

    // The identifier of the blueprint whose stat data this object uses; a
    // template carries its blueprint's.
    const std::string& Identifier() const final { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    // Not final: an object class that also takes a typed interface of its
    // kind (IProjectile) names the one overrider of both.
    const TObjectData* ObjectData() const override { return *_objectData; }

    // Data of another kind, or none, despawns the object and answers false.
    bool SetData(const IBlueprintObjectData* blueprintObjectData) final {
        const auto* data = dynamic_cast<const TObjectData*>(blueprintObjectData);
        if (data == nullptr) {
            DeSpawn();
            return false;
        }
        *_objectData = data;
        DataReceived();
        return true;
    }

    // Back to the pool, with the despawned signal between the two hooks. An
    // object that was never injected only runs its hooks.
    void DeSpawn() final {
        PreDeSpawn();
        if (*_pool != nullptr) {
            (*_pool)->DeSpawn(this);
        }
        if (kit::SignalBus* bus = SignalBus()) {
            bus->AbstractFire(BlueprintObjectDeSpawnedSignal(this));
        }
        PostDeSpawn();
    }

    // The stat with the effects of this object's root owner and its own;
    // 0 outside a container with a stat system.
    float GetStatValue(const std::string& statId) final {
        return *_statHandler != nullptr ? (*_statHandler)->GetValueFor(*this, statId) : 0.0f;
    }

    engine::Transform* Transform() const final { return _transform->Get(); }
    engine::GameObject* SceneObject() const final { return _gameObject->Get(); }

    // The pool's injection on every hand-out.
    void Inject(kit::DiContainer& container) override {
        OnInject(container.TryResolve<kit::SignalBus>(), container.TryResolve<Pool>(),
                 container.TryResolve<IStatHandler>());
    }
    void OnInject(kit::SignalBus* signalBus, Pool* pool, IStatHandler* statHandler) {
        *_signalBus = signalBus != nullptr ? signalBus->Lifetime() : std::weak_ptr<kit::SignalBus*>();
        *_pool = pool;
        *_statHandler = statHandler;
        if (!_transform->Get()) {
            CacheSceneObject();
        }
    }

    // Without an editor, a template that was never injected caches its own
    // transform and scene object here (the blueprint calls it before the
    // first data of such an instance).
    void EditorInitialization() override {
        if (!_transform->Get()) {
            CacheSceneObject();
        }
    }

protected:
    BlueprintObjectBase() = default;
    BlueprintObjectBase(const BlueprintObjectBase&) = default;

    // A pooled object that is destroyed instead of despawned leaves the pool
    // with a despawned signal and without its despawn hooks. Subclasses that
    // override this call it first.
    void OnDestroy() override {
        Pool* pool = *_pool;
        if (pool == nullptr) {
            return;
        }
        *_pool = nullptr;
        pool->DisposeObject(this);
        if (kit::SignalBus* bus = SignalBus()) {
            bus->AbstractFire(BlueprintObjectDeSpawnedSignal(this));
        }
    }

public:
    // The pool destroys this object (its own pool clearing, or the share it
    // destroys after a level): it leaves now, with its despawned signal, and
    // never reaches the pool again, which may be gone when the destruction
    // runs at the end of the frame.
    void OnReleasedByPool() override {
        if (*_pool == nullptr) {
            return;
        }
        *_pool = nullptr;
        if (kit::SignalBus* bus = SignalBus()) {
            bus->AbstractFire(BlueprintObjectDeSpawnedSignal(this));
        }
        _signalBus->reset();
        *_statHandler = nullptr;
    }

protected:
    virtual void DataReceived() = 0;
    virtual void PreDeSpawn() = 0;
    virtual void PostDeSpawn() = 0;

    // Null once the bus is gone: an object destroyed with its scene may
    // outlive the scene's container, whose bus injected it.
    kit::SignalBus* SignalBus() const {
        const std::shared_ptr<kit::SignalBus*> bus = _signalBus->lock();
        return bus ? *bus : nullptr;
    }
    Pool* ObjectPool() const { return *_pool; }

private:
    void CacheSceneObject() {
        *_transform = transform();
        *_gameObject = gameObject();
    }

    std::string _identifier;
    engine::Transient<const TObjectData*> _objectData;
    engine::Transient<engine::Ref<engine::Transform>> _transform;
    engine::Transient<engine::Ref<engine::GameObject>> _gameObject;
    engine::Transient<std::weak_ptr<kit::SignalBus*>> _signalBus;
    engine::Transient<Pool*> _pool;
    engine::Transient<IStatHandler*> _statHandler;
};

} // namespace Game::Weapons
