#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace engine {
class DestructionBomb;
class GameObject;
class ParticleSystem;
class Renderer;
class Rigidbody;
} // namespace engine

namespace kit {
class DiContainer;
}

namespace Game {
class MissionManager;
}

namespace Game::Units {

// The unit of every enemy aircraft: its health, the velocity it flies at
// (measured from frame to frame, so a shot-down plane keeps its flight line),
// its smoke once hit, and its end: shattered into its pieces, or a fall under
// physics. Which mover flies it is the plane movement's A/B choice
// (PlaneMovementSystemAbHandler); the model carries both movers.
class PlaneGameUnit : public CoreGameUnit, public IGameUnit {
public:
    static constexpr const char* EmissionMultiplierProperty = "_EmissionMultiplier";
    // How far from the plane the shattering bomb goes off, in a random
    // horizontal direction.
    static constexpr float ShatterBombDistance = 5.0f;
    // The tumble of a falling plane about its right axis, as an acceleration.
    static constexpr float FallTorque = 5.0f;

    // What a model authors.
    struct Parts {
        engine::GameObject* PlaneModel = nullptr;
        engine::GameObject* ShatterPieces = nullptr;
        engine::DestructionBomb* ShatterBomb = nullptr;
        engine::Rigidbody* RigidBody = nullptr;
        engine::ParticleSystem* DamagedPlaneParticle = nullptr;
        engine::Renderer* Renderer = nullptr;
    };

    PlaneGameUnit() = default;
    PlaneGameUnit(const PlaneGameUnit& other);
    ~PlaneGameUnit() override;

    void Inject(kit::DiContainer& container);
    void SetParts(const Parts& parts);

    // IGameUnit: the plane is its own CoreGameUnit.
    Units::CoreGameUnit* CoreGameUnit() const override { return const_cast<PlaneGameUnit*>(this); }
    ::Game::UnitType UnitType() const override { return Units::CoreGameUnit::UnitType(); }
    UnitBehaviour GetUnitBehaviour() const override { return Units::CoreGameUnit::GetUnitBehaviour(); }
    UnitNavigationSpace GetUnitNavigationSpace() const override { return NavigationSpace(); }
    const std::vector<engine::Collider*>& Colliders() const override { return Units::CoreGameUnit::Colliders(); }

    // The health holder.
    int BaseHealthPoints() const override { return _baseHealthPoints; }
    void SetBaseHealthPoints(int value) { _baseHealthPoints = value; }
    int CurrentHealthPoints() const override { return _currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { _currentHealthPoints = value; }
    void OnHealthChanged(const Weapons::IHealthOperationData& data) override;
    void OnHealthDepleted(const Weapons::IHealthOperationData& data) override;
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChanged; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepleted; }

    // Writes "_EmissionMultiplier" into the renderer's own material values.
    void SetEmissionMultiplier(float value);

    // The velocity measured over the last frame (none while shattering is on).
    engine::Vector3 Velocity() const { return _velocity; }

    // Editor values.
    bool ShatterOnDeath() const { return _shatterOnDeath; }
    void SetShatterOnDeath(bool value) { _shatterOnDeath = value; }
    bool RequestDooberVfx() const { return _requestDooberVfx; }
    void SetRequestDooberVfx(bool value) { _requestDooberVfx = value; }
    // Set at spawn from the level record; the movement's A/B choice reads it.
    bool UseNewMovementSystem = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    kit::Task<> TakeFullHealthOnceOngoing(kit::CancellationToken token);
    void ShowSmoke();
    void Shatter();
    void Fall();

    int _baseHealthPoints = 1;
    bool _shatterOnDeath = true;
    bool _requestDooberVfx = false;
    engine::Ref<engine::GameObject> _planeModel;
    engine::Ref<engine::GameObject> _shatterPieces;
    engine::Ref<engine::DestructionBomb> _shatterBomb;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::ParticleSystem> _damagedPlaneParticle;
    engine::Ref<engine::Renderer> _renderer;

    int _currentHealthPoints = 0;
    engine::Vector3 _lastPosition{0.0f};
    engine::Vector3 _velocity{0.0f};
    engine::Transient<bool> _started;
    engine::Transient<kit::CancellationTokenSource> _enabledCts;
    engine::Transient<kit::Task<>> _fullHealthWait;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
    kit::SignalBus* _signalBus = nullptr;
    MissionManager* _missionManager = nullptr;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthChanged;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthDepleted;
};

} // namespace Game::Units
