#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/IDealDamage.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace kit {
class DiContainer;
class SignalBus;
} // namespace kit

namespace Game::Units {
class AttackSensor;
class IUnitsContainer;
class Ship;
class ShipArtileryController;
} // namespace Game::Units

namespace Game::Weapons {

class IHaveColliders;
class PlayerVehicleInitializationHandler;

// A destroyer that answers the battle's first shot with its artillery: a
// few seconds (real time) after the first ammunition anyone fires in the
// level, it turns its turrets on its target, fires one ranging salvo that
// never hurts and then salvos of which each has a chance to take a little
// health from the target. An enemy destroyer fires at the player's vehicle;
// one turned friendly fires at the nearest enemy ship and moves on to the
// next when that one dies or changes side. It stops for good once its ship
// is destroyed or stopped.
class DestroyerShootbackController : public engine::MonoBehaviour, public IDealDamage {
public:
    // Salvos queued after the ranging one at each start of the fire.
    static constexpr int SalvoCount = 200;

    // The parts of the unit it works with.
    struct Parts {
        Units::Ship* Ship = nullptr;
        Units::ShipArtileryController* Artillery = nullptr;
        Units::AttackSensor* AttackSensor = nullptr;
    };

    DestroyerShootbackController() = default;
    DestroyerShootbackController(const DestroyerShootbackController& other);
    ~DestroyerShootbackController() override;

    void Inject(kit::DiContainer& container);
    void SetParts(const Parts& parts);

    bool ShouldAttackPlayer() const;
    // The ship is gone (no health left, or stopped): the turrets stop and the
    // behaviour is over. Answers whether it is.
    bool CheckShip();
    void Subscribe();
    void Unsubscribe();
    void ActivateArtillery();
    bool FindTarget();
    void DamageTarget(float amount);
    void StopFiring();
    void ResumeFiring();

    bool IsStopped() const { return _isStopped; }
    bool IsFiring() const { return _isFiring; }
    // The current target's object; null without one.
    engine::Transform* TargetTransform() const;

    // Editor values.
    int32_t _damageToPlayer = 1;
    float _hitChance = 0.8f;
    float _delayBeforeActivation = 5.0f;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnAmmunitionFired();
    void OnShipBehaviourChanged();
    void HitCheck();
    void FindFriendlyUnit();
    Units::CoreGameUnit* OwnUnit() const;

    kit::SignalBus* _signalBus = nullptr;
    PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    Units::IUnitsContainer* _unitsContainer = nullptr;
    engine::Ref<Units::Ship> _shipScript;
    engine::Ref<Units::ShipArtileryController> _shipArtileryController;
    engine::Ref<Units::AttackSensor> _attackSensor;

    bool _isStopped = false;
    engine::Transient<std::optional<kit::CancellationTokenSource>> _timerCTS;
    engine::Transient<kit::Disposable> _levelPauseHandle;
    bool _isFiring = false;
    engine::Transient<kit::Disposable> _disposable;
    engine::Transient<engine::Ref<IHaveColliders>> _target;
    engine::Transient<kit::CompositeDisposable> _signals;
    engine::Transient<engine::Ref<Units::CoreGameUnit>> _behaviourSource;
    engine::Transient<Core::ObservableEvent<Units::BehaviourTypeChange>::Handler> _behaviourHandler;
};

} // namespace Game::Weapons
