/*
 * Arms an enemy unit with one pooled gun and fires it at random intervals once the player has been
 * revealed. Inject collects the mission's services; Awake then runs SetUp, which takes and loads
 * the gun, applies stat overrides and subscribes to the battle's signals. After the fire delay a
 * per-frame check adds up time and launches Salvo, a coroutine that works the trigger and has the
 * unit's slow projectiles marked. Pause, level end and resume act through one active flag, which
 * both the check and a running salvo read. OnDestroy stops the salvos before it hands the gun
 * back.
 */
#include "game/battle/weapons/enemy/EnemyAttackController.h"

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/guns/GunBase.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/battle/weapons/types/StatNames.h"
#include "game/battle/weapons/types/Target.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Weapons {

// The watch on one marked projectile: its first collision or its despawn
// takes the marker off. It owns itself through the two subscriptions' handlers
// and outlives its controller, so that a bomb still falling when its plane
// goes down loses its marker when it lands: a marker left on a pooled
// projectile would come back with its next flight, whoever fires it.
struct EnemyAttackController::MarkerWatch : std::enable_shared_from_this<MarkerWatch> {
    // Serves as the key in the owner's map and as the address that incoming signals are compared
    // with.
    IProjectile* projectile = nullptr;
    engine::Ref<engine::GameObject> marked;
    // While the controller lives: it forgets the watch when it ends.
    EnemyAttackController* owner = nullptr;
    // The handlers in here hold shared pointers to this watch, a cycle that keeps it alive without
    // an owner until End clears it.
    kit::CompositeDisposable subscriptions;
    // Lets only the first of collision and despawn do the work; a projectile that hits and then
    // returns to its pool can report both.
    bool ended = false;

    void End() {
        if (ended) {
            return;
        }
        ended = true;
        // Kept alive to the end of this call: the subscriptions hold it.
        const std::shared_ptr<MarkerWatch> self = shared_from_this();
        // Erasing drops the map's reference to this watch. A watch whose controller has ended has
        // a null owner and skips this, since the map is no longer there.
        if (owner != nullptr) {
            owner->_projectileDisposables->erase(projectile);
        }
        if (engine::GameObject* object = marked.Get()) {
            if (auto* target = object->GetComponent<Core::UI::Target>()) {
                engine::Object::Destroy(target);
            }
        }
        // Comes last because it releases the handlers, and with them the references that keep the
        // watch alive; from here on only the local one holds it.
        subscriptions.Clear();
    }
};

namespace {

// Subscribes only where the container declared the signal: a controller in
// a partial mission (a tool, a test) listens to what there is.
template <class TSignal, class THandler>
void SubscribeIfDeclared(kit::SignalBus& bus, kit::CompositeDisposable& into, THandler handler) {
    if (bus.IsSignalDeclared<TSignal>()) {
        into.Add(bus.Subscribe<TSignal>(std::move(handler)));
    }
}

// The marker colour of an enemy's slow projectile: RGB 255, 235, 4.
const engine::Color MarkerColor(1.0f, 0.9215686f, 0.0156863f, 1.0f);

} // namespace

EnemyAttackController::~EnemyAttackController() = default;

engine::Transform* EnemyAttackController::Transform() const { return transform(); }
engine::GameObject* EnemyAttackController::SceneObject() const { return gameObject(); }

Player::IPlayerVehicle* EnemyAttackController::PlayerTarget() const { return _playerTarget->Get(); }
engine::Transform* EnemyAttackController::TargetTransform() const { return _targetTransform->Get(); }
IGun* EnemyAttackController::Gun() const { return _gun->Get(); }

// The id is rebuilt from the instance id on each call, so applying and removing an effect name the
// same one, while controllers that share an owner and a projectile blueprint don't remove each
// other's.
std::string EnemyAttackController::DamageEffectId() const { return std::to_string(GetInstanceID()) + "EnemyDamage"; }
std::string EnemyAttackController::ProjectileSpeedEffectId() const {
    return std::to_string(GetInstanceID()) + "EnemyProjectileSpeed";
}

// Services may be absent at this point. SetUp insists only on the signal bus and the arsenal, and
// the code that uses the others checks them for null.
void EnemyAttackController::Inject(kit::DiContainer& container) {
    Services& services = *_services;
    services.signalBus = container.TryResolve<kit::SignalBus>();
    // A raw pointer can't tell whether the bus still exists, so a weak handle is kept beside it
    // for IsServiceLifeOver to ask during teardown.
    services.busLifetime = services.signalBus != nullptr ? services.signalBus->Lifetime()
                                                         : std::weak_ptr<kit::SignalBus*>();
    services.arsenal = container.TryResolve<Arsenal>();
    services.statHandler = container.TryResolve<Weapons::StatHandler>();
    services.playerVehicleInitializationHandler = container.TryResolve<PlayerVehicleInitializationHandler>();
    services.gamePauseStateHandler = container.TryResolve<GamePauseStateHandler>();
    services.ownershipHandler = container.TryResolve<OwnershipHandler>();
    services.injected = true;
    OnInject();
}

void EnemyAttackController::OnInject() {
    const std::optional<std::vector<AttackConfiguration::FireSalvo>>& salvos = attackConfiguration.fireConfigurations;
    *_hasFireConfigurations = salvos.has_value();
    Services& services = *_services;
    // A vehicle announced before this injection won't be announced again for it, so the current
    // one is taken directly.
    if (services.playerVehicleInitializationHandler != nullptr &&
        services.playerVehicleInitializationHandler->PlayerVehicle != nullptr) {
        SetPlayerTarget(services.playerVehicleInitializationHandler->PlayerVehicle);
    }
    // Every vehicle announced from now on is the target, the first one too
    // when there was none yet.
    if (services.signalBus != nullptr) {
        SubscribeIfDeclared<PlayerVehicleInitializedSignal>(
            *services.signalBus, *_disposables,
            [this](const PlayerVehicleInitializedSignal& signal) { SetPlayerTarget(signal.Vehicle); });
    }
}

// The vehicle and its body transform change together, so the aim never stays on an earlier
// vehicle's body; a null vehicle clears both.
void EnemyAttackController::SetPlayerTarget(Player::IPlayerVehicle* vehicle) {
    *_playerTarget = vehicle;
    *_targetTransform = vehicle != nullptr ? vehicle->BodyTransform() : nullptr;
}

void EnemyAttackController::Awake() {
    // A controller already injected by its creator keeps those services. Without a mission context
    // nothing is injected, and SetUp then refuses and the component is removed.
    if (!_services->injected && Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    if (!SetUp()) {
        engine::Object::Destroy(this);
    }
}

// Returns false when there is no mission or no gun, before anything is subscribed here, and Awake
// then destroys the component. The order matters: the owner is needed to get the gun, and the gun
// must be loaded before the attack can be started at the end.
bool EnemyAttackController::SetUp() {
    Services& services = *_services;
    const std::string& name = gameObject()->name();
    if (!services.injected || services.signalBus == nullptr || services.arsenal == nullptr) {
        kit::Log::Error("The attack controller of " + name + " finds no mission to attack in; it is removed");
        return false;
    }
    if (!coreGameUnit) {
        coreGameUnit = gameObject()->GetComponentInParent<Units::CoreGameUnit>(true);
    }
    *_unitOwner = coreGameUnit ? OwnerRef::Of(coreGameUnit.Get()) : OwnerRef::Of(this);

    // The gun is taken in the name of the unit, or of this controller when it has no unit. The
    // same owner is used for the stat overrides and for recognising the unit's own ammunition.
    GunBlueprint* gunBlueprint = services.arsenal->GunHandler().GetBlueprint(gunType);
    if (gunBlueprint == nullptr) {
        kit::Log::Error("The attack controller of " + name + " names the gun \"" + gunType +
                        "\", which no blueprint has; it is removed");
        return false;
    }
    GunBase* gun = gunBlueprint->GetInstance(*_unitOwner);
    if (gun == nullptr) {
        kit::Log::Error("The attack controller of " + name + " got no instance of the gun \"" + gunType +
                        "\"; it is removed");
        return false;
    }
    *_gun = gun;
    gun->transform()->SetParent(Transform());
    // A gun's own view is the player's, never an enemy's.
    if (auto* camera = gun->gameObject()->GetComponentInChildren<VirtualCamera>(true)) {
        camera->SetEnabled(false);
    }
    // Set after the parenting, because local values are relative to the new parent; the gun sits
    // exactly at the controller's position.
    gun->transform()->SetLocalPosition(engine::Vector3(0.0f));
    gun->transform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    AmmoBlueprint* ammoBlueprint = services.arsenal->AmmoHandler().GetBlueprint(ammoType);
    // Unlike a missing gun, missing ammunition doesn't end the setup: the gun gets an empty
    // magazine and the overrides further down are skipped.
    if (ammoBlueprint == nullptr) {
        kit::Log::Error("The attack controller of " + name + " names the ammunition \"" + ammoType +
                        "\", which no blueprint has; its gun stays empty");
    }
    MagazineInfo ejected;
    gun->LoadAmmo(ammoBlueprint != nullptr ? MagazineInfo(ammoBlueprint, EndlessMagazine) : MagazineInfo(), ejected);

    kit::SignalBus& bus = *services.signalBus;
    // Read once and used twice. A player already revealed starts the attack at the end of the
    // setup; otherwise the signal does, so the attack isn't left waiting for an event that has
    // passed.
    const bool revealed = services.playerVehicleInitializationHandler != nullptr &&
                          services.playerVehicleInitializationHandler->IsPlayerRevealed;
    if (!revealed) {
        SubscribeIfDeclared<IPlayerRevealedSignal>(bus, *_disposables, [this](const IPlayerRevealedSignal&) {
            if (!*_isAttacking) {
                StartAttackingAfterFireDelay();
            }
        });
    }
    SubscribeIfDeclared<IUnitDestroyedSignal>(bus, *_disposables, [this](const IUnitDestroyedSignal& signal) {
        Units::IGameUnit* receiver = signal.Receiver();
        // The check that this controller has a unit keeps two null units from matching. Only the
        // destruction of its own unit removes the controller.
        if (receiver != nullptr && coreGameUnit && receiver->CoreGameUnit() == coreGameUnit.Get()) {
            engine::Object::Destroy(this);
        }
    });
    SubscribeIfDeclared<Core::LevelEndedSignal>(bus, *_disposables,
                                                [this](const Core::LevelEndedSignal&) { *_isActive = false; });
    SubscribeIfDeclared<LevelResumeSignal>(bus, *_disposables, [this](const LevelResumeSignal&) { *_isActive = true; });
    SubscribeIfDeclared<LevelPauseStateChangedSignal>(
        bus, *_disposables, [this](const LevelPauseStateChangedSignal& signal) { *_isActive = !signal.IsPaused; });

    // A zero means that the blueprint's own value stays. The overrides go to the first projectile
    // blueprint of the ammunition only; any further ones keep their stats.
    if (ammoBlueprint != nullptr && !ammoBlueprint->Projectiles().empty() &&
        (attackConfiguration.damageOverride != 0 || attackConfiguration.projectileSpeedOverride != 0)) {
        ProjectileBlueprint& container = *ammoBlueprint->Projectiles().front();
        *_overriddenProjectile = &container;
        if (attackConfiguration.damageOverride != 0) {
            ApplyOverride(container, attackConfiguration.damageOverride,
                          StatNames::Of(ProjectileStatType::Damage).c_str(), DamageEffectId());
            *_damageOverridden = true;
        }
        if (attackConfiguration.projectileSpeedOverride != 0) {
            ApplyOverride(container, attackConfiguration.projectileSpeedOverride,
                          StatNames::Of(ProjectileStatType::MuzzleVelocity).c_str(), ProjectileSpeedEffectId());
            *_speedOverridden = true;
        }
    }

    // The hook runs when the gun is loaded and the overrides are in place, but before the attack
    // can begin.
    OnInjected();
    *_isActive = !IsGamePaused();
    if (revealed) {
        StartAttackingAfterFireDelay();
    }
    return true;
}

void EnemyAttackController::ApplyOverride(ProjectileBlueprint& container, uint32_t value, const char* stat,
                                          const std::string& effectId) {
    Weapons::StatHandler* stats = _services->statHandler;
    if (stats == nullptr) {
        return;
    }
    // The effect carries the difference to the wanted value, not the value itself. With a wanted
    // 50 and a current 30 it passes 20; with a wanted 20 it passes -10.
    const float current = stats->GetValueFor(*_unitOwner, container, stat);
    stats->ApplyContainerBasedEffect(*_unitOwner, container, stat, effectId, static_cast<float>(value) - current);
}

// Takes back just the overrides that were flagged as set, then clears the flags, so a second call
// removes nothing.
void EnemyAttackController::RemoveOverrides() {
    ProjectileBlueprint* container = *_overriddenProjectile;
    Weapons::StatHandler* stats = _services->statHandler;
    if (container == nullptr || stats == nullptr) {
        return;
    }
    if (*_damageOverridden) {
        stats->RemoveEffect(*_unitOwner, *container, ProjectileStatType::Damage, DamageEffectId());
    }
    if (*_speedOverridden) {
        stats->RemoveEffect(*_unitOwner, *container, ProjectileStatType::MuzzleVelocity, ProjectileSpeedEffectId());
    }
    *_damageOverridden = false;
    *_speedOverridden = false;
}

// The timer is kept with the subscriptions, so a controller destroyed during the delay never
// starts attacking. The reveal handler can start a second timer while the first one runs;
// StartAttacking ignores the later one.
void EnemyAttackController::StartAttackingAfterFireDelay() {
    _disposables->Add(kit::Observables::Timer(attackConfiguration.fireDelay).Subscribe([this](int64_t) {
        StartAttacking();
    }));
}

void EnemyAttackController::StartAttacking() {
    if (*_isAttacking) {
        return;
    }
    *_isAttacking = true;
    // The interval has to be drawn before the first check, which already compares the elapsed time
    // with it.
    DrawAttackInterval();
    AttackCheck();
    _disposables->Add(kit::Observables::EveryUpdate().Subscribe([this](int64_t) { AttackCheck(); }));
}

void EnemyAttackController::DrawAttackInterval() {
    *_currentAttackInterval =
        kit::EngineRandom::Shared().Range(attackConfiguration.attackInterval.x, attackConfiguration.attackInterval.y);
}

bool EnemyAttackController::IsGamePaused() const {
    const GamePauseStateHandler* pause = _services->gamePauseStateHandler;
    return pause != nullptr && pause->IsGamePaused();
}

void EnemyAttackController::AttackCheck() {
    // Held frames add no time, so a pause freezes the countdown: with 1.5 of 2 seconds elapsed,
    // half a second is still left after the resume.
    if (!*_isActive || IsGamePaused()) {
        return;
    }
    *_secondsSinceLastAttack += kit::MainLoop::Require().GetTime().deltaTime;
    IGun* gun = Gun();
    // When the time is up but the gun can't fire, the count is kept, so the salvo starts on the
    // first frame that allows it. The null check must stay ahead of the call on the gun.
    if (*_secondsSinceLastAttack >= *_currentAttackInterval && gun != nullptr && gun->CanFire() && CanFire()) {
        // A new source for this salvo; one still running keeps its own.
        *_fireCts = kit::CancellationTokenSource();
        // Salvo resets the elapsed time when it begins, not when it ends. With an interval of 2
        // seconds and a burst of 3, the next salvo may therefore start while this one still runs,
        // if the gun allows it.
        _salvos->Run(Salvo(_fireCts->Token()), "EnemyAttackController.Salvo");
        DrawAttackInterval();
    }
}

bool EnemyAttackController::IsUnitsAmmo(const IAmmoFiredSignal& signal) const {
    const OwnershipHandler* ownership = _services->ownershipHandler;
    OwnerRef root;
    // The signal reports shots from the whole battle, so the ammunition is followed to its root
    // owner and compared with this unit. Without an ownership handler no shot counts as the unit's
    // own.
    return ownership != nullptr && signal.Ammo() != nullptr && ownership->TryGetRootOwner(OwnerRef::Of(signal.Ammo()), root) &&
           root == *_unitOwner;
}

// Killed with the controller (its task group dies with it), so a salvo
// never reaches a gun the pool has handed to someone else.
kit::Task<> EnemyAttackController::Salvo(kit::CancellationToken token) {
    // Lives as long as the coroutine, so launches are heard only while a salvo runs. It is made
    // before the trigger is touched, so that the first shot is heard too.
    kit::Disposable fired;
    if (_services->signalBus->IsSignalDeclared<IAmmoFiredSignal>()) {
        fired = _services->signalBus->Subscribe<IAmmoFiredSignal>([this](const IAmmoFiredSignal& signal) {
            if (IsUnitsAmmo(signal)) {
                OnAmmoLaunched(signal);
            }
        });
    }
    *_secondsSinceLastAttack = 0.0f;
    IGun* gun = Gun();
    if (gun == nullptr) {
        co_return;
    }
    // No configuration at all means one squeeze per salvo. A configuration that is present but
    // empty fires nothing, as the loop below has no step to run.
    if (!*_hasFireConfigurations) {
        gun->SqueezeTriggerOnce();
        co_return;
    }
    // A copy in the coroutine's frame, so that the steps stay valid across the waits even if the
    // configuration is changed meanwhile.
    const std::vector<AttackConfiguration::FireSalvo> salvos = *attackConfiguration.fireConfigurations;
    for (const AttackConfiguration::FireSalvo& element : salvos) {
        if (element.delay > 0.0f) {
            // A cancelled wait simply goes on to the checks below.
            co_await kit::Delay(element.delay, token).SuppressCancellationThrow();
        }
        while (IsGamePaused()) {
            co_await kit::NextFrame();
        }
        // Asked after the waits, because the level may have ended or the source been cancelled
        // during them. It ends the whole salvo, not just this step.
        if (token.IsCancellationRequested() || !*_isActive) {
            break;
        }
        if (element.triggerType == AttackConfiguration::TriggerType::Single) {
            gun->SqueezeTriggerOnce();
            // The wait puts the next step on a later frame, so that two single shots in a row
            // don't squeeze the trigger within the same one.
            co_await kit::NextFrame();
            continue;
        }
        gun->SetTriggerState(true);
        float held = 0.0f;
        // The duration is counted in frame time: 1 second at 0.25 seconds a frame gives four
        // passes. Frames in which the controller can't fire count as well, so a blocked burst
        // isn't made up for later.
        while (held < element.duration) {
            if (token.IsCancellationRequested() || !*_isActive) {
                // Leaves the burst only. The trigger is released below, and the next step's own
                // check decides whether the salvo goes on.
                break;
            }
            const bool canFire = CanFire();
            // The trigger is set only when its state differs from the wanted one, so it follows
            // CanFire without being pulled anew on each frame.
            if (gun->IsTriggerPulled() != canFire) {
                gun->SetTriggerState(canFire);
            }
            held += kit::MainLoop::Require().GetTime().deltaTime;
            co_await kit::NextFrame();
        }
        gun->SetTriggerState(false);
    }
}

void EnemyAttackController::OnAmmoLaunched(const IAmmoFiredSignal& signal) {
    const std::string& velocity = StatNames::Of(ProjectileStatType::MuzzleVelocity);
    for (IProjectile* projectile : signal.Projectiles()) {
        // Strictly below the limit: a projectile exactly at that speed gets no marker. The
        // velocity is asked of the projectile itself.
        if (projectile != nullptr && projectile->GetStatValue(velocity) < SlowProjectileSpeed) {
            MarkSlowProjectile(*projectile);
        }
    }
    OnProjectilesLaunched(signal.Projectiles());
}

void EnemyAttackController::MarkSlowProjectile(IProjectile& projectile) {
    engine::GameObject* object = projectile.SceneObject();
    // Salvos that overlap both hear the same launch; the projectile's entry in the map keeps it
    // from getting a second marker and a second watch.
    if (object == nullptr || _projectileDisposables->contains(&projectile)) {
        return;
    }
    auto* marker = object->AddComponent<Core::UI::Target>();
    marker->NeedBoxIndicator = true;
    marker->NeedDistanceText = true;
    // Only the box and the distance: an arrow is for the mission's targets.
    marker->NeedArrowIndicator = false;
    marker->TargetColor = MarkerColor;

    auto watch = std::make_shared<MarkerWatch>();
    watch->projectile = &projectile;
    watch->marked = object;
    watch->owner = this;
    kit::SignalBus& bus = *_services->signalBus;
    IProjectile* watched = &projectile;
    // The handlers capture the watch and not the controller, so they still work after the
    // controller is gone.
    SubscribeIfDeclared<IProjectileCollisionSignal>(bus, watch->subscriptions,
                                                    [watch, watched](const IProjectileCollisionSignal& signal) {
                                                        if (signal.Projectile() == watched) {
                                                            watch->End();
                                                        }
                                                    });
    SubscribeIfDeclared<IBlueprintObjectDeSpawnedSignal>(
        bus, watch->subscriptions, [watch, watched](const IBlueprintObjectDeSpawnedSignal& signal) {
            // The signal covers blueprint objects of other kinds too. For those the cast gives
            // null, which can't equal the watched address.
            if (dynamic_cast<IProjectile*>(signal.BlueprintObject()) == watched) {
                watch->End();
            }
        });
    _projectileDisposables->emplace(&projectile, std::move(watch));
}

// An empty weak pointer counts as expired, so a controller injected without a bus is treated as if
// its services were gone. One that was never injected answers false.
bool EnemyAttackController::IsServiceLifeOver() const { return _services->injected && _services->busLifetime.expired(); }

void EnemyAttackController::OnDestroy() {
    // The salvos are ended first, so that none of them works the trigger once the gun has been
    // handed back.
    _fireCts->Cancel();
    _salvos->KillAll();
    // The watches run on to their projectile's end; only this controller's
    // list goes.
    for (auto& [projectile, watch] : *_projectileDisposables) {
        // Must come before the controller's memory goes: a watch that ends later would otherwise
        // erase itself from a map that no longer exists.
        watch->owner = nullptr;
    }
    _projectileDisposables->clear();
    const bool servicesGone = IsServiceLifeOver();
    // Torn down with its unit, the gun (a child) goes too and leaves its
    // pool by its own destruction; only a controller removed from a unit that
    // stays hands it back.
    if (GunBase* gun = _gun->Get();
        gun != nullptr && !servicesGone && gun->gameObject()->activeInHierarchy()) {
        gun->DeSpawn();
    }
    *_gun = nullptr;
    // The handlers capture this controller, so they must be dropped here or a later signal would
    // call into a destroyed object.
    _disposables->Clear();
    // The stat handler is held by a plain pointer, so it is touched only while the mission's bus
    // is still alive.
    if (!servicesGone) {
        RemoveOverrides();
    }
}

} // namespace Game::Weapons
