/*
 * Decides what a bullet does on contact: play an effect, then either deflect at reduced or changed
 * speed or despawn. OnCollision and OnTriggered each make their own random draw against
 * deflectionChance and share RandomizeDeflection, which can still despawn a bullet left too slow.
 * Only the water path despawns after a delay, through a timer that PostDeSpawn and OnDestroy
 * cancel.
 */
#include "game/battle/weapons/projectiles/Bullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/reactive/Observables.h"

namespace Game::Weapons {

namespace {
const engine::Vector3 WorldUp{0.0f, 1.0f, 0.0f};
}

// Unparents the effect so that it stays at the contact point when the bullet moves on or despawns.
// From then on it no longer goes with the bullet's object, which is why OnDestroy destroys it
// separately.
void Bullet::PlayDetached(engine::ParticleSystem* particles, engine::Vector3 position) {
    if (particles == nullptr) {
        return;
    }
    particles->transform()->SetParent(nullptr);
    particles->transform()->SetPositionAndRotation(position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    particles->Play(true);
}

void Bullet::OnCollision(const engine::Collision& collision) {
    // A collision can arrive without contact points; the bullet's own position then stands in.
    const engine::Vector3 point =
        collision.contacts.empty() ? transform()->position() : collision.contacts.front().point;
    PlayDetached(_enemyHitParticle.Get(), point);
    if (kit::EngineRandom::Shared().Value() <= deflectionChance) {
        const engine::Rigidbody* body = Rigidbody();
        RandomizeDeflection(body != nullptr ? body->velocity() : engine::Vector3(0.0f));
    } else {
        DeSpawn();
    }
}

void Bullet::OnTriggered(engine::Collider* collider) {
    if (collider == nullptr || !collider->CompareTag("Ocean")) {
        return;
    }
    PlayDetached(_waterHitParticle.Get(), collider->ClosestPoint(transform()->position()) + WorldUp * WaterHitRaise);
    if (kit::EngineRandom::Shared().Value() <= deflectionChance) {
        const engine::Rigidbody* body = Rigidbody();
        const engine::Vector3 velocity = body != nullptr ? body->velocity() : engine::Vector3(0.0f);
        // Mirrors the vertical part to bounce off the water: (10, -4, 0) has a dot product of -4,
        // so 8 is added to y, giving (10, 4, 0). OnCollision passes its velocity on as read.
        RandomizeDeflection(velocity - 2.0f * glm::dot(velocity, WorldUp) * WorldUp);
    } else {
        // Cancels a timer still pending from an earlier water contact, so that just one despawn is
        // scheduled.
        _delayedDeSpawn->Dispose();
        *_delayedDeSpawn = kit::Observables::Timer(WaterDeSpawnDelay).Subscribe([this](int64_t) { DeSpawn(); });
    }
}

void Bullet::RandomizeDeflection(engine::Vector3 velocity) {
    const engine::Vector3 deflected =
        velocity * kit::EngineRandom::Shared().Range(MinDeflectionFactor, MaxDeflectionFactor);
    const float muzzleVelocity = GetStatValue(ProjectileStatType::MuzzleVelocity);
    // Compares squares to avoid a root: a deflected speed of 30 against a muzzle velocity of 100
    // gives 900 / 10000 = 0.09.
    if (glm::dot(deflected, deflected) / (muzzleVelocity * muzzleVelocity) < MinDeflectedSpeedRatioSquared) {
        DeSpawn();
        return;
    }
    if (engine::Rigidbody* body = Rigidbody()) {
        body->SetVelocity(deflected);
    }
}

// The timer holds this bullet, so one left pending would despawn it again in a later use.
void Bullet::PostDeSpawn() { _delayedDeSpawn->Dispose(); }

void Bullet::OnDestroy() {
    OnContactProjectile::OnDestroy();
    _delayedDeSpawn->Dispose();
    for (engine::ParticleSystem* particles : {_waterHitParticle.Get(), _enemyHitParticle.Get()}) {
        if (particles != nullptr) {
            engine::Object::Destroy(particles->gameObject());
        }
    }
}

} // namespace Game::Weapons
