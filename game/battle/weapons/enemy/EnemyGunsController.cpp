/*
 * Runs the guns of one ship through a level: it waits for the level to start, checks whether
 * shooting back is allowed there, and holds fire until the ship is alerted, hit or changes its
 * behaviour. Awake subscribes to the level signals, OnLevelStarted either calls Initialize or
 * shuts the controller down, and later events all end in StartFiring or StopFiring. StartFiring
 * picks one target for all guns and gives them a callback into DamageTarget, which requests the
 * damage and calls StartFiring again once the target is dead. The flags for permission to fire, a
 * destroyed ship and an ended level decide whether a start is honoured.
 */
#include "game/battle/weapons/enemy/EnemyGunsController.h"

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/constraints/LookAtConstraint.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/behaviours/ShipArtileryController.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/enemy/DestroyerShootbackController.h"
#include "game/battle/weapons/enemy/EnemyGunBase.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// A subscription that ends itself after its first signal.
template <class T, class F> void SubscribeOnce(kit::SignalBus& bus, kit::CompositeDisposable& into, F handler) {
    // The token is shared by the handler and the group: it must exist before Subscribe, because
    // the handler captures it and ends the subscription through it.
    auto token = std::make_shared<kit::Disposable>();
    *token = bus.Subscribe<T>([token, handler]() mutable {
        // Disposed before the handler runs, so a signal of the same type raised by the handler
        // does not enter it again.
        token->Dispose();
        handler();
    });
    // Ties the subscription to the group as well, so disposing the group ends it even if the
    // signal never came.
    into.Add(kit::Disposable([token] { token->Dispose(); }));
}

} // namespace

EnemyGunsController::EnemyGunsController(const EnemyGunsController& other) = default;
EnemyGunsController::~EnemyGunsController() = default;

// Any of these may stay null when the container lacks it; the code that uses them tests for null
// first.
void EnemyGunsController::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _playerVehicleInitializationHandler = container.TryResolve<PlayerVehicleInitializationHandler>();
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    _config = container.TryResolve<ConfigManager>();
}

void EnemyGunsController::Log(const std::string& message) const {
    kit::Log::Info("<color=#BAD5C8>[Enemy Gun Controller] - [" + gameObject()->name() + "]: " + message + "</color>");
}

// A configuration set on this controller wins over the config manager, and the injected manager
// wins over the global instance. The result is null while the manager is absent or still loading:
// PassesGates then refuses the level, and the alert and panic delays fall back to 0.
const EnemyGunsController::Configuration* EnemyGunsController::FindConfiguration() const {
    if (*_configuration != nullptr) {
        return *_configuration;
    }
    ConfigManager* config = _config != nullptr ? _config : ConfigManager::Instance();
    return config != nullptr && config->InitFinished() ? &config->Get<Configuration>() : nullptr;
}

// Null when the object has no Ship. FindTarget then treats this ship as an enemy of the player,
// and Initialize waits for any shot instead of an alert.
Units::CoreGameUnit* EnemyGunsController::OwnUnit() const {
    Units::Ship* ship = _shipScript.Get();
    return ship != nullptr ? ship->CoreGameUnit() : nullptr;
}

IHaveColliders* EnemyGunsController::Target() const { return _target->Get(); }

// Injection comes first because the subscriptions below need the signal bus, and the Ship is
// looked up before OwnUnit, which reads it. Without a bus the controller never hears that a level
// started, so it is never initialized from here.
void EnemyGunsController::Awake() {
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    _shipScript = GetComponent<Units::Ship>();
    // The unit is remembered along with the handler, so that OnDestroy and StopController remove
    // the same handler from the same unit even if OwnUnit would answer differently by then.
    if (Units::CoreGameUnit* unit = OwnUnit()) {
        *_behaviourSource = unit;
        *_behaviourHandler = [this](const Units::BehaviourTypeChange&) { OnShipBehaviourChanged(); };
        unit->OnBehaviourTypeChanged() += *_behaviourHandler;
    }
    kit::SignalBus* bus = _signalBus;
    if (bus == nullptr) {
        return;
    }
    if (bus->IsSignalDeclared<LevelStartedSignal>()) {
        _disposable->Add(
            bus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal& signal) { OnLevelStarted(signal); }));
    }
    if (bus->IsSignalDeclared<Core::LevelEndedSignal>()) {
        _disposable->Add(bus->Subscribe<Core::LevelEndedSignal>([this] { OnLevelEnded("Level ended. Stop firing"); }));
    }
    if (bus->IsSignalDeclared<CoreSignals::GameLoseRequestSignal>()) {
        _disposable->Add(
            bus->Subscribe<CoreSignals::GameLoseRequestSignal>([this] { OnLevelEnded("Game Lost. Stop firing"); }));
    }
    if (bus->IsSignalDeclared<LevelResumeSignal>()) {
        _disposable->Add(bus->Subscribe<LevelResumeSignal>([this] { OnLevelResumed(); }));
    }
}

// The handlers capture this object directly, so they must all be gone before it is. The behaviour
// source is already null if StopController ran earlier, and the handler is not removed twice.
void EnemyGunsController::OnDestroy() {
    if (Units::CoreGameUnit* unit = _behaviourSource->Get()) {
        unit->OnBehaviourTypeChanged() -= *_behaviourHandler;
    }
    _disposable->Dispose();
    _lifetime->Dispose();
    _alertSequence->Kill();
    _panicSequence->Kill();
}

void EnemyGunsController::OnLevelEnded(const char* message) {
    Log(message);
    StopFiring();
    _isLevelEnded = true;
}

// The flag is cleared before StartFiring, which refuses to start while the level counts as ended.
// The guns resume only if the ship had been provoked before.
void EnemyGunsController::OnLevelResumed() {
    Log("Level resume. Setting _isLevelEnded to false");
    _isLevelEnded = false;
    StartFiring();
}

// Each gate is checked even after one has failed, so the log lists all the reasons for a refusal.
// A signal without level data counts as regular progress, while a missing configuration or runtime
// config refuses the level.
bool EnemyGunsController::PassesGates(const LevelStartedSignal& signal) {
    const std::string& name = gameObject()->name();
    bool active = true;
    const Core::MissionProgressType progress = signal.LevelInGameData != nullptr
                                                   ? signal.LevelInGameData->MissionConfig().MissionProgressType
                                                   : Core::MissionProgressType::Regular;
    if (progress == Core::MissionProgressType::RaidEvent) {
        Log("Mission progress type is Raid Event. " + name + " removing guns controller");
        active = false;
    }
    const Configuration* configuration = FindConfiguration();
    if (configuration == nullptr || !configuration->IsActive) {
        Log("Feature is not active. Returning");
        active = false;
    }
    const LevelRuntimeConfig* runtime = signal.RuntimeConfig.get();
    if (runtime == nullptr || runtime->LevelType() != LevelType::Regular) {
        Log("Feature only works on regular level. Return");
        active = false;
    }
    if (runtime != nullptr && runtime->EnvironmentType() == LevelEnvironmentType::Underwater) {
        Log("Feature will not work in underwater level. Return");
        active = false;
    }
    const int32_t startingLevel = configuration != nullptr ? configuration->StartingLevel : 0;
    // The starting level applies to regular progress only and is inclusive: with a start of 5, a
    // player at level 4 is refused and one at level 5 passes.
    if (progress == Core::MissionProgressType::Regular && runtime != nullptr && runtime->PlayerLevel < startingLevel) {
        Log(kit::StringFormat::Format("Player level is {0}. Feature will start from {1}", runtime->PlayerLevel,
                                      startingLevel));
        active = false;
    }
    return active;
}

// Decides once per level start whether this ship shoots back. A ship without guns is shut down
// first, so the force switch cannot keep it running.
void EnemyGunsController::OnLevelStarted(const LevelStartedSignal& signal) {
    if (gunInfoList.empty()) {
        Log("There is no guns attached to this ship " + gameObject()->name() + ". Removing controller");
        StopController();
        return;
    }
    const bool active = PassesGates(signal);
    // The stored switch overrides the gates, but they have been evaluated by now, so their
    // refusals still appear in the log.
    if (engine::PlayerPrefs::GetInt(ForceEnableKey) == 1) {
        Log("Force enable active");
    } else if (!active) {
        Log("Feature is not active. Removing Shootback component");
        StopController();
        return;
    }
    // The damage of this level's hits scales by its own file's multiplier.
    if (signal.RuntimeConfig != nullptr) {
        // Stored now because the hits that use them come later, when the signal is no longer at
        // hand; the file name serves the error message in DamageTarget.
        _damageMultiplier = signal.RuntimeConfig->LevelConfig.ShootBackDamageMultiplier;
        _levelFileName = signal.RuntimeConfig->LevelIdentifier.FileName();
    }
    _isLevelEnded = false;
    Initialize();
}

// Prepares the guns and the triggers but fires nothing itself: the first shots wait for an alert,
// a hit or a change of behaviour.
void EnemyGunsController::Initialize() {
    // The ship's older guns give way to these.
    if (auto* artillery = GetComponent<Units::ShipArtileryController>()) {
        // The turrets are reached through the artillery component, so they are hidden before that
        // component is destroyed.
        for (engine::LookAtConstraint* turret : artillery->GunObjects()) {
            if (turret != nullptr) {
                turret->gameObject()->SetActive(false);
            }
        }
        engine::Object::Destroy(artillery);
    }
    if (auto* shootBack = GetComponent<DestroyerShootbackController>()) {
        engine::Object::Destroy(shootBack);
    }

    // A missing gun is reported and skipped, and the rest of the ship's guns still work.
    for (const GunInfo& info : gunInfoList) {
        EnemyGunBase* gun = info.Gun();
        if (gun == nullptr) {
            kit::Log::Error("<color=#BAD5C8>[Enemy Gun Controller] - [" + gameObject()->name() +
                            "]: A gun of the ship " + gameObject()->name() + " is missing; its id " + info.GunId() +
                            " stays unused</color>");
            continue;
        }
        // Only a configuration set on this controller is passed on; one that comes from the config
        // manager is not handed over here.
        if (*_configuration != nullptr) {
            gun->UseConfiguration(*_configuration);
        }
        gun->SetGunId(info.GunId());
    }
    // A second attempt, for a Ship that was not yet on the object when Awake looked for it.
    if (!_shipScript) {
        _shipScript = GetComponent<Units::Ship>();
    }

    kit::SignalBus* bus = _signalBus;
    if (bus != nullptr) {
        if (bus->IsSignalDeclared<LevelPauseStateChangedSignal>()) {
            // Unpausing goes through StartFiring and its checks, so a ship that was never provoked
            // stays silent after a pause.
            _lifetime->Add(bus->Subscribe<LevelPauseStateChangedSignal>([this](const LevelPauseStateChangedSignal& s) {
                if (s.IsPaused) {
                    StopFiring();
                } else {
                    StartFiring();
                }
            }));
        }
        if (bus->IsSignalDeclared<Core::LevelEndedSignal>()) {
            SubscribeOnce<Core::LevelEndedSignal>(*bus, *_lifetime,
                                                  [this] { OnLevelEnded("Level ended. Stop firing"); });
        }
        if (bus->IsSignalDeclared<LevelResumeSignal>()) {
            SubscribeOnce<LevelResumeSignal>(*bus, *_lifetime, [this] { OnLevelResumed(); });
        }
    }
    Units::Ship* ship = _shipScript.Get();
    auto* shipUnit = dynamic_cast<Units::ShipGameUnit*>(OwnUnit());
    // A ship with an alert state is woken by its own alert or by damage to itself. Any other ship
    // has no such state to watch and is woken by the first ammunition signal, whoever it was aimed
    // at.
    if (shipUnit != nullptr) {
        _disposable->Add(shipUnit->AlertStateUpdate().AsObservable().Subscribe([this](bool alerted) {
            if (alerted) {
                Log("Ship: " + gameObject()->name() + " is on alert state. Activating shootback");
                OnAmmunitionFiredAtShip();
            }
        }));
        if (bus != nullptr && bus->IsSignalDeclared<IUnitHealthDamagedSignal>()) {
            const Units::IGameUnit* self = ship;
            _disposable->Add(bus->Subscribe<IUnitHealthDamagedSignal>([this, self](const IUnitHealthDamagedSignal& s) {
                // The signal reports damage to any unit, so the receiver is compared with this
                // ship.
                if (self != nullptr && s.Receiver() == self) {
                    OnAmmunitionFiredAtShip();
                }
            }));
        }
    } else if (bus != nullptr && bus->IsSignalDeclared<IAmmoFiredSignal>()) {
        SubscribeOnce<IAmmoFiredSignal>(*bus, *_disposable, [this] { OnAmmunitionFiredAtShip(); });
    }
    if (ship != nullptr) {
        _lifetime->Add(ship->ShipDestroyedEvent().AsObservable().Subscribe([this] { OnShipDestroyed(); }));
        _lifetime->Add(ship->ShipWasHit().AsObservable().Subscribe([this] { OnShipHit(); }));
    }
}

void EnemyGunsController::OnShipDestroyed() {
    Log(gameObject()->name() + " was DEAD. STOP Firing. Removing component");
    // Set before the shutdown, so that shells still in flight deal no damage and no late event
    // starts the guns again.
    _isShipDestroyed = true;
    StopController();
}

// The permission flag works as a latch: the first alert, hit or shot starts the initial delay, and
// later ones return at once. With a delay of 2 seconds, an alert at 0 and another at 1 still give
// a start at 2, not at 3.
void EnemyGunsController::OnAmmunitionFiredAtShip() {
    if (_canStartFiring) {
        return;
    }
    Log("Ship " + gameObject()->name() + " Went to Alert mode. Will Start fire");
    _canStartFiring = true;
    const Configuration* configuration = FindConfiguration();
    const float delay = configuration != nullptr ? configuration->InitialReloadDelay : 0.0f;
    // The callbacks run later, so they go through a reference and do nothing once the controller
    // is gone.
    engine::Ref<EnemyGunsController> self(this);
    kit::Sequence alert = kit::Tweens::Sequence();
    alert.SetTarget(this);
    alert.AppendCallback([self] {
        if (EnemyGunsController* controller = self.Get()) {
            controller->_waitingForFirstShot = true;
        }
    });
    alert.AppendInterval(delay);
    alert.AppendCallback([self] {
        if (EnemyGunsController* controller = self.Get()) {
            controller->StartFiring();
            controller->_waitingForFirstShot = false;
        }
    });
    *_alertSequence = alert;
}

// A hit also counts as an alert, so a ship struck before any alert is woken here. While the first
// delay is running no pause is added, as the guns are not firing yet.
void EnemyGunsController::OnShipHit() {
    OnAmmunitionFiredAtShip();
    if (_waitingForFirstShot) {
        return;
    }
    const Configuration* configuration = FindConfiguration();
    const float pause = configuration != nullptr ? configuration->PanicModeDelayInSeconds : 0.0f;
    Log(kit::StringFormat::Format("{0} was hit. Will wait for {1} seconds", gameObject()->name(), pause));
    // Every hit rests the guns for the whole pause: an earlier hit's pause
    // ending now would start them again too soon.
    _panicSequence->Kill();
    engine::Ref<EnemyGunsController> self(this);
    kit::Sequence panic = kit::Tweens::Sequence();
    panic.SetTarget(this);
    panic.AppendCallback([self] {
        if (EnemyGunsController* controller = self.Get()) {
            controller->StopFiring();
        }
    });
    panic.AppendInterval(pause);
    panic.AppendCallback([self] {
        if (EnemyGunsController* controller = self.Get()) {
            controller->StartFiring();
        }
    });
    *_panicSequence = panic;
}

// A change of behaviour grants permission at once, without the initial delay, and the restart
// makes FindTarget choose again for the side the ship is now on.
void EnemyGunsController::OnShipBehaviourChanged() {
    _canStartFiring = true;
    StartFiring();
}

void EnemyGunsController::StopFiring() {
    Log(gameObject()->name() + " Stop Firing");
    for (const GunInfo& info : gunInfoList) {
        if (EnemyGunBase* gun = info.Gun()) {
            gun->StopShooting();
        }
    }
}

// The one way to start the guns. It stops them first, so none keeps shooting at an old target, and
// a refused start therefore leaves them silent. All guns then share the target found here.
void EnemyGunsController::StartFiring() {
    StopFiring();
    const std::string& name = gameObject()->name();
    if (!_canStartFiring) {
        Log("Ship " + name + " has never went into Panic mode. Cant start firing");
        return;
    }
    if (_isShipDestroyed) {
        Log("Ship " + name + " is destroyed. Cant start firing");
        return;
    }
    if (_isLevelEnded) {
        Log("Ship " + name + " Level was ended. Cant start firing");
        return;
    }
    Log("Ship " + name + " Starting to fire");
    if (!FindTarget()) {
        return;
    }
    IHaveColliders* target = _target->Get();
    engine::Ref<EnemyGunsController> self(this);
    for (const GunInfo& info : gunInfoList) {
        if (EnemyGunBase* gun = info.Gun()) {
            // The gun reports the damage of a hit through this callback, and the target is read
            // again in DamageTarget, so the damage goes to the target current at that moment.
            gun->StartShooting(target, [self](float damage) {
                if (EnemyGunsController* controller = self.Get()) {
                    controller->DamageTarget(damage);
                }
            });
        }
    }
}

// Chooses the target and returns false if there is none. The old target is cleared first, so a
// failed search never leaves a stale one behind.
bool EnemyGunsController::FindTarget() {
    *_target = nullptr;
    Units::CoreGameUnit* own = OwnUnit();
    // An enemy ship, or one with no unit to tell its side, aims at the player's vehicle; a ship of
    // any other behaviour looks for the nearest enemy ship.
    if (own == nullptr || own->GetUnitBehaviour() == Units::UnitBehaviour::Enemy) {
        if (_playerVehicleInitializationHandler != nullptr && _playerVehicleInitializationHandler->PlayerVehicle) {
            *_target = static_cast<IHaveColliders*>(_playerVehicleInitializationHandler->PlayerVehicle);
        }
        return _target->Get() != nullptr;
    }
    if (_unitsContainer == nullptr) {
        return false;
    }
    const engine::Vector3 from = transform()->position();
    Units::CoreGameUnit* nearest = nullptr;
    float best = 0.0f;
    for (Units::CoreGameUnit* unit : _unitsContainer->EnemyShips()) {
        if (unit == nullptr || unit == own) {
            continue;
        }
        const engine::Vector3 offset = unit->Transform()->position() - from;
        // Squared distances order the ships just as true ones do, without a root: an offset of (3,
        // 0, 4) gives 25 and beats (0, 0, 6) with 36.
        const float distance = glm::dot(offset, offset);
        // The first of two at one distance stays.
        if (nearest == nullptr || distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    *_target = static_cast<IHaveColliders*>(nearest);
    return nearest != nullptr;
}

// Turns a gun's hit into a damage request and decides whether the guns need a new target. It
// returns without retargeting if the ship is destroyed, the level has ended, or the target is gone
// or has no health points.
void EnemyGunsController::DamageTarget(float damageAmount) {
    if (_isShipDestroyed || _isLevelEnded) {
        return;
    }
    IHaveColliders* target = _target->Get();
    engine::Transform* targetTransform = target != nullptr ? target->Transform() : nullptr;
    IHaveHealthPoints* receiver =
        targetTransform != nullptr ? targetTransform->gameObject()->GetComponent<IHaveHealthPoints>() : nullptr;
    if (receiver == nullptr) {
        return;
    }
    if (receiver->IsAlive()) {
        auto* unit = dynamic_cast<Units::CoreGameUnit*>(target);
        Units::CoreGameUnit* own = OwnUnit();
        // A target may have changed sides since it was chosen; it then takes no damage and the
        // guns look for another. A target that is not a CoreGameUnit never counts as being on this
        // ship's side.
        const bool ownSide = unit != nullptr && own != nullptr && unit->GetUnitBehaviour() == own->GetUnitBehaviour();
        if (!ownSide) {
            float multiplier = _damageMultiplier;
            // A zero multiplier would cancel every hit, so it is reported and replaced by 1.
            if (engine::Mathf::Approximately(multiplier, 0.0f)) {
                kit::Log::Error(kit::StringFormat::Format(
                    "{0} has Damage Multiplier {1}. It should be more than 0. Setting default value to 1",
                    _levelFileName, multiplier));
                multiplier = 1.0f;
            }
            // The fraction is dropped, not rounded: 5 damage at a multiplier of 1.5 is 7.5 and
            // becomes 7. Results below 1 become 0, and negative ones are caught before the
            // unsigned cast.
            const float scaled = std::trunc(multiplier * damageAmount);
            const auto amount = scaled > 0.0f ? static_cast<uint32_t>(scaled) : 0u;
            if (_signalBus != nullptr) {
                auto info = std::make_shared<DamageOperationInfo>(std::make_shared<DamageOperationData>(amount), receiver,
                                                                  OwnerRef::Of(static_cast<IDealDamage*>(this)));
                _signalBus->AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
            }
            // Asked again after the request, since this hit may have killed the target; while it
            // lives the guns simply carry on.
            if (receiver->IsAlive()) {
                return;
            }
        }
    }
    // Dead, killed now, or on this ship's side: every gun on a fresh target.
    StartFiring();
}

// Shuts the guns down for good on this ship. The subscriptions and delayed sequences end first, so
// that none of them starts the guns again afterwards.
void EnemyGunsController::StopController() {
    if (Units::CoreGameUnit* unit = _behaviourSource->Get()) {
        unit->OnBehaviourTypeChanged() -= *_behaviourHandler;
        *_behaviourSource = nullptr;
    }
    _disposable->Dispose();
    _alertSequence->Kill();
    _panicSequence->Kill();
    // Both this call and the loop below walk the gun list, so it can be cleared only after them.
    StopFiring();
    for (const GunInfo& info : gunInfoList) {
        if (EnemyGunBase* gun = info.Gun()) {
            gun->gameObject()->SetActive(false);
        }
    }
    gunInfoList.clear();
    SetEnabled(false);
    _isStopped = true;
}

// Hides the turrets but keeps the list, the subscriptions and the sequences, unlike
// StopController.
void EnemyGunsController::HideAllGuns() {
    for (const GunInfo& info : gunInfoList) {
        if (EnemyGunBase* gun = info.Gun()) {
            gun->gameObject()->SetActive(false);
        }
    }
}

// Rebuilds the list from the guns found under this object, including those on inactive children.
// Ids from earlier entries are not carried over.
void EnemyGunsController::FindGuns() {
    gunInfoList.clear();
    for (EnemyGunBase* gun : gameObject()->GetComponentsInChildren<EnemyGunBase>(true)) {
        gunInfoList.emplace_back(gun, std::string());
    }
}

} // namespace Game::Weapons
