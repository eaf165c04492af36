/*
 * A homing projectile that can be shot down: it records its start at launch, is steered toward its
 * target in each physics step, and despawns on a collision, on entering the ocean or when its
 * health runs out.
 */
#include "game/battle/weapons/projectiles/Stinger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/MainLoop.h"

namespace Game::Weapons {

// Health is refilled after the base call, so a reused projectile does not start with what its last
// flight left.
void Stinger::DataReceived() {
    OnContactProjectile::DataReceived();
    *_currentHealthPoints = BaseHealthPoints();
}

void Stinger::OnLaunched() { _guidance->RecordStart(transform()->position()); }

void Stinger::SetTarget(engine::Transform* target) {
    _guidance->SetTarget(target, HomingGuidance::ColliderSearch::ObjectOrParents);
}

void Stinger::FixedUpdate() {
    if (engine::Rigidbody* body = Rigidbody()) {
        _guidance->Steer(*body, *transform(), StraightStretchSquared,
                         kit::MainLoop::Require().GetTime().fixedDeltaTime);
    }
}

void Stinger::OnCollision(const engine::Collision& collision) {
    static_cast<void>(collision);
    DeSpawn();
}

void Stinger::OnTriggered(engine::Collider* collider) {
    if (collider != nullptr && collider->CompareTag("Ocean")) {
        DeSpawn();
    }
}

void Stinger::OnHealthChanged(const IHealthOperationData& data) { static_cast<void>(data); }

void Stinger::OnHealthDepleted(const IHealthOperationData& data) {
    static_cast<void>(data);
    DeSpawn();
}

// Resets the guidance so the next flight does not inherit this one's state.
void Stinger::PostDeSpawn() { _guidance->Reset(); }

} // namespace Game::Weapons
