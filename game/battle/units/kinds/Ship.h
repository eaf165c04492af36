#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game {
class LevelDefinitionConfig;
class MissionManager;
} // namespace Game

namespace Game::Units {

class GameBootstrap;
class ShipGameUnit;

// What a health operation that reached a ship says of itself: its signed
// amount (negative for damage) and, for a projectile's hit, where it struck.
struct ShipHealthOperation {
    int Amount = 0;
    std::optional<engine::Vector3> ImpactPosition;
};

// The health and damage presentation of a naval unit, beside its
// ShipGameUnit: hits above a tenth of the full health show (flame columns,
// smoke, hull damage zones); the killing hit stops the ship, lights its
// fires, maybe breaks its hull, and after a wait (or once it is deep enough)
// announces it as sunk, exactly once.
class Ship : public engine::MonoBehaviour, public IGameUnit {
public:
    static constexpr const char* DamageDistributionProperty = "_Damage_Distribution";
    static constexpr const char* EmissionMultiplierProperty = "_EmissionMultiplier";
    static constexpr float MidSectionOffset = 60.0f;
    static constexpr float HitThreshold = 0.1f;
    static constexpr float DamageZoneDelay = 0.25f;
    static constexpr float SkipEndSinkWait = 2.0f;
    static constexpr float StartEmission = 0.15f;

    // The effects and parts a model authors.
    struct Parts {
        engine::CapsuleCollider* Collider = nullptr;
        engine::GameObject* NightLights = nullptr;
        engine::GameObject* Fire = nullptr;
        engine::GameObject* Flame = nullptr;
        engine::GameObject* UnderwaterDamaged = nullptr;
        engine::GameObject* SinkingFoams = nullptr;
        engine::GameObject* PreciseExplosion = nullptr;
        engine::GameObject* ChainExplosions = nullptr;
        engine::GameObject* SinkingSmokes = nullptr;
        engine::GameObject* Splash = nullptr;
        std::vector<engine::GameObject*> Smoke;
        engine::GameObject* UnderwaterExplosion = nullptr;
        engine::Renderer* HullRenderer = nullptr;
        engine::GameObject* BrokenBody = nullptr;
    };

    Ship() = default;
    Ship(const Ship& other);
    ~Ship() override;

    void Inject(kit::DiContainer& container);
    void SetParts(const Parts& parts);

    // IGameUnit.
    Units::CoreGameUnit* CoreGameUnit() const override;
    engine::Transform* Transform() const override;
    engine::GameObject* SceneObject() const override;
    int BaseHealthPoints() const override { return _baseHealthPoints; }
    void SetBaseHealthPoints(int value) { _baseHealthPoints = value; }
    int CurrentHealthPoints() const override { return _currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { _currentHealthPoints = value; }

    // What the damage system calls after an operation that left the ship
    // alive, and instead of it for the one that brought it to 0.
    void OnHealthChanged(const ShipHealthOperation& data);
    void OnHealthDepleted(const ShipHealthOperation& data);
    // A projectile's damage says where it struck; other operations do not.
    void OnHealthChanged(const Weapons::IHealthOperationData& data) override { OnHealthChanged(ToShipOperation(data)); }
    void OnHealthDepleted(const Weapons::IHealthOperationData& data) override {
        OnHealthDepleted(ToShipOperation(data));
    }
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChanged; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepleted; }

    bool IsLinerStopped() const { return _stopLiner; }
    bool IsSunken() const { return _shipSunken; }
    engine::CapsuleCollider* HurtBox() const { return _collider.Get(); }
    Core::ObservableEvent<Ship*>& HitByTorpedo() { return *_hitByTorpedo; }
    Core::ObservableEvent<>& ShipWasHit() { return *_shipWasHit; }
    Core::ObservableEvent<>& ShipDestroyedEvent() { return *_shipDestroyedEvent; }

    void SetEmissionMultiplier(float value);
    void SetNightLightState();
    // Plays or stops the flame columns spawned so far.
    void SetFireSmokeEmission(bool on);

    // Editor values.
    float SimulationChance = 1.0f;
    float UndrwaterSinkingDepth = 300.0f;
    bool ShowBigFireAfterDeathh() const { return _showBigFireAfterDeathh; }
    void SetShowBigFireAfterDeathh(bool value) { _showBigFireAfterDeathh = value; }

    // Seconds left before a destroyed ship counts as sunk.
    float TimeToWaitTillDead() const { return _maxTimeToWaitTillDead; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& FirePoints() const { return *_firePoints; }
    // Whether the ship knows its level is played under water.
    bool IsUnderwaterLevel() const { return _underwaterLevel; }
    void SetUnderwaterLevel(bool value) { _underwaterLevel = value; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    kit::Task<> WaitForConfiguration(kit::CancellationToken token);
    kit::Task<> StartUp(kit::CancellationToken token);
    kit::Task<> DamageZone(engine::Vector3 impactPosition, kit::CancellationToken token);
    void ShowHitEffects(const ShipHealthOperation& data);
    void TryBreakHull();
    void OnPrecisionShot(const Weapons::PrecisionStrikeSignal& signal);
    // The killing blow was a machine-gun round's.
    void OnMachineGunKill();
    static ShipHealthOperation ToShipOperation(const Weapons::IHealthOperationData& data);
    float SinkingDepth() const;
    void FireSunkSignal();

    engine::Ref<ShipGameUnit> _coreGameUnit;
    engine::Ref<engine::CapsuleCollider> _collider;
    engine::Ref<engine::GameObject> _nightLights;
    engine::Ref<engine::GameObject> _fire;
    engine::Ref<engine::GameObject> _flame;
    engine::Ref<engine::GameObject> _underwaterDamaged;
    engine::Ref<engine::GameObject> _sinkingFoams;
    engine::Ref<engine::GameObject> _preciseExplosion;
    engine::Ref<engine::GameObject> _chainExplosions;
    engine::Ref<engine::GameObject> _sinkingSmokes;
    engine::Ref<engine::GameObject> _splash;
    std::vector<engine::Ref<engine::GameObject>> _smoke;
    engine::Ref<engine::GameObject> _underwaterExplosion;
    engine::Ref<engine::Renderer> _hullRenderer;
    engine::Ref<engine::GameObject> _brokenBody;
    int _baseHealthPoints = 0;
    bool _showBigFireAfterDeathh = true;

    int _currentHealthPoints = 0;
    bool _stopLiner = false;
    bool _shipSunken = false;
    bool _underwaterLevel = false;
    float _maxTimeToWaitTillDead = 3.0f;
    engine::Transient<std::vector<engine::Ref<engine::ParticleSystem>>> _firePoints;
    engine::Transient<kit::CancellationTokenSource> _cts;
    engine::Transient<kit::Task<>> _configurationWait;
    engine::Transient<kit::Task<>> _startUp;
    engine::Transient<std::vector<kit::Task<>>> _damageZones;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
    kit::SignalBus* _signalBus = nullptr;
    GameBootstrap* _gameBootstrap = nullptr;
    LevelDefinitionConfig* _levelDefinitionConfig = nullptr;
    MissionManager* _missionManager = nullptr;

    engine::Transient<Core::ObservableEvent<Ship*>> _hitByTorpedo;
    engine::Transient<Core::ObservableEvent<>> _shipWasHit;
    engine::Transient<Core::ObservableEvent<>> _shipDestroyedEvent;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthChanged;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthDepleted;
};

} // namespace Game::Units
