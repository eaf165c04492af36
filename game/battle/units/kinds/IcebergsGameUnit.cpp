/*
 * Drives an iceberg from level signals to its own shattering. Awake injects the services and
 * subscribes; a start, continue or unpause then begins a straight tween towards the player's
 * position, and an end or pause kills it. A collision, running out of health or turning friendly
 * leads to demolition, where OnDemolished ends the subscriptions and the tween before swapping the
 * whole model for its shards. The subscriptions and the tween capture this object, so both are
 * ended there and again in OnDestroy.
 */
#include "game/battle/units/kinds/IcebergsGameUnit.h"

#include <glm/geometric.hpp>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/destruction/DestructionBomb.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/types/IPlayerVehicleProvider.h"
#include "game/battle/units/types/IUnitDamageRequests.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/reflect/TypeOf.h"
#include "kit/tween/Easing.h"

namespace Game::Units {

// A copy is a new iceberg: it hears its own level.
IcebergsGameUnit::IcebergsGameUnit(const IcebergsGameUnit& other) = default;
IcebergsGameUnit::~IcebergsGameUnit() = default;

void IcebergsGameUnit::Inject(kit::DiContainer& container) {
    // Only empty services are filled in, so a second injection replaces nothing. One that can't be
    // resolved stays null, and the methods that use it check for that.
    if (!_signalBus) {
        _signalBus = container.TryResolve<kit::SignalBus>();
    }
    if (!_playerVehicleProvider) {
        _playerVehicleProvider = container.TryResolve<IPlayerVehicleProvider>();
    }
    if (!_damageRequests) {
        _damageRequests = container.TryResolve<IUnitDamageRequests>();
    }
}

void IcebergsGameUnit::SetParts(const Parts& parts) {
    _collider = parts.Collider;
    _target = parts.Target;
    _iceberg = parts.Iceberg;
    _loopingParticles = parts.LoopingParticles;
    _fragmentedIceberg = parts.FragmentedIceberg;
    _simulationBomb = parts.SimulationBomb;
    _contactParticle = parts.ContactParticle;
    _shatteredPiecesParent = parts.ShatteredPiecesParent;
    _impulseSource = parts.ImpulseSource;
}

void IcebergsGameUnit::Awake() {
    DestructibleObstacleGameUnit::Awake();
    // Without a mission context the iceberg goes on with whatever services it was given earlier.
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    // This has to follow the injection: with no signal bus yet, it would subscribe to nothing and
    // the iceberg would never hear the level start.
    SubscribeToLevel();
}

void IcebergsGameUnit::SubscribeToLevel() {
    // Dropping the old subscriptions first keeps a repeated call from answering one signal twice.
    _levelDisposables->Clear();
    if (!_signalBus) {
        return;
    }
    // Each signal is checked for being declared on this bus, so a scene that declares only some of
    // them still gets those.
    if (_signalBus->IsSignalDeclared<LevelStartedSignal>()) {
        _levelDisposables->Add(_signalBus->Subscribe<LevelStartedSignal>([this] { MoveTowardsPlayer(); }));
    }
    if (_signalBus->IsSignalDeclared<LevelResumeSignal>()) {
        _levelDisposables->Add(_signalBus->Subscribe<LevelResumeSignal>([this] { MoveTowardsPlayer(); }));
    }
    if (_signalBus->IsSignalDeclared<Core::LevelEndedSignal>()) {
        _levelDisposables->Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] { StopMovement(); }));
    }
    if (_signalBus->IsSignalDeclared<LevelPauseStateChangedSignal>()) {
        _levelDisposables->Add(
            _signalBus->Subscribe<LevelPauseStateChangedSignal>([this](const LevelPauseStateChangedSignal& signal) {
                if (signal.IsPaused) {
                    StopMovement();
                } else {
                    MoveTowardsPlayer();
                }
            }));
    }
}

void IcebergsGameUnit::Start() {
    DestructibleObstacleGameUnit::Start();
    // Set after the base Start, so the iceberg's own big total is what stands when the method
    // ends.
    _currentHealthPoints = _bigTotalHP;
    if (_loopingParticles) {
        _loopingParticles->gameObject()->SetActive(true);
        _loopingParticles->Play();
    }
}

void IcebergsGameUnit::OnDestroy() {
    // The subscriptions go before the tween, so no signal can set off a new drift on an object
    // that is being destroyed.
    _levelDisposables->Dispose();
    StopMovement();
    // Shards that broke off no longer hang below the iceberg; they go with
    // it, or every level would leave its wrecks' shards in the scene.
    if (_shatteredPiecesParent && _shatteredPiecesParent->parent() == nullptr) {
        engine::Object::Destroy(_shatteredPiecesParent->gameObject());
    }
    DestructibleObstacleGameUnit::OnDestroy();
}

engine::Collider* IcebergsGameUnit::BlockerCollider() const {
    return _collider.Get();
}

bool IcebergsGameUnit::IsMoving() const {
    return _movementTween->IsActive() && _movementTween->IsPlaying();
}

void IcebergsGameUnit::StopMovement() {
    // A finished or never started tween isn't active and needs no kill; the handle is reset in
    // either case, so IsMoving then reads false.
    if (_movementTween->IsActive()) {
        _movementTween->Kill();
    }
    *_movementTween = kit::Tweener();
}

void IcebergsGameUnit::MoveTowardsPlayer() {
    // Stopping first means two tweens never pull at the same transform. It also means that each
    // early return below leaves the iceberg standing still.
    StopMovement();
    if (IsDemolished()) {
        return;
    }
    engine::Transform* player = _playerVehicleProvider ? _playerVehicleProvider->PlayerVehicleTransform() : nullptr;
    if (player == nullptr) {
        kit::Log::Warning("The iceberg " + gameObject()->name() + " finds no player's vehicle to drift at");
        return;
    }
    // Written as a negation so that NaN is refused along with zero and negative speeds; the
    // division below relies on a positive value.
    if (!(movementSpeed > 0.0f)) {
        kit::Log::Error("The iceberg " + gameObject()->name() + " has no speed to drift with");
        return;
    }
    const engine::Vector3 position = transform()->position();
    engine::Vector3 target = player->position();
    // The target takes the iceberg's own height, so the drift is level and the length below is a
    // horizontal distance.
    target.y = position.y;
    // The time is worked out anew from the distance left, which with linear easing keeps the speed
    // the same after a pause: 30 units left at 5 a second take 6 s, not the 10 s of the first 50.
    const float duration = glm::length(target - position) / movementSpeed;
    *_movementTween = engine::TransformTweens::DOMove(transform(), target, duration).SetEase(kit::Ease::Linear);
}

void IcebergsGameUnit::OnCollisionEnter(const engine::Collision& collision) {
    // Once shattered, further contacts are ignored, so one iceberg asks for damage once even if it
    // touches several things.
    if (IsDemolished() || collision.collider == nullptr) {
        return;
    }
    // The collider may sit on a child of the unit, so the health is looked for up the hierarchy.
    // Finding none, or the iceberg itself, leaves the drift running.
    auto* receiver = collision.collider->gameObject()->GetComponentInParent<Weapons::IHaveHealthPoints>(true);
    if (receiver == nullptr || receiver == static_cast<Weapons::IHaveHealthPoints*>(this)) {
        return;
    }
    // One blow that takes whatever health the receiver has.
    if (_damageRequests) {
        _damageRequests->RequestDamage(*receiver, 1u, Weapons::OwnerRef::Of(static_cast<IDealDamage*>(this)),
                                       &kit::TypeOf<Weapons::OneShotDamageStrategy>());
    } else {
        kit::Log::Warning("The iceberg " + gameObject()->name() + " finds no damage system to destroy what it hit");
    }
    // The iceberg shatters even when no damage system took the request. A collision without
    // contact points uses the iceberg's own position instead.
    Demolish(collision.contacts.empty() ? transform()->position() : collision.contacts.front().point);
    if (_impulseSource) {
        _impulseSource->GenerateImpulse();
    }
}

void IcebergsGameUnit::OnUnitBehaviourChanged() {
    // Turning friendly is what a charm does to a unit; other behaviour changes leave the iceberg
    // whole.
    if (GetUnitBehaviour() == UnitBehaviour::Friendly) {
        Demolish();
    }
}

void IcebergsGameUnit::OnDemolished() {
    if (_target) {
        engine::Object::Destroy(_target.Get());
    }
    // Disposed rather than cleared, since a shattered iceberg never drifts again: a later unpause
    // must not reach MoveTowardsPlayer.
    _levelDisposables->Dispose();
    StopMovement();
    if (_iceberg) {
        _iceberg->SetActive(false);
    }
    if (_collider) {
        _collider->gameObject()->SetActive(false);
    }
    if (_shatteredPiecesParent) {
        // The shards stay where they broke off.
        _shatteredPiecesParent->SetParent(nullptr, true);
    }
    if (_fragmentedIceberg) {
        _fragmentedIceberg->SetActive(true);
    }
    if (_simulationBomb) {
        // The bomb goes off BombDelay (1 s) after the shards are shown, so they are seen in place
        // before they scatter.
        _simulationBomb->Explode(BombDelay);
    }
    if (_contactParticle) {
        _contactParticle->SetActive(true);
    }
    if (_loopingParticles) {
        _loopingParticles->Stop(true);
    }
}

} // namespace Game::Units
