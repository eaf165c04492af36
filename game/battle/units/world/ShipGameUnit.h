#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Rect.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/TreeUnit.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/di/DiFwd.h"
#include "kit/ecs/World.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"

namespace engine {
class MeshRenderer;
} // namespace engine

namespace Game::Units {

class GameBootstrap;
class ShipAlertState;

// A local axis of the hull renderer's bounds.
enum class EAxis : int32_t {
    X = 0,
    Y = 1,
    Z = 2,
};

// The unit of every moving naval unit: its tuning, its bow point, its
// footprint in the navigation map and its place on its route. It enters the
// level's world as an entity that the movement systems steer, and it runs the
// torpedo alert (see ShipAlertState). The hull's health is the Ship's.
class ShipGameUnit : public CoreGameUnit {
public:
    ShipGameUnit();
    ShipGameUnit(const ShipGameUnit& other);
    ~ShipGameUnit() override;

    void Inject(kit::DiContainer& container);

    // Authoring, for the template builders.
    void SetAuthoredParts(engine::Transform* transform, engine::Rigidbody* rigidbody, engine::Transform* stemPosition,
                          engine::MeshRenderer* shipMeshRenderer, engine::MeshRenderer* shipMeshRendererBaked,
                          engine::GameObject* shipSensorAlarmObject);
    void SetTuning(float forwardForce, float turningForce, float maxAngularVelocity, float maxTurningAngle);
    void SetBoundsAxes(EAxis widthAxis, EAxis heightAxis);

    float ForwardForce() const { return SpeedMultiplier * _forwardForce; }
    float TurningForce() const { return _turningForce; }
    engine::Vector3 StemPosition() const;
    engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    engine::MeshRenderer* ShipMeshRenderer() const { return _shipMeshRenderer.Get(); }
    engine::MeshRenderer* ShipMeshRendererBaked() const { return _shipMeshRendererBaked.Get(); }

    int MoveIndex() const { return _moveIndex; }
    // A value not below the number of move points stores 0.
    void SetMoveIndex(int value);

    engine::Rect BoundsRect() const;
    // The item with its position, bounds and blocker flag refreshed.
    TreeUnit& GetTreeUnit();

    // Writes both forces into the unit's move component. The entity is held
    // with its generation: once it is gone (the unit was switched off, the
    // level's world ended) this does nothing, so it can never reach the
    // components of a new entity that got the recycled id.
    void SetSpeed(float forwardForce, float turningForce);

    void InjectToEcs(GameBootstrap& gameBootstrap) override;

    // A torpedo entered the sensor zone of this ship.
    void ActivateAlertMode(Weapons::IProjectile* spottedProjectile);

    // Authoring helpers.
    void SetYValuesToZero();
    void MoveShipToTheFirstNode();
    // Measures Length from the colliders' world bounds (their largest side),
    // once they are there; a zero measure leaves Length as it was.
    kit::Task<> InvokeOnSelection();

    const kit::ecs::PackedEntity& UnitEntity() const { return *_unitEntity; }
    ShipAlertState* AlertState() const { return _alertState->get(); }

    float Length = 0.0f;
    bool IsDamaged = false;
    // Degrees of extra roll from the hit feedback.
    float Lurch = 0.0f;
    Core::ObservableEvent<bool>& AlertStateUpdate() { return *_alertStateUpdate; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    friend class ShipAlertState;
    void OnAlertEnded();

    kit::SignalBus* _signalBus = nullptr;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _stemPosition;
    engine::Ref<engine::MeshRenderer> _shipMeshRenderer;
    engine::Ref<engine::MeshRenderer> _shipMeshRendererBaked;
    engine::Ref<engine::GameObject> _shipSensorAlarmObject;
    float _forwardForce = 6.0f;
    float _turningForce = 32.0f;
    float _maxAngularVelocity = 0.1f;
    float _maxTurningAngle = 20.0f;
    EAxis _boundsHeigthAxis = EAxis::Z;
    EAxis _boundsWidthAxis = EAxis::X;
    engine::Ref<engine::Renderer> _shipBodyRenderer;
    engine::Transient<kit::ecs::PackedEntity> _unitEntity;
    int _moveIndex = 0;
    engine::Transient<std::unique_ptr<TreeUnit>> _treeUnit;
    engine::Transient<std::unique_ptr<ShipAlertState>> _alertState;
    engine::Ref<GameBootstrap> _bootstrap;
    engine::Transient<Core::ObservableEvent<bool>> _alertStateUpdate;
};

} // namespace Game::Units
