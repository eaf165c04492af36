#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"

namespace Game::Weapons::Testing {

// A damageable unit for tests: the unit component and a health holder on
// one object, with the two values in plain view.
class TestGameUnit : public engine::MonoBehaviour, public Units::IGameUnit {
public:
    Units::CoreGameUnit* CoreGameUnit() const override { return GetComponent<Units::CoreGameUnit>(); }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }

    int BaseHealthPoints() const override { return health.baseHealth; }
    int CurrentHealthPoints() const override { return health.currentHealth; }
    void SetCurrentHealthPoints(int value) override { health.currentHealth = value; }
    HealthOperationEvent& OnHealthChangedEvent() override { return *health.changedEvent; }
    HealthOperationEvent& OnHealthDepletedEvent() override { return *health.depletedEvent; }
    void OnHealthDepleted(const IHealthOperationData& data) override { health.OnHealthDepleted(data); }
    void OnHealthChanged(const IHealthOperationData& data) override { health.OnHealthChanged(data); }

    TestHealthReceiver health;
};

// An enemy ship unit of `baseHealth` at the origin. Its unit component is
// switched off: these tests have no battle world for it to enter.
inline TestGameUnit* MakeTestUnit(const std::string& name, int baseHealth) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* core = object->AddComponent<Units::CoreGameUnit>();
    core->SetEnabled(false);
    core->SetAuthoredValues(::Game::UnitType::Destroyer, Units::UnitBehaviour::Enemy,
                            Units::UnitNavigationSpace::Naval, false);
    auto* unit = object->AddComponent<TestGameUnit>();
    unit->health.baseHealth = baseHealth;
    unit->health.currentHealth = baseHealth;
    return unit;
}

} // namespace Game::Weapons::Testing
