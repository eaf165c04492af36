/*
 * Lets a destroyer answer the player's first ammunition with artillery fire. That signal starts a
 * delay, after which ActivateArtillery finds a target and queues salvos; their callback rolls for
 * a hit and DamageTarget sends the damage request. When the target is dead or has changed to the
 * destroyer's side, the cycle starts again with a new search. _isFiring records that salvos were
 * queued, so that an interrupted fire can be taken up again, while _isStopped marks a ship that is
 * finished and blocks every further start.
 */
#include "game/battle/weapons/enemy/DestroyerShootbackController.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/behaviours/ShipArtileryController.h"
#include "game/battle/units/kinds/AttackSensor.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/tasks/TasksUtil.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

// A copy is a new destroyer: it waits for its own first shot.
DestroyerShootbackController::DestroyerShootbackController(const DestroyerShootbackController& other)
    : engine::MonoBehaviour(other),
      IDealDamage(other),
      _damageToPlayer(other._damageToPlayer),
      _hitChance(other._hitChance),
      _delayBeforeActivation(other._delayBeforeActivation),
      _shipScript(other._shipScript),
      _shipArtileryController(other._shipArtileryController),
      _attackSensor(other._attackSensor) {}

DestroyerShootbackController::~DestroyerShootbackController() = default;

void DestroyerShootbackController::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _playerVehicleInitializationHandler = container.TryResolve<PlayerVehicleInitializationHandler>();
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
}

// Has to happen before Awake, which reaches the unit through the ship.
void DestroyerShootbackController::SetParts(const Parts& parts) {
    _shipScript = parts.Ship;
    _shipArtileryController = parts.Artillery;
    _attackSensor = parts.AttackSensor;
}

Units::CoreGameUnit* DestroyerShootbackController::OwnUnit() const {
    Units::Ship* ship = _shipScript.Get();
    return ship != nullptr ? ship->CoreGameUnit() : nullptr;
}

// Only the Enemy behaviour aims at the player; with any other, the enemy ships are the targets. A
// destroyer without a unit counts as an enemy.
bool DestroyerShootbackController::ShouldAttackPlayer() const {
    Units::CoreGameUnit* unit = OwnUnit();
    return unit == nullptr || unit->GetUnitBehaviour() == Units::UnitBehaviour::Enemy;
}

engine::Transform* DestroyerShootbackController::TargetTransform() const {
    IHaveColliders* target = _target->Get();
    return target != nullptr ? target->Transform() : nullptr;
}

// Injects first, since the subscriptions below need the bus. Signals that are not declared are
// skipped, so the controller also works in a scene that lacks them.
void DestroyerShootbackController::Awake() {
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    if (_signalBus != nullptr) {
        if (_signalBus->IsSignalDeclared<LevelPauseStateChangedSignal>()) {
            *_levelPauseHandle = _signalBus->GetStream<LevelPauseStateChangedSignal>().Subscribe(
                [this](const LevelPauseStateChangedSignal& signal) {
                    // A pause stops the guns but leaves _isFiring set, and that is how the end of
                    // the pause knows there is fire to take up again. A destroyer that had not yet
                    // queued any salvo stays silent.
                    if (signal.IsPaused) {
                        StopFiring();
                    } else if (_isFiring) {
                        ActivateArtillery();
                    }
                });
        }
        if (_signalBus->IsSignalDeclared<Core::LevelEndedSignal>()) {
            // Here too _isFiring is kept, so a later LevelResumeSignal can start the fire again.
            _signals->Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] { StopFiring(); }));
        }
        if (_signalBus->IsSignalDeclared<LevelResumeSignal>()) {
            _signals->Add(_signalBus->Subscribe<LevelResumeSignal>([this] { ResumeFiring(); }));
        }
    }
    if (Units::CoreGameUnit* unit = OwnUnit()) {
        *_behaviourSource = unit;
        *_behaviourHandler = [this](const Units::BehaviourTypeChange&) { OnShipBehaviourChanged(); };
        unit->OnBehaviourTypeChanged() += *_behaviourHandler;
    }
    Subscribe();
}

void DestroyerShootbackController::Start() {
    if (Units::AttackSensor* sensor = _attackSensor.Get()) {
        sensor->Initialize();
    }
}

// Watches the ship between the salvos, so the guns fall silent at the next physics step after it
// sinks or is stopped. Once _isStopped is set there is nothing left to watch.
void DestroyerShootbackController::FixedUpdate() {
    if (!_isStopped) {
        CheckShip();
    }
}

// The callbacks hold this object, so each subscription is released here, and the delay is
// cancelled with them.
void DestroyerShootbackController::OnDestroy() {
    _signals->Clear();
    if (Units::CoreGameUnit* unit = _behaviourSource->Get()) {
        unit->OnBehaviourTypeChanged() -= *_behaviourHandler;
    }
    _levelPauseHandle->Dispose();
    Unsubscribe();
    Core::TasksUtil::CancelToken(*_timerCTS);
}

void DestroyerShootbackController::Subscribe() {
    // Drops an earlier subscription first, so that one shot cannot be answered twice.
    Unsubscribe();
    if (_signalBus == nullptr || !_signalBus->IsSignalDeclared<IAmmoFiredSignal>()) {
        return;
    }
    // Only the first ammunition from now on counts.
    *_disposable = _signalBus->Subscribe<IAmmoFiredSignal>([this] {
        // Released before the shot is handled, so ammunition fired during the delay cannot start
        // the delay over.
        Unsubscribe();
        OnAmmunitionFired();
    });
}

void DestroyerShootbackController::Unsubscribe() {
    _disposable->Dispose();
}

// Returns true when the destroyer is out of the fight: its ship is missing, has no health left, or
// reports IsLinerStopped(). It does more than test, as it then also silences the guns and sets the
// flags. Nothing in these methods sets _isStopped back, so the result is final.
bool DestroyerShootbackController::CheckShip() {
    Units::Ship* ship = _shipScript.Get();
    if (ship != nullptr && ship->CurrentHealthPoints() > 0 && !ship->IsLinerStopped()) {
        return false;
    }
    if (Units::ShipArtileryController* artillery = _shipArtileryController.Get()) {
        artillery->StopFire();
    }
    _isStopped = true;
    _isFiring = false;
    return true;
}

void DestroyerShootbackController::OnAmmunitionFired() {
    if (CheckShip()) {
        return;
    }
    Unsubscribe();
    // The Ref gives null if the destroyer is destroyed before the delay is over, so the callback
    // never reaches a dead object.
    Core::TasksUtil::Timer(_delayBeforeActivation, [self = engine::Ref<DestroyerShootbackController>(this)] {
        if (DestroyerShootbackController* controller = self.Get()) {
            controller->ActivateArtillery();
        }
    }, Core::TasksUtil::RefreshToken(*_timerCTS));
}

void DestroyerShootbackController::OnShipBehaviourChanged() {
    // A change of side opens fire without waiting for a shot, and the StopFiring inside cancels a
    // delay that is still running.
    ActivateArtillery();
}

// The one way into firing, used by the delay, the resume, the change of side and the search for a
// next target. It may be called while salvos are under way, so it stops the guns before anything
// new is queued. Without a living ship, a target or guns it returns with nothing queued.
void DestroyerShootbackController::ActivateArtillery() {
    StopFiring();
    if (CheckShip() || !FindTarget()) {
        return;
    }
    Units::ShipArtileryController* artillery = _shipArtileryController.Get();
    engine::Transform* target = TargetTransform();
    if (artillery == nullptr || target == nullptr) {
        return;
    }
    artillery->ActivateLookAt();
    // One ranging salvo, then the ones that may hurt.
    artillery->EnqueueFire(target, 1, {});
    artillery->EnqueueFire(target, SalvoCount, [self = engine::Ref<DestroyerShootbackController>(this)] {
        if (DestroyerShootbackController* controller = self.Get()) {
            controller->HitCheck();
        }
    });
    // Set only after the salvos are queued, so a start that failed does not pass for fire to be
    // resumed.
    _isFiring = true;
}

void DestroyerShootbackController::HitCheck() {
    // The comparison is strict: with a chance of 0.3, a draw of 0.29 hits and one of 0.3 misses.
    if (kit::EngineRandom::Shared().Value() < _hitChance) {
        DamageTarget(static_cast<float>(_damageToPlayer));
    }
}

// The target is cleared first, so a failed search reports false instead of keeping the old one. It
// is held as IHaveColliders, which the player's vehicle and the units share, so the aiming code is
// the same for both.
bool DestroyerShootbackController::FindTarget() {
    *_target = nullptr;
    if (ShouldAttackPlayer()) {
        if (_playerVehicleInitializationHandler != nullptr && _playerVehicleInitializationHandler->PlayerVehicle) {
            *_target = static_cast<IHaveColliders*>(_playerVehicleInitializationHandler->PlayerVehicle);
        }
    } else {
        FindFriendlyUnit();
    }
    return _target->Get() != nullptr;
}

// Searches the enemy ships, for a destroyer that no longer fights the player, and leaves itself
// out. If the list holds no other ship, the target becomes null and FindTarget fails.
void DestroyerShootbackController::FindFriendlyUnit() {
    if (_unitsContainer == nullptr || _shipScript.Get() == nullptr) {
        return;
    }
    const std::vector<Units::CoreGameUnit*> ships = _unitsContainer->EnemyShips();
    Units::CoreGameUnit* own = OwnUnit();
    const engine::Vector3 from = _shipScript->transform()->position();
    Units::CoreGameUnit* nearest = nullptr;
    float best = 0.0f;
    for (Units::CoreGameUnit* unit : ships) {
        if (unit == nullptr || unit == own) {
            continue;
        }
        const engine::Vector3 offset = unit->Transform()->position() - from;
        // The squared distance orders the ships just as the real one would. With ships 120 units
        // off on either side both give 14400 and the first is kept, whereas the ram destroyer
        // takes the last.
        const float distance = glm::dot(offset, offset);
        // The earlier of two at the same distance stays.
        if (nearest == nullptr || distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    *_target = static_cast<IHaveColliders*>(nearest);
}

void DestroyerShootbackController::DamageTarget(float amount) {
    // A salvo's callback can still arrive after the ship was stopped; it must neither hurt anyone
    // nor start a new search.
    if (_isStopped) {
        return;
    }
    IHaveColliders* target = _target->Get();
    engine::Transform* targetTransform = target != nullptr ? target->Transform() : nullptr;
    // Health is looked up on the target's game object, because the collider interface does not
    // offer it. A target without health is left alone, and no other is searched for.
    IHaveHealthPoints* health =
        targetTransform != nullptr ? targetTransform->gameObject()->GetComponent<IHaveHealthPoints>() : nullptr;
    if (health == nullptr) {
        return;
    }
    if (health->IsAlive()) {
        // The cast gives null for a target that is not a unit, which therefore never counts as
        // being on the same side. A unit does when its behaviour now equals the destroyer's, as
        // after a change of side since it was chosen.
        auto* unit = dynamic_cast<Units::CoreGameUnit*>(target);
        Units::CoreGameUnit* own = OwnUnit();
        const bool ownSide =
            unit != nullptr && own != nullptr && unit->GetUnitBehaviour() == own->GetUnitBehaviour();
        if (!ownSide) {
            if (_signalBus != nullptr) {
                // The cast to int drops the fraction, so 12.9 becomes 12, and a negative amount
                // becomes 0 instead of wrapping to a huge unsigned number.
                const auto damage = static_cast<uint32_t>(std::max(0, static_cast<int>(amount)));
                auto info = std::make_shared<DamageOperationInfo>(std::make_shared<DamageOperationData>(damage),
                                                                  health, OwnerRef::Of(static_cast<IDealDamage*>(this)));
                _signalBus->AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
            }
            // Asked again after the request went out: a target that is still alive stays the
            // target, and the salvos already queued go on.
            if (health->IsAlive()) {
                return;
            }
        }
    }
    // Dead, killed now, or on this destroyer's side: the next target.
    ActivateArtillery();
}

// Silences the guns and cancels a running activation delay. It leaves _isFiring alone on purpose:
// the pause and resume handlers read it afterwards.
void DestroyerShootbackController::StopFiring() {
    if (Units::ShipArtileryController* artillery = _shipArtileryController.Get()) {
        artillery->StopFire();
    }
    if (*_timerCTS && !(*_timerCTS)->IsDisposed()) {
        (*_timerCTS)->Cancel();
    }
}

// Starts over with a fresh target and a new ranging salvo instead of continuing the interrupted
// queue.
void DestroyerShootbackController::ResumeFiring() {
    if (_isFiring) {
        ActivateArtillery();
    }
}

} // namespace Game::Weapons
