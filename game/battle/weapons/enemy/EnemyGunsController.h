#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/IEnemyGunsController.h"
#include "game/battle/weapons/enemy/EnemyGunBase.h"
#include "game/battle/weapons/types/IDealDamage.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace Pellan::PellanKeltaIntegration::Load {
class EnemyShootBackConfiguration;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Units {
class IUnitsContainer;
class Ship;
} // namespace Game::Units

namespace Game::Weapons {

class PlayerVehicleInitializationHandler;

// A gun of the controller's list, with the id that picks its remote settings.
struct GunInfo {
    engine::Ref<EnemyGunBase> gun;
    std::string gunId;

    GunInfo() = default;
    GunInfo(EnemyGunBase* gunComponent, std::string id) : gun(gunComponent), gunId(std::move(id)) {}
    EnemyGunBase* Gun() const { return gun.Get(); }
    void SetGun(EnemyGunBase* value) { gun = value; }
    const std::string& GunId() const { return gunId; }
};

// Makes an enemy ship fire back. At each level start it decides whether
// return fire is on (not in raid missions, nor when the section is off, nor
// in levels other than regular ones, nor under water, nor for players below
// the starting level, unless the debug preference forces it); when off it
// hides the guns and stops for good. When on it takes over from the ship's
// older artillery, waits for the ship's alert (its own, damage to it, or for
// a ship that has none the first shot of anyone), then after the initial
// delay starts all guns together on its target: the player's vehicle, or for
// a ship turned friendly the nearest other enemy ship. A heavy hit rests
// every gun for the panic delay; the level's pause, end or loss stops them,
// a continue starts them again. Each hit of a gun becomes a damage request,
// scaled by the running level's multiplier.
class EnemyGunsController : public engine::MonoBehaviour, public Units::IEnemyGunsController, public IDealDamage {
public:
    using Configuration = Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration;

    // The device preference (an integer) the debug options set to 1 to force
    // return fire on whatever the gates say.
    static constexpr const char* ForceEnableKey = "ShootbackForceEnable";

    std::vector<GunInfo> gunInfoList;

    EnemyGunsController() = default;
    EnemyGunsController(const EnemyGunsController& other);
    ~EnemyGunsController() override;

    void Inject(kit::DiContainer& container);
    // The section a test hands in (passed on to the guns at the level's
    // start); null: the configuration's once started.
    void UseConfiguration(const Configuration* configuration) { *_configuration = configuration; }

    Units::Ship* ShipScript() const { return _shipScript.Get(); }
    // Switches off the object of every listed gun; entries whose gun is gone
    // are passed over.
    void HideAllGuns() override;
    // An authoring aid: the list becomes every gun among the children
    // (inactive ones included), without ids.
    void FindGuns();

    // A gun's hit on the current target.
    void DamageTarget(float damageAmount);

    bool CanStartFiring() const { return _canStartFiring; }
    bool IsShipDestroyed() const { return _isShipDestroyed; }
    bool IsLevelEnded() const { return _isLevelEnded; }
    bool IsWaitingForFirstShot() const { return _waitingForFirstShot; }
    // Whether the controller gave up for good (no guns, return fire off, the
    // ship destroyed).
    bool IsStopped() const { return _isStopped; }
    IHaveColliders* Target() const;

protected:
    void Awake() override;
    void OnDestroy() override;

    void StartFiring();
    void StopFiring();
    // The ship's alert: once, the initial delay, then the first firing.
    void OnAmmunitionFiredAtShip();
    void Log(const std::string& message) const;

private:
    void OnLevelStarted(const LevelStartedSignal& signal);
    bool PassesGates(const LevelStartedSignal& signal);
    void Initialize();
    void OnLevelEnded(const char* message);
    void OnLevelResumed();
    void OnShipHit();
    void OnShipBehaviourChanged();
    void OnShipDestroyed();
    bool FindTarget();
    // Gives up for good: the guns hidden, nothing listened to but what
    // lives with the object.
    void StopController();
    Units::CoreGameUnit* OwnUnit() const;
    const Configuration* FindConfiguration() const;

    kit::SignalBus* _signalBus = nullptr;
    PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    Units::IUnitsContainer* _unitsContainer = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    engine::Ref<Units::Ship> _shipScript;

    engine::Transient<const Configuration*> _configuration;
    // A template never runs, so a copy starts from these values.
    bool _isShipDestroyed = false;
    bool _canStartFiring = false;
    bool _waitingForFirstShot = false;
    bool _isLevelEnded = true;
    bool _isStopped = false;
    // The running level's damage multiplier and the file it came from.
    float _damageMultiplier = 1.0f;
    std::string _levelFileName;
    engine::Transient<kit::CompositeDisposable> _disposable;
    // What lives as long as the scene object.
    engine::Transient<kit::CompositeDisposable> _lifetime;
    engine::Transient<engine::Ref<IHaveColliders>> _target;
    engine::Transient<kit::Sequence> _alertSequence;
    engine::Transient<kit::Sequence> _panicSequence;
    engine::Transient<engine::Ref<Units::CoreGameUnit>> _behaviourSource;
    engine::Transient<Core::ObservableEvent<Units::BehaviourTypeChange>::Handler> _behaviourHandler;
};

} // namespace Game::Weapons
