#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/IBlueprintObject.h"
#include "game/battle/weapons/types/IContainStats.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons::Testing {

// A stat container over any stat data: what a blueprint is to the stat
// system.
template <class TStatData> class TestStatBlueprint final : public IContainStats {
public:
    TestStatBlueprint(std::string identifier, TStatData statData)
        : _identifier(std::move(identifier)), _statData(std::move(statData)) {}

    const std::string& Identifier() const override { return _identifier; }
    const IStatData& StatData() const override { return _statData; }

private:
    std::string _identifier;
    TStatData _statData;
};

// A spawned blueprint object: a scene component that names its blueprint
// and reads its stats through the stat handler it is given.
class TestBlueprintObject : public engine::MonoBehaviour, public IBlueprintObject {
public:
    std::string identifier;
    StatHandler* statHandler = nullptr;

    const std::string& Identifier() const override { return identifier; }
    using IHaveStats::GetStatValue;
    float GetStatValue(const std::string& statId) override {
        return statHandler ? statHandler->GetValueFor(*this, statId) : 0.0f;
    }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    void EditorInitialization() override {}
    const IBlueprintObjectData* ObjectData() const override { return nullptr; }
    bool SetData(const IBlueprintObjectData*) override { return true; }
    void DeSpawn() override {}
};

// Kinds of object, for the typed owner queries.
class TestGun final : public TestBlueprintObject {};
class TestAmmo final : public TestBlueprintObject {};
class TestProjectile final : public TestBlueprintObject {};

// The blueprint signals as the blueprint system declares and fires them.
inline void DeclareBlueprintSignals(kit::SignalBus& bus) {
    bus.DeclareSignalWithInterfaces<BlueprintObjectSpawnedSignal, IBlueprintObjectSpawnedSignal,
                                    IStatsObjectSpawnedSignal>();
    bus.DeclareSignalWithInterfaces<BlueprintObjectDeSpawnedSignal, IBlueprintObjectDeSpawnedSignal,
                                    IStatsObjectDeSpawnedSignal>();
}
// A bus with both declared from its start, for handlers that subscribe when
// they are built.
class BlueprintSignalBus : public kit::SignalBus {
public:
    BlueprintSignalBus() { DeclareBlueprintSignals(*this); }
};

inline void FireSpawned(kit::SignalBus& bus, const OwnerRef& owner, IBlueprintObject* object) {
    bus.AbstractFire(BlueprintObjectSpawnedSignal(owner, object));
}
inline void FireDeSpawned(kit::SignalBus& bus, IBlueprintObject* object) {
    bus.AbstractFire(BlueprintObjectDeSpawnedSignal(object));
}

} // namespace Game::Weapons::Testing
