#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/types/UnitBehaviour.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/IDealDamage.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Transform;
} // namespace engine

namespace kit {
class DiContainer;
class SignalBus;
} // namespace kit

namespace Game {
struct LevelPauseStateChangedSignal;
}

namespace Game::Units {
class AttackSensor;
class IUnitsContainer;
class Ship;
class ShipGameUnit;
} // namespace Game::Units

namespace Game::Weapons {

class IHaveHealthPoints;
class PlayerGunSystemsManager;
class PlayerVehicleInitializationHandler;

// A destroyer that rams: dormant until the player's first shot, then, after
// a delay (real time), it lets its own navigation steer it at its target,
// pushes itself straight at the player once close (its navigation switched
// off), and on contact deals the target the whole of its health and sinks
// itself. One the player turned friendly rams the nearest enemy ship
// instead, at once, by navigation alone.
class DestroyerRamController : public engine::MonoBehaviour, public IDealDamage {
public:
    // Above this height a body flies and cannot be rammed.
    static constexpr float MaxTargetHeight = 5.0f;
    static constexpr float HitDrag = 100.0f;

    // The parts of the unit it works with.
    struct Parts {
        Units::Ship* Ship = nullptr;
        Units::ShipGameUnit* ShipUnit = nullptr;
        engine::Rigidbody* Rigidbody = nullptr;
        Units::AttackSensor* AttackSensor = nullptr;
        engine::ParticleSystem* RamParticle = nullptr;
    };

    DestroyerRamController() = default;
    DestroyerRamController(const DestroyerRamController& other);
    ~DestroyerRamController() override;

    void Inject(kit::DiContainer& container);
    void SetParts(const Parts& parts);

    Units::UnitBehaviour Behaviour() const;
    // Cancels and disposes the activation delay and the push.
    void CancelAsyncs();

    bool IsRamActive() const { return _isRamActive; }
    bool HasTarget() const { return _hasTarget; }
    bool IsManualMovementActive() const { return _isManualMovementActive; }
    engine::Transform* Target() const { return _target->Get(); }

    // Editor values.
    float _delayBeforeActivation = 5.0f;
    float _distanceToActivateManualMovement = 60.0f;
    float _distanceToDamagePlayer = 5.0f;
    float _manualMoveForce = 0.1f;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnTorpedoDetected();
    void OnBehaviorChanged();
    void SetNewShipNavigationTarget();
    bool SelectTarget();
    void SelectPlayerTarget();
    void SelectEnemyTarget();
    void CheckDistanceToPlayer();
    void RunManualShipMovement();
    void StopManualShipMovement();
    kit::Task<> ManualMove(kit::CancellationToken token);
    void Push();
    void DamageTarget();
    void SelfDestruct();
    void OnLevelPauseStateChanged(const LevelPauseStateChangedSignal& signal);
    void SubscribeToShots();
    void FireDamage(IHaveHealthPoints& receiver, int damage);

    kit::SignalBus* _signalBus = nullptr;
    engine::Ref<Units::Ship> _shipScript;
    engine::Ref<Units::ShipGameUnit> _shipUnitScript;
    engine::Ref<engine::Rigidbody> _shipRigidbody;
    engine::Ref<Units::AttackSensor> _attackSensor;
    PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    PlayerGunSystemsManager* _playerGunSystemsManager = nullptr;
    Units::IUnitsContainer* _unitsContainer = nullptr;
    bool _isRamActive = false;
    bool _hasTarget = false;
    bool _isManualMovementActive = false;
    engine::Transient<std::optional<kit::CancellationTokenSource>> _timerCTS;
    engine::Transient<std::optional<kit::CancellationTokenSource>> _manualMoveCTS;
    engine::Ref<engine::ParticleSystem> _ramParticle;
    engine::Transient<engine::Ref<IHaveHealthPoints>> _targetHpHandler;
    engine::Transient<engine::Ref<engine::Transform>> _target;
    bool _wasRamActive = false;

    engine::Transient<kit::Disposable> _playerFired;
    engine::Transient<kit::Disposable> _levelPause;
    engine::Transient<engine::Ref<Units::CoreGameUnit>> _behaviourSource;
    engine::Transient<Core::ObservableEvent<Units::BehaviourTypeChange>::Handler> _behaviourHandler;
    // The push loop under way. A restart replaces it, which ends the one
    // before without touching the push flag.
    engine::Transient<kit::Task<>> _manualMove;
};

} // namespace Game::Weapons
