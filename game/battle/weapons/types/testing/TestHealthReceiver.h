#pragma once

#include <vector>

#include "engine/scene/Transient.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"

namespace Game::Weapons::Testing {

// A receiver with its own two values that records the amounts its own
// reactions saw. Mix it into a test component to make it damageable.
class TestHealthReceiver : public IHaveHealthPoints {
public:
    explicit TestHealthReceiver(int baseHealthPoints = 100, int currentHealthPoints = 100)
        : baseHealth(baseHealthPoints), currentHealth(currentHealthPoints) {}

    int BaseHealthPoints() const override { return baseHealth; }
    int CurrentHealthPoints() const override { return currentHealth; }
    void SetCurrentHealthPoints(int value) override { currentHealth = value; }
    HealthOperationEvent& OnHealthChangedEvent() override { return *changedEvent; }
    HealthOperationEvent& OnHealthDepletedEvent() override { return *depletedEvent; }
    void OnHealthDepleted(const IHealthOperationData& data) override { depleted.push_back(data.Amount()); }
    void OnHealthChanged(const IHealthOperationData& data) override { changed.push_back(data.Amount()); }

    int baseHealth;
    int currentHealth;
    // Transient: a component that mixes this in is copied when its object is.
    engine::Transient<HealthOperationEvent> changedEvent;
    engine::Transient<HealthOperationEvent> depletedEvent;
    std::vector<int> changed;
    std::vector<int> depleted;
};

} // namespace Game::Weapons::Testing
