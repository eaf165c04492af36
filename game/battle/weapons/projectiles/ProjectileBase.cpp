/*
 * Runs a projectile from waiting to launch, through pauses, to its despawn. Launch frees the body,
 * starts the lifetime timer, sets the velocity and opens the hurt box, whose reports go out as
 * signals before they reach the subclass. Freeze and Resume hold and restore the flight on pause
 * signals. The subscriptions and the timer live in _state as handles, and each must be dropped
 * before the object goes, since their callbacks point back to it.
 */
#include "game/battle/weapons/projectiles/ProjectileBase.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/types/IPhysicsObject.h"
#include "game/battle/weapons/projectiles/LaunchFeedbackGate.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/core/util/scene/CollisionDetector3D.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/reactive/StreamScheduler.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

void ProjectileBase::Inject(kit::DiContainer& container) {
    BlueprintObjectBase::Inject(container);
    _state->gamePauseStateHandler = container.TryResolve<GamePauseStateHandler>();
}

void ProjectileBase::OnEnable() {
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetIsKinematic(true);
    }
    ToggleCollisionDetection(false);
    InitializeFeedbacks();
}

void ProjectileBase::DataReceived() { InitializeFeedbacks(); }

void ProjectileBase::InitializeFeedbacks() {
    if (engine::FeedbackPlayer* hit = _hitFeedback.Get()) {
        hit->Initialization();
    }
    if (engine::FeedbackPlayer* launch = _launchFeedback.Get()) {
        launch->Initialization();
    }
}

void ProjectileBase::Launch() {
    // The handle of an earlier launch goes first, so a relaunched projectile never listens to the
    // pause signal twice.
    _state->pauseHandle.Dispose();
    kit::SignalBus* bus = SignalBus();
    if (bus != nullptr && bus->IsSignalDeclared<LevelPauseStateChangedSignal>()) {
        _state->pauseHandle =
            bus->Subscribe<LevelPauseStateChangedSignal>(this, &ProjectileBase::OnPauseStateChanged);
    }
    engine::Rigidbody* body = rigidbody.Get();
    const IProjectileData* data = ObjectData();
    if (body != nullptr) {
        body->SetIsKinematic(false);
        // Without data the body flies without gravity, and the lifetime below is 0.
        body->SetUseGravity(data != nullptr && data->UseGravity());
    }
    _state->lifeTime.Dispose();
    const double lifeTime = data != nullptr ? data->LifeTime() : 0.0;
    // Straight on the loop's stream timers, as the gun's fire delay: the
    // observable form allocates twice more for every projectile launched.
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        _state->lifeTime = loop->Service<kit::StreamScheduler>().Timer(
            lifeTime, -1.0, kit::StreamTime::Scaled, kit::Observer<int64_t>([this](const int64_t&) { DeSpawn(); }));
    } else {
        _state->lifeTime = kit::Observables::Timer(lifeTime).Subscribe([this](int64_t) { DeSpawn(); });
    }

    // Muzzle speed runs along the projectile's forward axis. At 40 forward, on a carrier moving at
    // 10 the same way, it leaves at 50; on one moving at 10 the opposite way, at 30.
    engine::Vector3 velocity = transform()->forward() * GetStatValue(ProjectileStatType::MuzzleVelocity);
    // The carrier's motion, self first and up the parents, inactive ones too:
    // walked here, as the engine's search collects the parents in a list
    // first, which allocates at every launch.
    for (const engine::Transform* at = transform(); at != nullptr; at = at->parent()) {
        if (auto* carrier = at->gameObject()->GetComponent<Units::IPhysicsObject>()) {
            velocity += carrier->Velocity();
            // Only the nearest carrier counts. Going on would add a parent's motion again when
            // carriers are nested.
            break;
        }
    }
    if (body != nullptr) {
        body->SetVelocity(velocity);
    }
    ToggleCollisionDetection(true);

    if (engine::FeedbackPlayer* launch = _launchFeedback.Get()) {
        // The gate is asked only when there is a launch player, so a projectile without one does
        // not use up the frame's turn. Of three launched in one frame with players, the first
        // plays and the other two stay silent.
        if (gameObject()->engine().Service<LaunchFeedbackGate>().TryTakeThisFrame()) {
            launch->PlayFeedbacks();
        }
    }
    OnLaunched();
    // A launch during a pause has missed the signal that began it, so the state is asked directly.
    // This comes after the velocity is set: Freeze stores that velocity, and Resume gives it back
    // when the pause ends.
    if (_state->gamePauseStateHandler != nullptr && _state->gamePauseStateHandler->IsGamePaused()) {
        Freeze();
    }
}

void ProjectileBase::ToggleCollisionDetection(bool shouldCollide) {
    // Old reports are dropped whichever way the switch goes, so turning detection on twice still
    // leaves one subscription of each kind.
    _state->collisionReport.Dispose();
    _state->triggerReport.Dispose();
    Core::CollisionDetector3D* detector = hurtBox.Get();
    if (shouldCollide && detector != nullptr) {
        _state->collisionReport = detector->CollisionEnter->Subscribe(
            [this](const engine::Collision& collision) { OnHurtBoxCollision(collision); });
        _state->triggerReport =
            detector->TriggerEnter->Subscribe([this](engine::Collider* collider) { OnHurtBoxTrigger(collider); });
    }
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetCollisionDetectionMode(shouldCollide ? engine::CollisionDetectionMode::Continuous
                                                      : engine::CollisionDetectionMode::Discrete);
        body->SetDetectCollisions(shouldCollide);
    }
}

void ProjectileBase::OnPauseStateChanged(const LevelPauseStateChangedSignal& signal) {
    if (signal.IsPaused) {
        Freeze();
    } else {
        Resume();
    }
}

void ProjectileBase::Freeze() {
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // Read before the body turns kinematic, while it still holds the flight's velocity. Resume
        // goes the other way round: dynamic first, then the velocity.
        _state->lastVelocity = body->velocity();
        body->SetIsKinematic(true);
    }
    ToggleCollisionDetection(false);
}

void ProjectileBase::Resume() {
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetIsKinematic(false);
        body->SetVelocity(_state->lastVelocity);
    }
    ToggleCollisionDetection(true);
}

void ProjectileBase::OnHurtBoxCollision(const engine::Collision& collision) {
    if (kit::SignalBus* bus = SignalBus(); bus != nullptr && bus->IsSignalDeclared<ProjectileCollisionSignal>()) {
        // The signal carries the collision's address, so a listener should copy what it needs
        // during the call. Listeners hear of the hit before OnCollided, where the subclass may act
        // on it.
        bus->AbstractFire(ProjectileCollisionSignal(this, &collision));
    }
    if (engine::FeedbackPlayer* hit = _hitFeedback.Get()) {
        hit->PlayFeedbacks();
    }
    OnCollided(collision);
}

void ProjectileBase::OnHurtBoxTrigger(engine::Collider* collider) {
    if (kit::SignalBus* bus = SignalBus(); bus != nullptr && bus->IsSignalDeclared<ProjectileTriggerSignal>()) {
        bus->AbstractFire(ProjectileTriggerSignal(this, collider));
    }
    OnTriggered(collider);
}

// Shared by despawn and destruction. With the timer gone, a projectile that hit something early is
// not despawned a second time by its old lifetime, perhaps in the middle of its next flight.
void ProjectileBase::EndFlight() {
    _state->pauseHandle.Dispose();
    _state->lifeTime.Dispose();
}

void ProjectileBase::PreDeSpawn() {
    EndFlight();
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // Both velocities are cleared so that a pooled body does not carry its last motion or spin
        // into the next use.
        body->SetVelocity(engine::Vector3(0.0f));
        body->SetAngularVelocity(engine::Vector3(0.0f));
    }
    ToggleCollisionDetection(false);
}

void ProjectileBase::OnDestroy() {
    BlueprintObjectBase::OnDestroy();
    EndFlight();
    // The reports are dropped directly, without ToggleCollisionDetection, so the body and the hurt
    // box are not touched during destruction.
    _state->collisionReport.Dispose();
    _state->triggerReport.Dispose();
}

} // namespace Game::Weapons
