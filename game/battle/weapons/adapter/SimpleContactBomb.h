#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/OnContactProjectile.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "kit/core/Disposable.h"

namespace Game::Weapons {

// A dropped bomb that can itself be shot down. Hitting anything that holds
// health, or losing its own health to the damage system, makes it explode:
// the body hides and the effects play, but it stays in flight until the water
// or its lifetime sends it back to the pool. Touching the water despawns it a
// moment later.
class SimpleContactBomb : public OnContactProjectile, public IHaveHealthPoints {
public:
    static constexpr float WaterDeSpawnDelay = 0.15f;

    // Authored: its health at each spawn.
    int baseHealthPoints = 1;
    // Authored children; any may be absent.
    engine::Ref<engine::ParticleSystem> _waterContactParticle;
    engine::Ref<engine::ParticleSystem> _explosionParticle;
    engine::Ref<engine::GameObject> _bombMesh;

    // Removes its off-screen marker, hides the body and plays both effects.
    void Explode();

    int BaseHealthPoints() const override { return baseHealthPoints; }
    int CurrentHealthPoints() const override { return *_currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { *_currentHealthPoints = value; }
    HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChanged; }
    HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepleted; }
    void OnHealthDepleted(const IHealthOperationData& data) override;
    void OnHealthChanged(const IHealthOperationData&) override {}

protected:
    void DataReceived() override {}
    void PostDeSpawn() override;
    void OnEnable() override;
    void OnLaunched() override;
    void OnTriggered(engine::Collider* collider) override;
    void OnCollision(const engine::Collision& collision) override;
    void OnDestroy() override;

private:
    engine::Transient<int> _currentHealthPoints;
    engine::Transient<HealthOperationEvent> _onHealthChanged;
    engine::Transient<HealthOperationEvent> _onHealthDepleted;
    engine::Transient<kit::Disposable> _deSpawnTimer;
};

} // namespace Game::Weapons
