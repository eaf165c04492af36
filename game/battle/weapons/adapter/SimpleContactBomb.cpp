/*
 * Carries a pooled bomb through one flight: enabling restores its health, launching shows its
 * body, then a blast or the water changes its state. Striking a health holder and running out of
 * health both end in Explode, which changes only what is seen. The water starts the timer that
 * despawns the bomb.
 */
#include "game/battle/weapons/adapter/SimpleContactBomb.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "game/battle/weapons/types/Target.h"
#include "kit/reactive/Observables.h"

namespace Game::Weapons {

namespace {
void PlayEffect(engine::ParticleSystem* particles) {
    if (particles != nullptr) {
        particles->Play(true);
    }
}
} // namespace

void SimpleContactBomb::OnEnable() {
    OnContactProjectile::OnEnable();
    *_currentHealthPoints = baseHealthPoints;
}

void SimpleContactBomb::OnLaunched() {
    // A bomb reused from the pool may still have its body hidden by an earlier blast.
    if (engine::GameObject* mesh = _bombMesh.Get()) {
        mesh->SetActive(true);
    }
}

void SimpleContactBomb::OnTriggered(engine::Collider* collider) {
    if (collider == nullptr || !collider->CompareTag("Ocean")) {
        return;
    }
    PlayEffect(_waterContactParticle.Get());
    // A second entry into the water (a wave, the body rolling) must neither
    // postpone the despawn nor leave a stray timer to despawn the next flight.
    if (_deSpawnTimer->Active()) {
        return;
    }
    *_deSpawnTimer = kit::Observables::Timer(WaterDeSpawnDelay).Subscribe([this](int64_t) { DeSpawn(); });
}

void SimpleContactBomb::OnCollision(const engine::Collision& collision) {
    engine::Collider* other = collision.collider;
    // The search climbs from the struck collider, so hitting a turret counts when the ship above
    // it holds the health.
    if (other != nullptr && other->gameObject()->GetComponentInParent<IHaveHealthPoints>(true) != nullptr) {
        Explode();
    }
}

void SimpleContactBomb::OnHealthDepleted(const IHealthOperationData&) { Explode(); }

void SimpleContactBomb::Explode() {
    if (auto* marker = GetComponent<Core::UI::Target>()) {
        engine::Object::Destroy(marker);
    }
    if (engine::GameObject* mesh = _bombMesh.Get()) {
        mesh->SetActive(false);
    }
    PlayEffect(_explosionParticle.Get());
    PlayEffect(_waterContactParticle.Get());
}

// The lifetime may despawn the bomb while the water timer is still running; left alone, it would
// cut the next flight short.
void SimpleContactBomb::PostDeSpawn() { _deSpawnTimer->Dispose(); }

void SimpleContactBomb::OnDestroy() {
    OnContactProjectile::OnDestroy();
    _deSpawnTimer->Dispose();
}

} // namespace Game::Weapons
