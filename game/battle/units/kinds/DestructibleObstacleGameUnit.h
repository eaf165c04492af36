#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/kinds/ObstacleGameUnit.h"
#include "kit/core/Disposable.h"

namespace engine {
class DestructibleBody;
}

namespace Game::Units {

// An obstacle with health (a mine, a port, an iceberg): a damage receiver
// that is demolished, once, when its health runs out or when its own rule
// says so. Demolition goes through the destruction kit's body on the unit's
// object, whose event (and the engine's) tells the world; the unit's own
// OnDemolished shows the wreck. The wreck keeps its blocker.
class DestructibleObstacleGameUnit : public ObstacleGameUnit, public IGameUnit {
public:
    DestructibleObstacleGameUnit() = default;
    DestructibleObstacleGameUnit(const DestructibleObstacleGameUnit& other);
    ~DestructibleObstacleGameUnit() override;

    // IGameUnit: the unit is its own CoreGameUnit.
    Units::CoreGameUnit* CoreGameUnit() const override;
    ::Game::UnitType UnitType() const override { return ObstacleGameUnit::UnitType(); }
    UnitBehaviour GetUnitBehaviour() const override { return ObstacleGameUnit::GetUnitBehaviour(); }
    UnitNavigationSpace GetUnitNavigationSpace() const override { return NavigationSpace(); }
    const std::vector<engine::Collider*>& Colliders() const override { return ObstacleGameUnit::Colliders(); }

    int CurrentHealthPoints() const override { return _currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { _currentHealthPoints = value; }
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChanged; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepleted; }
    // Damage short of the end shows nothing.
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}
    void OnHealthDepleted(const Weapons::IHealthOperationData&) override { Demolish(); }

    // Breaks it (once) at the point, or where it stands.
    void Demolish(engine::Vector3 contactPoint);
    void Demolish();
    bool IsDemolished() const { return _demolished; }

protected:
    void Awake() override;
    // The wreck: what this kind shows and hides once it is broken.
    virtual void OnDemolished() = 0;

    int _currentHealthPoints = 0;

private:
    void RunDemolition();

    engine::Ref<engine::DestructibleBody> _destructibleBody;
    engine::Transient<kit::Disposable> _demolition;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthChanged;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthDepleted;
    bool _demolished = false;
};

} // namespace Game::Units
