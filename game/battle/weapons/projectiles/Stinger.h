#pragma once

#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/HomingGuidance.h"
#include "game/battle/weapons/projectiles/IHomingProjectile.h"
#include "game/battle/weapons/projectiles/OnContactProjectile.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"

namespace Game::Weapons {

// A homing rocket: straight for its first 10 units, then steered like the
// homing torpedo, measuring the colliders of an IHaveColliders on the target
// or its parents. It has one health point of its own, so any hit shoots it
// down, and it goes back to the pool at its first collision or when it
// reaches the water.
class Stinger : public OnContactProjectile, public IHomingProjectile, public IHaveHealthPoints {
public:
    // 10 units, squared.
    static constexpr float StraightStretchSquared = 100.0f;
    static constexpr float AngleLimit = HomingGuidance::AngleLimit;

    Stinger() = default;
    Stinger(const Stinger&) = default;

    void SetTarget(engine::Transform* target) override;
    engine::Vector3 TargetPosition() const { return _guidance->TargetPosition(); }
    const HomingGuidance& Guidance() const { return *_guidance; }

    int BaseHealthPoints() const override { return 1; }
    int CurrentHealthPoints() const override { return *_currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { *_currentHealthPoints = value; }
    HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChanged; }
    HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepleted; }
    void OnHealthDepleted(const IHealthOperationData& data) override;
    void OnHealthChanged(const IHealthOperationData& data) override;

protected:
    void DataReceived() override;
    void PostDeSpawn() override;
    void OnLaunched() override;
    void OnCollision(const engine::Collision& collision) override;
    void OnTriggered(engine::Collider* collider) override;
    void FixedUpdate() override;

private:
    engine::Transient<HomingGuidance> _guidance;
    engine::Transient<int> _currentHealthPoints;
    engine::Transient<HealthOperationEvent> _onHealthChanged;
    engine::Transient<HealthOperationEvent> _onHealthDepleted;
};

} // namespace Game::Weapons
