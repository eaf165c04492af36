#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/AttackConfiguration.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/util/scene/ISceneObject.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace Game {
class GamePauseStateHandler;
}

namespace Game::Weapons {

class Arsenal;
class GunBase;
class IGun;
class OwnershipHandler;
class PlayerVehicleInitializationHandler;
class ProjectileBlueprint;
class StatHandler;

// An enemy unit's (or unit part's) attack with an ordinary blueprint gun:
// it takes the gun from the arsenal for its unit, loads it with an endless
// magazine of its ammunition, lays the configured damage and speed over that
// ammunition's projectiles for its unit, and once the player has revealed
// itself (plus `fireDelay`) fires salvos whenever the drawn interval has run
// out, the gun can fire and the subclass's condition holds. Level end and
// pause make it idle; the unit's destruction removes it, cancels a running
// salvo and gives the gun back. Projectiles slower than 400 carry the HUD's
// target marker until they hit something or leave play.
class EnemyAttackController : public engine::MonoBehaviour,
                              public virtual Core::ISceneObject,
                              public kit::IInjectable {
public:
    // The count of the endless magazine.
    static constexpr uint32_t EndlessMagazine = 4294967295u;
    // Projectiles slower than this are marked for the player.
    static constexpr float SlowProjectileSpeed = 400.0f;

    // Authored. An empty unit is the nearest one up the hierarchy.
    engine::Ref<Units::CoreGameUnit> coreGameUnit;
    // Blueprint identifiers.
    std::string gunType;
    std::string ammoType;
    AttackConfiguration attackConfiguration;

    EnemyAttackController() = default;
    EnemyAttackController(const EnemyAttackController&) = default;
    ~EnemyAttackController() override;

    engine::Transform* Transform() const override;
    engine::GameObject* SceneObject() const override;

    // The mission's services; the player's vehicle as the target, now or
    // when it is announced.
    void Inject(kit::DiContainer& container) override;

    Player::IPlayerVehicle* PlayerTarget() const;
    // The vehicle's body: what aims and homing look at.
    engine::Transform* TargetTransform() const;
    // Null before the controller woke, and once it gave the gun back.
    IGun* Gun() const;
    // Not held by a pause or the level's end.
    bool IsActive() const { return *_isActive; }
    // The player was revealed and the fire delay has passed.
    bool IsAttacking() const { return *_isAttacking; }
    // Salvos still running.
    size_t RunningSalvos() const { return _salvos->Count(); }
    // The ids of the stat effects laid on the unit: the controller's instance
    // id followed by "EnemyDamage" or "EnemyProjectileSpeed".
    std::string DamageEffectId() const;
    std::string ProjectileSpeedEffectId() const;

protected:
    virtual void OnInjected() {}
    virtual bool CanFire() { return true; }
    virtual void OnProjectilesLaunched(std::span<IProjectile* const> projectiles) {
        static_cast<void>(projectiles);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    struct MarkerWatch;
    struct Services {
        kit::SignalBus* signalBus = nullptr;
        std::weak_ptr<kit::SignalBus*> busLifetime;
        Arsenal* arsenal = nullptr;
        Weapons::StatHandler* statHandler = nullptr;
        PlayerVehicleInitializationHandler* playerVehicleInitializationHandler = nullptr;
        GamePauseStateHandler* gamePauseStateHandler = nullptr;
        OwnershipHandler* ownershipHandler = nullptr;
        bool injected = false;
    };

    void OnInject();
    void SetPlayerTarget(Player::IPlayerVehicle* vehicle);
    bool SetUp();
    void ApplyOverride(ProjectileBlueprint& container, uint32_t value, const char* stat, const std::string& effectId);
    void RemoveOverrides();
    void StartAttackingAfterFireDelay();
    void StartAttacking();
    void AttackCheck();
    void DrawAttackInterval();
    bool IsGamePaused() const;
    bool IsUnitsAmmo(const IAmmoFiredSignal& signal) const;
    kit::Task<> Salvo(kit::CancellationToken token);
    void OnAmmoLaunched(const IAmmoFiredSignal& signal);
    void MarkSlowProjectile(IProjectile& projectile);
    bool IsServiceLifeOver() const;

    engine::Transient<Services> _services;
    engine::Transient<OwnerRef> _unitOwner;
    engine::Transient<engine::Ref<Player::IPlayerVehicle>> _playerTarget;
    engine::Transient<engine::Ref<engine::Transform>> _targetTransform;
    engine::Transient<engine::Ref<GunBase>> _gun;
    // The projectile blueprint the overrides are laid on (blueprints live
    // for the run).
    engine::Transient<ProjectileBlueprint*> _overriddenProjectile{std::in_place, nullptr};
    engine::Transient<kit::CompositeDisposable> _disposables;
    engine::Transient<bool> _hasFireConfigurations{std::in_place, false};
    engine::Transient<float> _secondsSinceLastAttack{std::in_place, 0.0f};
    engine::Transient<float> _currentAttackInterval{std::in_place, 0.0f};
    engine::Transient<bool> _isActive{std::in_place, false};
    engine::Transient<bool> _isAttacking{std::in_place, false};
    engine::Transient<bool> _damageOverridden{std::in_place, false};
    engine::Transient<bool> _speedOverridden{std::in_place, false};
    engine::Transient<kit::CancellationTokenSource> _fireCts;
    engine::Transient<kit::TaskGroup> _salvos;
    engine::Transient<std::unordered_map<IProjectile*, std::shared_ptr<MarkerWatch>>> _projectileDisposables;
};

} // namespace Game::Weapons
