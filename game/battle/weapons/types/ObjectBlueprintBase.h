#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Ref.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/IObjectBlueprint.h"
#include "game/battle/weapons/types/IStatData.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/pools/interfaces/IMultiComponentPool.h"
#include "game/core/startup/StartupTrace.h"
#include "kit/core/Log.h"
#include "kit/core/TypeName.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

// The base of every blueprint (gun, ammunition, projectile, curve
// projectile, player vehicle): an identifier, unique across all blueprints,
// the object data its instances receive, the stat data the stat system reads
// for them (the blueprint is their stat container), and a template its
// instances are pooled copies of.
//
// Instances share the blueprint's object data instead of copying it, so an
// override reaches every instance spawned after it.
//
// The template is named (`Template` in the blueprint's file) after a template
// registered by code in the engine's template registry; a blueprint without
// one, whose object class can be made, spawns copies of a generated template
// that carries the blueprint's identifier (so its instances find their stats).
template <class TObject, class TObjectData, class TStatData> class ObjectBlueprintBase : public IObjectBlueprint {
    static_assert(std::is_base_of_v<IBlueprintObjectData, TObjectData>,
                  "a blueprint's object data implements IBlueprintObjectData");
    static_assert(std::is_base_of_v<IStatData, TStatData>, "a blueprint's stat data implements IStatData");

public:
    using Pool = PoolingSystem::source::Interfaces::IMultiMonoPool;

    const std::string& Identifier() const final { return _identifier; }
    TObjectData& ObjectData() final { return _objectData; }
    const TObjectData& ObjectData() const final { return _objectData; }
    const TStatData& StatData() const final { return _statData; }
    // The name of the registered template; empty for a generated one.
    const std::string& Template() const { return _template; }
    // "<template component class>/<identifier>", known once injected.
    const std::string& PoolKey() const { return _poolKey; }

    // Merges `overrideData` into the object data through the data's own
    // update; only when the data took it does OnObjectDataUpdated run, so
    // that what depends on the data follows.
    void OverrideObjectData(const TObjectData& overrideData) {
        if (_objectData.UpdateData(overrideData)) {
            OnObjectDataUpdated();
        }
    }

    // Run by every handler built over the blueprint; must have run before the
    // first GetInstance. The first run finds or makes the template; every run
    // registers it with the pool (the same template again changes nothing;
    // another one under a taken key keeps the first, and the pool says so).
    void OnInject(kit::SignalBus* signalBus, Pool* multiMonoPool) {
        _signalBus = signalBus != nullptr ? signalBus->Lifetime() : std::weak_ptr<kit::SignalBus*>();
        _pool = multiMonoPool;
        if (!_templateComponent) {
            _templateComponent = engine::Ref<TObject>(FindOrMakeTemplate());
        }
        TObject* templateComponent = _templateComponent.Get();
        if (templateComponent == nullptr) {
            return;
        }
        _poolKey = Core::StartupTrace::ShortName(typeid(*templateComponent)) + "/" + _identifier;
        if (_pool != nullptr) {
            _pool->AddTemplate(_poolKey, AsComponent(templateComponent));
        }
    }

    // A pooled instance for `requestor`, its owner; none when the pool has
    // none or the instance refuses the data (it then goes back at once). The
    // spawned signal is fired either way, so that the ownership records end
    // with the despawn that follows.
    TObject* GetInstance(const OwnerRef& requestor) {
        if (_pool == nullptr || _poolKey.empty()) {
            return nullptr;
        }
        auto* instance = dynamic_cast<TObject*>(_pool->Spawn(_poolKey, nullptr));
        if (instance == nullptr) {
            return nullptr;
        }
        if (instance->Transform() == nullptr) {
            instance->EditorInitialization();
        }
        const bool accepted = instance->SetData(&_objectData);
        if (const std::shared_ptr<kit::SignalBus*> bus = _signalBus.lock()) {
            (*bus)->AbstractFire(BlueprintObjectSpawnedSignal(requestor, instance));
        }
        if (!accepted) {
            instance->DeSpawn();
            return nullptr;
        }
        OnInstanceCreated(requestor, instance);
        return instance;
    }
    bool TryGetInstance(const OwnerRef& requestor, TObject*& instance) {
        instance = GetInstance(requestor);
        return instance != nullptr;
    }
    IBlueprintObject* ReturnInstance(const OwnerRef& requestor) final { return GetInstance(requestor); }

    void EditorInitialization() override {}

protected:
    ObjectBlueprintBase(std::string identifier, TObjectData objectData, TStatData statData = {},
                        std::string templateName = {})
        : _identifier(std::move(identifier)), _objectData(std::move(objectData)), _statData(std::move(statData)),
          _template(std::move(templateName)) {}

    virtual void OnInstanceCreated(const OwnerRef& requestor, TObject* instance) = 0;
    virtual void OnObjectDataUpdated() = 0;

    // What a blueprint file fills: each subclass's Describe maps these.
    std::string _identifier;
    TObjectData _objectData;
    TStatData _statData;
    std::string _template;

private:
    // A blueprint that knows its object only by an interface (the player's
    // vehicle, whose body sits above the weapons) still pools a component.
    static engine::Component* AsComponent(TObject* object) {
        if constexpr (std::is_base_of_v<engine::Component, TObject>) {
            return object;
        } else {
            return dynamic_cast<engine::Component*>(object);
        }
    }

    TObject* FindOrMakeTemplate() {
        engine::Engine* engine = engine::Engine::Current();
        if (engine == nullptr) {
            return nullptr;
        }
        engine::PrefabRegistry& templates = engine->Prefabs();
        if (!_template.empty()) {
            if (!templates.Contains(_template)) {
                kit::Log::Error("Blueprint " + _identifier + ": no template " + _template);
                return nullptr;
            }
            engine::GameObject* root = templates.Get(_template);
            TObject* found = root ? root->GetComponentInChildren<TObject>(true) : nullptr;
            if (root != nullptr && found == nullptr) {
                kit::Log::Error("Blueprint " + _identifier + ": template " + _template + " has no " +
                                kit::ReadableTypeName(typeid(TObject)));
            }
            return found;
        }
        if constexpr (std::is_abstract_v<TObject> || !std::is_default_constructible_v<TObject>) {
            kit::Log::Error("Blueprint " + _identifier + " has no template and its object class cannot be made");
            return nullptr;
        } else {
            // Kept in the registry, which holds templates out of every scene,
            // inactive: that is what the generated template must be.
            const std::string generated = "Blueprint/" + _identifier;
            if (!templates.Contains(generated)) {
                templates.Register(generated, [identifier = _identifier](engine::GameObject& root) {
                    root.AddComponent<TObject>()->SetIdentifier(identifier);
                });
            }
            engine::GameObject* root = templates.Get(generated);
            return root ? root->GetComponent<TObject>() : nullptr;
        }
    }

    engine::Ref<TObject> _templateComponent;
    // Weak: a blueprint lives for the run, the containers whose handlers
    // inject it come and go.
    std::weak_ptr<kit::SignalBus*> _signalBus;
    Pool* _pool = nullptr;
    std::string _poolKey;
};

} // namespace Game::Weapons
