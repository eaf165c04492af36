/*
 * Steers a plane's rigidbody along a queue of destinations, one fixed step at a time. Adding to an
 * empty queue generates a path to the first destination, and UpdateMovement turns the nose towards
 * that path's front point and sets rotation and velocity. Reached points are popped; a used-up
 * path drops its destination and starts the next one, or announces that all are reached. Updates
 * run only while the handler is both active and enabled.
 */
#include "game/battle/units/aircraft/PlaneMovementHandler.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "kit/core/MainLoop.h"
#include "kit/reactive/Observables.h"

namespace Game::Units {
namespace {

using engine::Mathf;
using engine::Vector3;

// A vector with almost no length gives zero, since dividing by its length could put NaN into the
// body's velocity.
Vector3 HandlerNormalized(Vector3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector3(0.0f);
}

// Degrees; 0 for a direction of no length.
float HandlerAngleBetween(Vector3 a, Vector3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float HandlerAngleBetween(engine::Vector2 a, engine::Vector2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

} // namespace

PlaneMovementHandler::PlaneMovementHandler(const PlaneMovementHandler& other) = default;
PlaneMovementHandler::~PlaneMovementHandler() = default;

engine::Rigidbody* PlaneMovementHandler::Rigidbody() const {
    return _rigidbody.Get();
}

void PlaneMovementHandler::SetRigidbody(engine::Rigidbody* body) {
    _rigidbody = body;
}

void PlaneMovementHandler::Awake() {
    if (!_rigidbody) {
        _rigidbody = gameObject()->GetComponentInChildren<engine::Rigidbody>(true);
    }
    _owner = gameObject()->GetComponentInParent<Weapons::IHaveHealthPoints>(true);
    // Remembers that there was an owner. UpdateMovement can then tell an owner that has gone,
    // which stops the plane, from a plane that never had one.
    _hasOwner = static_cast<bool>(_owner);
}

void PlaneMovementHandler::OnEnable() {
    if (_isActive) {
        Subscribe();
    }
}

void PlaneMovementHandler::OnDisable() {
    Unsubscribe();
}

void PlaneMovementHandler::OnDestroy() {
    Unsubscribe();
}

void PlaneMovementHandler::Subscribe() {
    // A second subscription would move the plane twice in each step. When the component is
    // disabled nothing is subscribed, and OnEnable does it later from the stored flag.
    if (_movementUpdateHandle->Active() || !isActiveAndEnabled()) {
        return;
    }
    *_movementUpdateHandle =
        kit::Observables::EveryFixedUpdate().Subscribe([this](const int64_t&) { UpdateMovement(); });
}

void PlaneMovementHandler::Unsubscribe() {
    _movementUpdateHandle->Dispose();
}

void PlaneMovementHandler::SetIsActive(bool value) {
    if (!_rigidbody) {
        return;
    }
    // The body's kinematic state is compared as well as the flag, so a body that disagrees with
    // the flag is still put right.
    if (value == _isActive && _rigidbody->isKinematic() == !value) {
        return;
    }
    _rigidbody->SetIsKinematic(!value);
    _isActive = value;
    if (value) {
        Subscribe();
    } else {
        Unsubscribe();
    }
}

void PlaneMovementHandler::SetThrottle(float value) {
    _throttle = std::clamp(value, 0.0f, 1.0f);
}

// Entries before head are already flown. The span views the live vector, so copy what must outlast
// a change to the queue.
std::span<const PlaneMovementHandler::TransformData> PlaneMovementHandler::DestinationQueue() const {
    return std::span<const TransformData>(_destinations->items).subspan(_destinations->head);
}

void PlaneMovementHandler::AddDestination(const TransformData& point, int sampleOverride) {
    const bool wasEmpty = !HasDestination();
    _destinations->items.push_back(point);
    // Only a point added to an empty queue gets its path now, and only then does sampleOverride
    // count. Later points get theirs when they reach the head, from where the plane is by then.
    if (wasEmpty) {
        NextDestination(sampleOverride);
    }
}

void PlaneMovementHandler::AddDestination(std::span<const TransformData> points) {
    for (const TransformData& point : points) {
        AddDestination(point);
    }
}

void PlaneMovementHandler::SetDestination(const TransformData& point, int sampleOverride) {
    // Replaces the queue without telling the abort listeners; Clear is the call that tells them.
    ClearQueue();
    AddDestination(point, sampleOverride);
}

void PlaneMovementHandler::SetDestination(std::span<const TransformData> points) {
    ClearQueue();
    AddDestination(points);
}

void PlaneMovementHandler::Clear() {
    // The listeners are told of a snapshot: one of them may change the queue.
    const std::vector<TransformData> dropped(DestinationQueue().begin(), DestinationQueue().end());
    for (const TransformData& point : dropped) {
        _onDestinationAborted->Invoke(point);
    }
    // Runs after the listeners, so a destination that one of them adds is dropped as well.
    ClearQueue();
}

// Leaves the current path and target point as they are; UpdateMovement uses neither while the
// queue is empty.
void PlaneMovementHandler::ClearQueue() {
    _destinations->items.clear();
    _destinations->head = 0;
}

void PlaneMovementHandler::DropHeadDestination() {
    // Moves an index instead of erasing at the front. With three entries the head goes to 1, then
    // 2, and the third drop empties the storage and resets it to 0.
    if (++_destinations->head >= _destinations->items.size()) {
        ClearQueue();
    }
}

void PlaneMovementHandler::NextDestination(int sampleOverride) {
    if (!HasDestination()) {
        return;
    }
    const TransformData& head = _destinations->items[_destinations->head];
    _currentPath->GeneratePath(*this, head, sampleOverride);
    _targetDestination = _currentPath->HasPoints() ? _currentPath->Front() : head.position;
}

void PlaneMovementHandler::NextPoint() {
    if (_currentPath->HasPoints()) {
        _targetDestination = _currentPath->Front();
    }
}

void PlaneMovementHandler::UpdateMovement() {
    // 1. A dead plane is the plane unit's to end.
    if (_hasOwner && (!_owner || !_owner->IsAlive())) {
        // Makes the body kinematic and ends the subscription, so this is the last update unless
        // the handler is activated again.
        SetIsActive(false);
        return;
    }
    engine::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    const float dt = kit::MainLoop::Require().GetTime().fixedDeltaTime;
    const float maxSpeed = MovementParameters.maxMovementSpeed;
    const float maxAngularSpeed = MovementParameters.maxAngularSpeed;
    engine::Transform& transform = *this->transform();

    // 2. Where the plane goes and where it points.
    const Vector3 v = body->velocity();
    const float s = glm::length(v);
    const Vector3 vDirection = HandlerNormalized(v);
    const Vector3 f = body->rotation() * engine::Vectors::forward;
    const Vector3 position = body->position();

    // 3. The aim: ahead of the target by the drift of a short lead, or level
    // and straight on with nowhere to go.
    Vector3 aim;
    if (HasDestination()) {
        const Vector3 target = _targetDestination;
        // The test for zero speed comes first and guards the division. At 40 units a second the
        // limit is 8 units; beyond it, with a step of 0.02, the aim lies 2 units back against the
        // velocity.
        if (s == 0.0f || glm::length(target - position) / s > 0.2f) {
            aim = target - v * 2.5f * dt;
        } else {
            aim = target;
        }
    } else {
        aim = position + StraightAheadDistance * HandlerNormalized(Vector3(f.x, 0.0f, f.z));
    }

    // 4.-6. The nose turns towards the aim, at most the turn rate allows;
    // the turn demand is the share of that limit this step uses.
    const Vector3 d = HandlerNormalized(aim - position);
    const float theta = HandlerAngleBetween(f, d);
    const float maxTurn = dt * maxAngularSpeed;
    // With a limit of 2 degrees, an angle of 10 gives alpha 0.2 and demand 1, while an angle of 1
    // gives alpha 1 and demand 0.5. An angle of 0 is handled apart to avoid dividing by it.
    const float alpha = theta == 0.0f ? 1.0f : std::clamp(maxTurn / theta, 0.0f, 1.0f);
    const Vector3 nose = HandlerNormalized(engine::Vectors::Slerp(f, d, alpha));
    const float demand = maxTurn == 0.0f ? 0.0f : std::clamp(theta * alpha / maxTurn, 0.0f, 1.0f);

    // 7. The throttle: turning opens it, a straight course eases it to the
    // cruise share; never under the floor, never over the request.
    const float throttleTarget = std::max(demand, std::min(_throttle, CruiseThrottle));
    const float smoothed = Mathf::SmoothDamp(_currentThrottle, throttleTarget, _throttleChangeRate,
                                             ThrottleSmoothTime, ThrottleMaxRate, dt);
    _currentThrottle = smoothed < MinimumThrottle ? MinimumThrottle : std::min(smoothed, _throttle);

    // 8. The bank: into the turn, as deep as the turn demand.
    const float phi = HandlerAngleBetween(engine::Vector2(nose.x, nose.z), engine::Vector2(vDirection.x, vDirection.z));
    const float cross = nose.x * vDirection.z - nose.z * vDirection.x;
    // Flying along +z with the nose swung towards +x, cross is positive and the roll negative.
    // With no angle between them the sign does not matter for a demand of 0.
    const float bankSign = cross >= 0.0f && phi > 0.0f ? -1.0f : 1.0f;
    const float targetRoll = bankSign * MaxBankAngle * demand;
    const float currentRoll = transform.eulerAngles().z;
    // Takes the short way round: from 350 to 30 the difference is +40, so the roll is smoothed
    // towards 390 instead of back through 180.
    float difference = Mathf::Repeat(targetRoll - currentRoll, 360.0f);
    if (difference > 180.0f) {
        difference -= 360.0f;
    }
    const float roll = Mathf::SmoothDamp(currentRoll, currentRoll + difference, _zAngleVelocity, rotationSmoothTime,
                                         maxAngularSpeed, dt);

    // 9. Pitch and yaw of the new nose, with that roll.
    const Vector3 look = engine::Rotations::EulerAngles(engine::Rotations::LookRotation(nose));
    const engine::Quaternion rotation = engine::Rotations::Euler(look.x, look.y, roll);
    body->MoveRotation(rotation);

    // 10. The flight model turns the plane, not the physics.
    body->SetAngularVelocity(body->angularVelocity() * (dt * AngularDamping));

    // 11. Drag growing with speed and turning, gravity offset, thrust along
    // the new heading, the speed cap.
    const float k = maxSpeed > 0.0f ? s * (0.5f * demand + 0.875f) / maxSpeed : 0.0f;
    const Vector3 slowed = v - dt * (engine::Physics::gravity() + 2.0f * k * v);
    const Vector3 heading = rotation * engine::Vectors::forward;
    Vector3 w = slowed + heading * maxSpeed * dt * 4.0f * _currentThrottle;
    if (glm::length(w) > maxSpeed) {
        w = HandlerNormalized(w) * maxSpeed;
    }
    body->SetVelocity(w);

    // 12. The next point once this one is close ahead (or behind).
    if (!HasDestination()) {
        return;
    }
    const float beta = HandlerAngleBetween(vDirection, d);
    // Only the distance along the nose counts. It is negative for a point already passed, which
    // therefore counts as reached.
    const float forwardDistance = transform.InverseTransformPoint(_targetDestination).z;
    // The reach widens with the angle between course and aim, half of the extra at 30 degrees and
    // all of it from 60, so the plane does not keep circling a point it cannot turn onto.
    const float reach = ReachRadius + ReachRadiusAtAngle * std::clamp(beta / 60.0f, 0.0f, 1.0f);
    if (forwardDistance >= reach || !_currentPath->HasPoints()) {
        return;
    }
    _currentPath->Pop();
    if (_currentPath->HasPoints()) {
        NextPoint();
        return;
    }
    DropHeadDestination();
    if (HasDestination()) {
        NextDestination(0);
    } else {
        // Raised last, with the queue already empty, so a listener can set a new destination that
        // nothing later in this step touches.
        _onAllDestinationsReached->Invoke();
    }
}

} // namespace Game::Units
