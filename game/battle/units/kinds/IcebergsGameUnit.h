#pragma once

#include "engine/physics/ICollisionHandler.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/kinds/DestructibleObstacleGameUnit.h"
#include "game/battle/weapons/types/IDealDamage.h"
#include "kit/core/Disposable.h"
#include "kit/tween/Tweener.h"

namespace engine {
class CameraImpulseSource;
class Collider;
class DestructionBomb;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace kit {
class DiContainer;
class SignalBus;
} // namespace kit

namespace Game::Units {

class IPlayerVehicleProvider;
class IUnitDamageRequests;

// An iceberg that drifts at the player's vehicle at a steady speed while
// the level runs (from its start or a continue, until it ends or pauses;
// each resume sets off again from where it stands) and destroys whatever
// with health it touches, with one damage that takes all of it, shattering
// itself. Something without health in its way stops nothing. It also
// shatters when its health runs out or when the player charms it.
class IcebergsGameUnit : public DestructibleObstacleGameUnit,
                         public Weapons::IDealDamage,
                         public engine::ICollisionHandler {
public:
    // The parts of the model.
    struct Parts {
        engine::Collider* Collider = nullptr;
        engine::GameObject* Target = nullptr;
        engine::GameObject* Iceberg = nullptr;
        engine::ParticleSystem* LoopingParticles = nullptr;
        engine::GameObject* FragmentedIceberg = nullptr;
        engine::DestructionBomb* SimulationBomb = nullptr;
        engine::GameObject* ContactParticle = nullptr;
        engine::Transform* ShatteredPiecesParent = nullptr;
        engine::CameraImpulseSource* ImpulseSource = nullptr;
    };

    static constexpr float BombDelay = 1.0f;

    IcebergsGameUnit() = default;
    IcebergsGameUnit(const IcebergsGameUnit& other);
    ~IcebergsGameUnit() override;

    // A signal bus given earlier is kept.
    void Inject(kit::DiContainer& container);
    void SetParts(const Parts& parts);

    int BaseHealthPoints() const override { return _bigTotalHP; }
    void SetBigTotalHP(int value) { _bigTotalHP = value; }

    // Sets off towards where the player's vehicle is now, at its own height,
    // taking distance / movementSpeed seconds of game time.
    void MoveTowardsPlayer();
    void StopMovement();
    bool IsMoving() const;

    void OnCollisionEnter(const engine::Collision& collision) override;

    // Units per second.
    float movementSpeed = 5.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Collider* BlockerCollider() const override;
    void OnUnitBehaviourChanged() override;
    void OnDemolished() override;

private:
    void SubscribeToLevel();

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::GameObject> _iceberg;
    engine::Ref<engine::ParticleSystem> _loopingParticles;
    engine::Ref<engine::GameObject> _fragmentedIceberg;
    engine::Ref<engine::DestructionBomb> _simulationBomb;
    engine::Ref<engine::GameObject> _contactParticle;
    engine::Ref<engine::Transform> _shatteredPiecesParent;
    engine::Ref<engine::CameraImpulseSource> _impulseSource;
    int _bigTotalHP = 1000;
    kit::SignalBus* _signalBus = nullptr;
    IPlayerVehicleProvider* _playerVehicleProvider = nullptr;
    IUnitDamageRequests* _damageRequests = nullptr;
    engine::Transient<kit::CompositeDisposable> _levelDisposables;
    engine::Transient<kit::Tweener> _movementTween;
};

} // namespace Game::Units
