#pragma once

#include "engine/math/MathTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/OnContactProjectile.h"
#include "game/battle/weapons/types/IBullet.h"
#include "kit/core/Disposable.h"

namespace Game::Weapons {

// A gun's round: it shows its hit on a target or on the water and, by the
// chance `deflectionChance`, glances off, slowed, instead of going back to
// the pool. A deflection too slow to matter (below √0.1 of the muzzle
// velocity) despawns at once. A round in the water without glancing goes
// back 0.5 s later, hitting still until then.
class Bullet : public OnContactProjectile, public IBullet {
public:
    static constexpr float MinDeflectionFactor = 0.125f;
    static constexpr float MaxDeflectionFactor = 0.675f;
    static constexpr float MinDeflectedSpeedRatioSquared = 0.1f;
    static constexpr float WaterDeSpawnDelay = 0.5f;
    static constexpr float WaterHitRaise = 0.35f;

    // Authored children, detached when they play so that they stay where
    // the hit was.
    engine::Ref<engine::ParticleSystem> _waterHitParticle;
    engine::Ref<engine::ParticleSystem> _enemyHitParticle;
    // 0..1.
    float deflectionChance = 0.125f;

protected:
    void DataReceived() override {}
    void OnLaunched() override {}
    void OnCollision(const engine::Collision& collision) override;
    void OnTriggered(engine::Collider* collider) override;
    void PostDeSpawn() override;
    void OnDestroy() override;

private:
    void RandomizeDeflection(engine::Vector3 velocity);
    static void PlayDetached(engine::ParticleSystem* particles, engine::Vector3 position);

    engine::Transient<kit::Disposable> _delayedDeSpawn;
};

} // namespace Game::Weapons
