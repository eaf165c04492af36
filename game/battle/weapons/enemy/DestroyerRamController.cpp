/*
 * Turns a destroyer into a ram that waits for the player's first shot, then closes on a target and
 * trades its own hull for the hit. Awake and Start connect it to the shot, behaviour and pause
 * signals. The shot starts a delay, whose end picks a target and sets _isRamActive. From then on
 * FixedUpdate does the work: it measures the distance and either feeds the target's place to the
 * navigation, keeps a separate push loop running, or deals the damage. A change of behaviour skips
 * the shot and the delay and picks a target directly. The three flags for ram, push and target are
 * shared by these paths, so each path that picks a new target also resets them.
 */
#include "game/battle/weapons/enemy/DestroyerRamController.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/kinds/AttackSensor.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/tasks/TasksUtil.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Weapons {

// A copy is a new destroyer, dormant until its own first shot.
DestroyerRamController::DestroyerRamController(const DestroyerRamController& other)
    : engine::MonoBehaviour(other),
      IDealDamage(other),
      _delayBeforeActivation(other._delayBeforeActivation),
      _distanceToActivateManualMovement(other._distanceToActivateManualMovement),
      _distanceToDamagePlayer(other._distanceToDamagePlayer),
      _manualMoveForce(other._manualMoveForce),
      _shipScript(other._shipScript),
      _shipUnitScript(other._shipUnitScript),
      _shipRigidbody(other._shipRigidbody),
      _attackSensor(other._attackSensor),
      _ramParticle(other._ramParticle) {}

DestroyerRamController::~DestroyerRamController() = default;

// Services that cannot be resolved stay null. The methods that use one check it first, so without
// a mission the destroyer just stays passive.
void DestroyerRamController::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _playerVehicleInitializationHandler = container.TryResolve<PlayerVehicleInitializationHandler>();
    _playerGunSystemsManager = container.TryResolve<PlayerGunSystemsManager>();
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
}

// Must run before Awake, or the parts must come in through the copy constructor: Awake reads the
// ship to find the unit whose behaviour it watches.
void DestroyerRamController::SetParts(const Parts& parts) {
    _shipScript = parts.Ship;
    _shipUnitScript = parts.ShipUnit;
    _shipRigidbody = parts.Rigidbody;
    _attackSensor = parts.AttackSensor;
    _ramParticle = parts.RamParticle;
}

// Without a ship or a unit the answer is Enemy, so the player is the default target.
Units::UnitBehaviour DestroyerRamController::Behaviour() const {
    Units::Ship* ship = _shipScript.Get();
    Units::CoreGameUnit* unit = ship != nullptr ? ship->CoreGameUnit() : nullptr;
    return unit != nullptr ? unit->GetUnitBehaviour() : Units::UnitBehaviour::Enemy;
}

// Injection comes first because SubscribeToShots needs the signal bus. The unit is remembered in
// _behaviourSource and the handler in _behaviourHandler, so that OnDestroy can remove exactly this
// handler from exactly this unit.
void DestroyerRamController::Awake() {
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    SubscribeToShots();
    Units::Ship* ship = _shipScript.Get();
    if (Units::CoreGameUnit* unit = ship != nullptr ? ship->CoreGameUnit() : nullptr) {
        *_behaviourSource = unit;
        *_behaviourHandler = [this](const Units::BehaviourTypeChange&) { OnBehaviorChanged(); };
        unit->OnBehaviourTypeChanged() += *_behaviourHandler;
    }
}

void DestroyerRamController::SubscribeToShots() {
    if (_signalBus != nullptr && _signalBus->IsSignalDeclared<PlayerFiredSignal>()) {
        *_playerFired = _signalBus->Subscribe<PlayerFiredSignal>([this] { OnTorpedoDetected(); });
    }
}

void DestroyerRamController::Start() {
    if (Units::AttackSensor* sensor = _attackSensor.Get()) {
        sensor->Initialize();
    }
    if (_signalBus != nullptr && _signalBus->IsSignalDeclared<LevelPauseStateChangedSignal>()) {
        *_levelPause = _signalBus->Subscribe<LevelPauseStateChangedSignal>(this,
                                                                          &DestroyerRamController::OnLevelPauseStateChanged);
    }
    // Keeps the ram effect from showing before a shot has been fired.
    if (engine::ParticleSystem* effect = _ramParticle.Get()) {
        effect->Stop(true);
    }
}

// The handlers capture this object, so they have to be gone before it is. The delay and the push
// are cancelled for the same reason.
void DestroyerRamController::OnDestroy() {
    if (Units::CoreGameUnit* unit = _behaviourSource->Get()) {
        unit->OnBehaviourTypeChanged() -= *_behaviourHandler;
    }
    _playerFired->Dispose();
    CancelAsyncs();
    _levelPause->Dispose();
}

void DestroyerRamController::CancelAsyncs() {
    Core::TasksUtil::CancelToken(*_timerCTS);
    Core::TasksUtil::CancelToken(*_manualMoveCTS);
}

// Runs at each player shot until the subscription is given up. The effect is started before the
// health check, so a shot that finds the ship at 0 health shows the effect but leaves the
// subscription in place for a later one.
void DestroyerRamController::OnTorpedoDetected() {
    if (_isRamActive) {
        return;
    }
    if (engine::ParticleSystem* effect = _ramParticle.Get()) {
        effect->Play(true);
    }
    Units::Ship* ship = _shipScript.Get();
    if (_isRamActive || _isManualMovementActive || ship == nullptr || ship->CurrentHealthPoints() < 1) {
        return;
    }
    // Only the first shot that finds the destroyer alive counts.
    _playerFired->Dispose();
    // The callback holds a Ref instead of this: if the destroyer is destroyed during the delay,
    // Get() gives null and nothing happens.
    Core::TasksUtil::Timer(_delayBeforeActivation, [self = engine::Ref<DestroyerRamController>(this)] {
        if (DestroyerRamController* controller = self.Get()) {
            controller->SetNewShipNavigationTarget();
        }
    }, Core::TasksUtil::RefreshToken(*_timerCTS));
}

// Starts the ram, or aims a running one anew. The push flag is cleared so that the next
// FixedUpdate decides from the new target's distance whether to push. If no target is found, both
// flags keep their values.
void DestroyerRamController::SetNewShipNavigationTarget() {
    if (SelectTarget()) {
        _isRamActive = true;
        _isManualMovementActive = false;
    }
}

void DestroyerRamController::OnBehaviorChanged() {
    SetNewShipNavigationTarget();
}

// Both target references are cleared first, so a search that finds nothing cannot leave the former
// target behind. Success is judged by the health handler, not the transform: a ship without health
// points counts as no target, since there would be nothing to damage.
bool DestroyerRamController::SelectTarget() {
    *_target = nullptr;
    *_targetHpHandler = nullptr;
    if (Behaviour() == Units::UnitBehaviour::Enemy) {
        SelectPlayerTarget();
    } else {
        SelectEnemyTarget();
    }
    _hasTarget = _targetHpHandler->Get() != nullptr;
    return _hasTarget;
}

void DestroyerRamController::SelectPlayerTarget() {
    if (_playerVehicleInitializationHandler == nullptr) {
        return;
    }
    auto* vehicle = _playerVehicleInitializationHandler->PlayerVehicle;
    // The height is taken from the body's transform, and the limit itself is still allowed: at y =
    // 5 the vehicle is a target, at y = 6 it is not.
    engine::Transform* body = vehicle != nullptr ? vehicle->BodyTransform() : nullptr;
    // A flying vehicle cannot be rammed.
    if (body == nullptr || body->position().y > MaxTargetHeight) {
        return;
    }
    *_target = body;
    *_targetHpHandler = static_cast<IHaveHealthPoints*>(vehicle);
}

// Takes the nearest of the enemy ships, leaving out this destroyer. Squared distances are enough
// to compare: from x = 10, ships at x = -110 and x = 130 on the same line both give 14400, and the
// second one is taken.
void DestroyerRamController::SelectEnemyTarget() {
    if (_unitsContainer == nullptr) {
        return;
    }
    const std::vector<Units::CoreGameUnit*> ships = _unitsContainer->EnemyShips();
    if (ships.empty()) {
        return;
    }
    const engine::Vector3 from = transform()->position();
    Units::CoreGameUnit* own = _shipUnitScript.Get();
    float best = 0.0f;
    // Needed beside best, because the starting value of 0 would otherwise beat every real
    // distance.
    bool found = false;
    for (Units::CoreGameUnit* unit : ships) {
        if (unit == nullptr || unit == own) {
            continue;
        }
        const engine::Vector3 offset = from - unit->Transform()->position();
        const float distance = glm::dot(offset, offset);
        // The later of two at the same distance wins.
        if (!found || distance <= best) {
            found = true;
            best = distance;
            *_target = unit->Transform();
            *_targetHpHandler = unit->gameObject()->GetComponent<IHaveHealthPoints>();
        }
    }
}

void DestroyerRamController::FixedUpdate() {
    Units::Ship* ship = _shipScript.Get();
    engine::Transform* target = _target->Get();
    // A target that has since been destroyed, or a ship without health, makes the step do nothing,
    // though the ram flag may still be set.
    if (!_isRamActive || ship == nullptr || ship->CurrentHealthPoints() < 1 || !_hasTarget || target == nullptr) {
        return;
    }
    // Goes before the steering, as it can switch to the push, and then the navigation must get no
    // new point.
    CheckDistanceToPlayer();
    if (!_isManualMovementActive) {
        if (Units::ShipGameUnit* unit = _shipUnitScript.Get()) {
            const engine::Vector3 at = target->position();
            // One single point, renewed at each step, lets the course follow a moving target. The
            // destroyer's own height is kept: a target at (10, 2, -20) gives a ship at height 0
            // the point (10, 0, -20).
            unit->MovePoints = {engine::Vector3(at.x, transform()->position().y, at.z)};
        }
    }
}

void DestroyerRamController::CheckDistanceToPlayer() {
    engine::Transform* target = _target->Get();
    if (target == nullptr) {
        return;
    }
    // Measured in all three dimensions. With limits of 120 and 40, a running push stops at 130, an
    // enemy ram pushes at 120 or less, and the hit comes at 40 or less. The hit is tested
    // separately, so one step can both push and hit.
    const float distance = glm::length(target->position() - transform()->position());
    if (distance > _distanceToActivateManualMovement && _isManualMovementActive) {
        StopManualShipMovement();
    } else if (Behaviour() == Units::UnitBehaviour::Enemy && distance <= _distanceToActivateManualMovement) {
        RunManualShipMovement();
    }
    if (distance <= _distanceToDamagePlayer) {
        // Cleared before the damage goes out, so FixedUpdate returns early from the next step on
        // and the hit happens once.
        _isRamActive = false;
        DamageTarget();
        if (engine::Rigidbody* body = _shipRigidbody.Get()) {
            // The high drag brakes the hull where it struck.
            body->SetDrag(HitDrag);
        }
        SelfDestruct();
        if (engine::ParticleSystem* effect = _ramParticle.Get()) {
            effect->Stop(true);
        }
    }
}

// Called at each physics step within range, so it must bear repetition: the unit is simply
// disabled again, and the new loop takes the place of the old one.
void DestroyerRamController::RunManualShipMovement() {
    if (Units::ShipGameUnit* unit = _shipUnitScript.Get()) {
        unit->SetEnabled(false);
    }
    // Set before the loop is created, because the loop runs only while this flag is true.
    _isManualMovementActive = true;
    *_manualMove = ManualMove(Core::TasksUtil::RefreshToken(*_manualMoveCTS));
}

void DestroyerRamController::StopManualShipMovement() {
    Core::TasksUtil::CancelToken(*_manualMoveCTS);
    // Switching it on does not enter the unit into the battle world again:
    // from here on the movement systems no longer steer this destroyer.
    if (Units::ShipGameUnit* unit = _shipUnitScript.Get()) {
        unit->SetEnabled(true);
    }
    _isManualMovementActive = false;
}

// Pushes once per fixed time step, or every 0.02 seconds when there is no main loop. It ends when
// the flag is cleared or the token is cancelled. Cancellation does not throw out of the wait; the
// check at the top of the loop notices it.
kit::Task<> DestroyerRamController::ManualMove(kit::CancellationToken token) {
    while (_isManualMovementActive) {
        if (token.IsCancellationRequested()) {
            _isManualMovementActive = false;
            co_return;
        }
        Push();
        kit::MainLoop* loop = kit::MainLoop::Current();
        const double step = loop != nullptr ? loop->GetTime().fixedDeltaTime : 0.02;
        co_await kit::Delay(step, kit::DelayType::Scaled, kit::Phase::Update, token).SuppressCancellationThrow();
    }
}

void DestroyerRamController::Push() {
    engine::Rigidbody* body = _shipRigidbody.Get();
    if (body == nullptr || _playerVehicleInitializationHandler == nullptr) {
        return;
    }
    // Always at the player, whatever the ram's target.
    auto* vehicle = _playerVehicleInitializationHandler->PlayerVehicle;
    // The aim is the vehicle while it is visible, otherwise the camera of the current gun, and the
    // hidden vehicle only if there is no such camera.
    engine::Transform* aim = nullptr;
    if (vehicle != nullptr && vehicle->IsVisible()) {
        aim = vehicle->Transform();
    } else if (IGunController* gun = _playerGunSystemsManager ? _playerGunSystemsManager->Current() : nullptr;
               gun != nullptr && gun->Camera() != nullptr) {
        aim = gun->Camera()->transform();
    } else if (vehicle != nullptr) {
        aim = vehicle->Transform();
    }
    if (aim == nullptr) {
        return;
    }
    engine::Vector3 direction = aim->position() - body->position();
    // Flattened so that the push never lifts or sinks the hull.
    direction.y = 0.0f;
    const float length = glm::length(direction);
    // Directly above or below the aim the length is almost 0; a zero direction then avoids the
    // division and gives no force.
    direction = length > 1e-5f ? direction / length : engine::Vector3(0.0f);
    const float mass = body->mass();
    // Multiplying by the mass cancels it out, so light and heavy hulls accelerate alike: a mass of
    // 500 with _manualMoveForce 10 gives a force of 5000, which is an acceleration of 10.
    body->AddForce(direction * mass * _manualMoveForce, engine::ForceMode::Force);
    // The torque is the vertical part of the cross product of forward and direction, which turns
    // the bow towards the aim. Facing (0, 0, 1) with the aim at (1, 0, 0) gives +mass; once the
    // bow points at the aim it is 0.
    const engine::Vector3 forward = body->transform()->forward();
    body->AddTorque(engine::Vector3(0.0f, mass * (direction.x * forward.z - direction.z * forward.x), 0.0f),
                    engine::ForceMode::Force);
}

void DestroyerRamController::FireDamage(IHaveHealthPoints& receiver, int damage) {
    if (_signalBus == nullptr) {
        return;
    }
    // Negative damage becomes 0 before the cast, as -1 would wrap around to 4294967295. The amount
    // goes in as a positive number, while the operation data reports it as a loss: 1000 reads back
    // as -1000.
    auto data = std::make_shared<DamageOperationData>(static_cast<uint32_t>(std::max(0, damage)));
    auto info = std::make_shared<DamageOperationInfo>(std::move(data), &receiver,
                                                      OwnerRef::Of(static_cast<IDealDamage*>(this)));
    _signalBus->AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
}

void DestroyerRamController::DamageTarget() {
    if (IHaveHealthPoints* target = _targetHpHandler->Get()) {
        // Base health instead of what is left, so the request is the same for a damaged target:
        // with 250 of 1000 left it still asks for 1000.
        FireDamage(*target, target->BaseHealthPoints());
    }
}

void DestroyerRamController::SelfDestruct() {
    if (Units::Ship* ship = _shipScript.Get()) {
        FireDamage(*ship, ship->CurrentHealthPoints());
    }
}

// Ignored while no ram is active or interrupted, so a pause during the activation delay does not
// touch the delay.
void DestroyerRamController::OnLevelPauseStateChanged(const LevelPauseStateChangedSignal& signal) {
    if (!_isRamActive && !_wasRamActive) {
        return;
    }
    // On a pause this ends the push loop, which tests the flag.
    _isManualMovementActive = !signal.IsPaused;
    if (signal.IsPaused) {
        _isRamActive = false;
        // Remembers the interrupted ram, since _isRamActive is now false and the resume would
        // otherwise be ignored by the first check.
        _wasRamActive = true;
        if (engine::Rigidbody* body = _shipRigidbody.Get()) {
            body->SetAngularVelocity(engine::Vector3(0.0f));
            body->SetVelocity(engine::Vector3(0.0f));
        }
        return;
    }
    _wasRamActive = false;
    _isRamActive = true;
    // The target is chosen afresh, because it may have gone or taken off in the meantime. With the
    // push flag cleared, the next FixedUpdate starts the push again if the target is in range.
    if (SelectTarget()) {
        _isRamActive = true;
        _isManualMovementActive = false;
    }
}

} // namespace Game::Weapons
