/*
 * Ties a ship's scene object to its entity in the level's world. InjectToEcs creates the entity,
 * copies the tuning and the first route point into its components and builds the alert state from
 * the forces it wrote. From then on SetSpeed changes those components, and the alert uses it to
 * raise and restore the forces. OnDisable undoes the registration by taking the footprint item out
 * of the quad tree and deleting the entity. The footprint itself is measured from the live hull
 * mesh each time GetTreeUnit is called.
 */
#include "game/battle/units/world/ShipGameUnit.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/units/world/EngineRefsComponent.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/MoveComponent.h"
#include "game/battle/units/world/ShipAlertState.h"
#include "game/battle/units/navigation/QuadTree.h"
#include "game/battle/units/world/UnitMoveTargetComponent.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/math/PolygonUtils.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {
namespace {

using Core::PolygonUtils;

// The size along a local axis; an axis outside 0..2 counts as 1.
float AxisValue(engine::Vector3 v, EAxis axis) {
    switch (axis) {
    case EAxis::X:
        return v.x;
    case EAxis::Y:
        return v.y;
    case EAxis::Z:
        return v.z;
    }
    return 1.0f;
}

// With no current level this answers false, so an alert then behaves as on the surface.
bool IsUnderwaterLevel(const GameBootstrap& bootstrap) {
    const LevelRuntimeConfig* level = bootstrap.CurrentLevelConfig();
    return level != nullptr && level->EnvironmentType() == LevelEnvironmentType::Underwater;
}

} // namespace

ShipGameUnit::ShipGameUnit() {
    SpeedMultiplier = 1.0f;
}

// A copy is a new unit: its own item, entity and alert.
ShipGameUnit::ShipGameUnit(const ShipGameUnit& other) = default;
ShipGameUnit::~ShipGameUnit() = default;

void ShipGameUnit::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
}

void ShipGameUnit::SetAuthoredParts(engine::Transform* transform, engine::Rigidbody* rigidbody,
                                    engine::Transform* stemPosition, engine::MeshRenderer* shipMeshRenderer,
                                    engine::MeshRenderer* shipMeshRendererBaked,
                                    engine::GameObject* shipSensorAlarmObject) {
    _transform = transform;
    _rigidbody = rigidbody;
    _stemPosition = stemPosition;
    _shipMeshRenderer = shipMeshRenderer;
    _shipMeshRendererBaked = shipMeshRendererBaked;
    _shipSensorAlarmObject = shipSensorAlarmObject;
    // Set here as well as in Awake, so BoundsRect can measure the hull before Awake has run.
    _shipBodyRenderer = shipMeshRenderer;
}

void ShipGameUnit::SetTuning(float forwardForce, float turningForce, float maxAngularVelocity, float maxTurningAngle) {
    _forwardForce = forwardForce;
    _turningForce = turningForce;
    _maxAngularVelocity = maxAngularVelocity;
    _maxTurningAngle = maxTurningAngle;
}

void ShipGameUnit::SetBoundsAxes(EAxis widthAxis, EAxis heightAxis) {
    _boundsWidthAxis = widthAxis;
    _boundsHeigthAxis = heightAxis;
}

engine::Vector3 ShipGameUnit::StemPosition() const {
    // Without an authored bow point the ship's own origin stands in for it.
    if (_stemPosition) {
        return _stemPosition->position();
    }
    return transform()->position();
}

void ShipGameUnit::SetMoveIndex(int value) {
    // Running past the end goes back to the start: with two points, 1 is kept and 2 becomes 0. On
    // an empty route 0 is stored too, so a caller must check MovePoints before using the index.
    _moveIndex = value >= static_cast<int>(MovePoints.size()) ? 0 : value;
}

void ShipGameUnit::Awake() {
    CoreGameUnit::Awake();
    // Outside a mission this step is skipped and _signalBus stays null unless someone else calls
    // Inject, which is why ActivateAlertMode checks it before firing.
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    // The baked hull is an authoring aid; play always shows the live mesh,
    // which is also the one measured for the footprint.
    if (_shipMeshRendererBaked) {
        _shipMeshRendererBaked->gameObject()->SetActive(false);
    }
    _shipBodyRenderer = _shipMeshRenderer;
    if (_shipMeshRenderer) {
        _shipMeshRenderer->gameObject()->SetActive(true);
    }
}

engine::Rect ShipGameUnit::BoundsRect() const {
    float width = 1.0f;
    float height = 1.0f;
    // Without a renderer the footprint stays 1 by 1. Otherwise each side is the local bounds times
    // the world scale on the same axis, so turning the ship doesn't change the size.
    if (_shipBodyRenderer) {
        const engine::Vector3 size = _shipBodyRenderer->localBounds().size();
        const engine::Vector3 scale = _shipBodyRenderer->transform()->lossyScale();
        width = AxisValue(size, _boundsWidthAxis) * AxisValue(scale, _boundsWidthAxis);
        height = AxisValue(size, _boundsHeigthAxis) * AxisValue(scale, _boundsHeigthAxis);
    }
    const engine::Vector3 local = transform()->localPosition();
    // The rect's y is the scene's z. A hull of 10 by 40 at x 100, z -50 gives a rect that starts
    // at (95, -70) and is centred on the ship.
    return engine::Rect(local.x - width / 2.0f, local.z - height / 2.0f, width, height);
}

TreeUnit& ShipGameUnit::GetTreeUnit() {
    // Made on first use and then kept: the quad tree must be given the same object on removal that
    // it was given on insertion.
    if (!*_treeUnit) {
        *_treeUnit = std::make_unique<TreeUnit>();
    }
    TreeUnit& item = **_treeUnit;
    item.SetPosition(PolygonUtils::ToQuadTreeSpace(transform()->position()));
    item.SetBounds(BoundsRect());
    item.SetBlocker(true);
    return item;
}

void ShipGameUnit::SetSpeed(float forwardForce, float turningForce) {
    kit::ecs::World* world = _bootstrap ? _bootstrap->World() : nullptr;
    int entity = -1;
    if (world == nullptr || !_unitEntity->Unpack(*world, entity)) {
        return;
    }
    auto& move = world->GetPool<MoveComponent>();
    if (!move.Has(entity)) {
        return;
    }
    MoveComponent& component = move.Get(entity);
    // Only the component changes. ForwardForce() and TurningForce() go on reporting the tuning,
    // even during an alert.
    component.ForwardForce = forwardForce;
    component.TurningForce = turningForce;
}

void ShipGameUnit::InjectToEcs(GameBootstrap& gameBootstrap) {
    // Kept first, because SetSpeed and OnDisable reach the world and the quad tree through it.
    _bootstrap = &gameBootstrap;
    kit::ecs::World& world = *gameBootstrap.World();
    auto& targets = world.GetPool<UnitMoveTargetComponent>();
    auto& moves = world.GetPool<MoveComponent>();
    auto& refs = world.GetPool<EngineRefsComponent>();
    const int entity = world.NewEntity();
    *_unitEntity = world.PackEntity(entity);
    // These three components are the ones MovementFilter asks for, so with all of them added the
    // movement systems will visit the ship.
    UnitMoveTargetComponent& target = targets.Add(entity);
    MoveComponent& move = moves.Add(entity);
    EngineRefsComponent& engineRefs = refs.Add(entity);

    // The multiplier acts on the forward force alone: 1.5 times 6 gives 9, while turning stays at
    // 32.
    move.ForwardForce = SpeedMultiplier * _forwardForce;
    move.TurningForce = _turningForce;
    move.MaxAngularVelocity = _maxAngularVelocity;
    move.MaxTurningAngle = _maxTurningAngle;
    engineRefs.Rigidbody = _rigidbody;
    engineRefs.Transform = _transform ? _transform : engine::Ref<engine::Transform>(transform());
    engineRefs.Unit = this;

    // Reset before the lookup below, so a route starts at its first point whatever index was
    // stored earlier.
    SetMoveIndex(0);
    if (!MovePoints.empty()) {
        target.TargetPosition = PolygonUtils::ToQuadTreeSpace(MovePoints[static_cast<size_t>(_moveIndex)]);
    } else {
        // A ship without a route must stay put. The zeros have to be written before the alert
        // state is built below, since it multiplies and later restores exactly these values; an
        // alert on such a ship multiplies zero.
        move.ForwardForce = 0.0f;
        move.TurningForce = 0.0f;
    }
    *_alertState = std::make_unique<ShipAlertState>(*this, move.ForwardForce, move.TurningForce);
}

void ShipGameUnit::OnDisable() {
    CoreGameUnit::OnDisable();
    // A ship that was never registered has nothing to take back.
    if (!_bootstrap) {
        return;
    }
    // The item is null if nobody asked for the footprint before the ship was switched off.
    if (auto* quadTree = _bootstrap->QuadTree(); quadTree != nullptr && *_treeUnit) {
        quadTree->Remove(**_treeUnit);
    }
    kit::ecs::World* world = _bootstrap->World();
    int entity = -1;
    // The world may have ended first, so the entity is deleted only if the handle still matches
    // it. An alert that is still running then ends without effect on the speed, as SetSpeed finds
    // no entity.
    if (world != nullptr && _unitEntity->Unpack(*world, entity)) {
        world->DelEntity(entity);
    }
    *_unitEntity = {};
}

void ShipGameUnit::ActivateAlertMode(Weapons::IProjectile* spottedProjectile) {
    // A ship without a health component counts as alive and can be alerted.
    if (auto* health = gameObject()->GetComponent<Weapons::IHaveHealthPoints>(); health && !health->IsAlive()) {
        return;
    }
    // Fired before the alarm and level checks below, so listeners hear of the torpedo under water
    // too, where neither alarm nor speed changes.
    if (_signalBus) {
        _signalBus->Fire(CoreSignals::ShipAlertedSignal(this, spottedProjectile));
    }
    kit::Log::Info("ship is on alert state.");
    if (!_shipSensorAlarmObject || (_bootstrap && IsUnderwaterLevel(*_bootstrap))) {
        return;
    }
    _shipSensorAlarmObject->SetActive(true);
    // Sent on every alert, also when one is already running; the matching false comes once, from
    // the last alert's end.
    _alertStateUpdate->SafeInvoke(true);
    if (*_alertState) {
        (*_alertState)->ActivateAlert([this] { OnAlertEnded(); });
    }
}

void ShipGameUnit::OnAlertEnded() {
    if (_shipSensorAlarmObject) {
        _shipSensorAlarmObject->SetActive(false);
    }
    _alertStateUpdate->SafeInvoke(false);
}

void ShipGameUnit::SetYValuesToZero() {
    // MoveShipToTheFirstNode uses the points as they are, so flattening them first puts the ship
    // at height 0 and keeps its view along the route level.
    for (engine::Vector3& point : MovePoints) {
        point.y = 0.0f;
    }
}

kit::Task<> ShipGameUnit::InvokeOnSelection() {
    co_await kit::NextFrame(kit::Phase::Update);
    // Together with the wait above this gives the colliders up to three frames to appear; if none
    // do, Length is left alone.
    for (int frame = 0; frame < 2 && Colliders().empty(); ++frame) {
        co_await kit::NextFrame(kit::Phase::Update);
    }
    if (Colliders().empty()) {
        co_return;
    }
    float length = 0.0f;
    for (const engine::Collider* collider : Colliders()) {
        const engine::Vector3 size = collider->bounds().size();
        // The longest single side of any one collider, not the extent of all together: a box of 12
        // by 12 by 90 gives 90.
        length = std::max({length, size.x, size.y, size.z});
    }
    if (!engine::Mathf::Approximately(length, 0.0f)) {
        Length = length;
    }
}

void ShipGameUnit::MoveShipToTheFirstNode() {
    if (MovePoints.empty()) {
        return;
    }
    // Moved before it is turned, because LookAt aims from the current position. With a single
    // point the rotation is kept.
    transform()->SetPosition(MovePoints[0]);
    if (MovePoints.size() > 1) {
        transform()->LookAt(MovePoints[1]);
    }
}

} // namespace Game::Units
