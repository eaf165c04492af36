/*
 * Supplies the linear and angular velocity of a moving object from one of two sources, chosen once
 * in Awake. If Awake finds a physics body, the getters read it and no measuring is started.
 * Otherwise OnEnable records a starting pose and subscribes to the late update, where each
 * callback compares the pose with the previous one and stores the results the getters return.
 * Awake therefore has to run before OnEnable. Switching the component off ends the measuring but
 * leaves the last results readable.
 */
#include "game/battle/units/kinds/PhysicsObject.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/MainLoop.h"
#include "kit/reactive/Observables.h"

namespace Game::Units {

PhysicsObject::PhysicsObject(const PhysicsObject& other) = default;

PhysicsObject::~PhysicsObject() = default;

engine::Transform* PhysicsObject::Transform() const {
    return _transform ? _transform.Get() : transform();
}

engine::GameObject* PhysicsObject::SceneObject() const {
    return _sceneObject ? _sceneObject.Get() : gameObject();
}

void PhysicsObject::SetTarget(engine::Transform* transform, engine::GameObject* sceneObject) {
    _transform = transform;
    _sceneObject = sceneObject;
}

void PhysicsObject::Awake() {
    // A target given before Awake is kept; only a part left unset falls back to the own object.
    if (!_transform) {
        _transform = transform();
    }
    if (!_sceneObject) {
        _sceneObject = gameObject();
    }
    _rigidbody = gameObject()->GetComponentInChildren<engine::Rigidbody>(true);
    _hasRigidBody = static_cast<bool>(_rigidbody);
}

void PhysicsObject::OnEnable() {
    if (_hasRigidBody) {
        return;
    }
    // Measured from here on: without a starting pose the first frame would
    // report the whole way from the origin as one frame's movement.
    _previousPosition = Transform()->position();
    _previousEuler = Transform()->eulerAngles();
    *_velocityCalculation = kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { VelocityCalculation(); });
}

void PhysicsObject::OnDisable() {
    _velocityCalculation->Dispose();
}

engine::Vector3 PhysicsObject::Velocity() const {
    if (_hasRigidBody && _rigidbody) {
        return _rigidbody->velocity();
    }
    return _calculatedVelocity;
}

engine::Vector3 PhysicsObject::AngularVelocity() const {
    if (_hasRigidBody && _rigidbody) {
        return _rigidbody->angularVelocity();
    }
    return _calculatedAngularVelocity;
}

float PhysicsObject::AngleChange(float previous, float current) {
    float change = current - previous;
    // Brings the difference into one full turn first: 350 to 10 gives -340, which becomes 20. From
    // 10 to 350 it stays 340, and the step below makes that -20. Exactly 180 is left positive.
    change -= std::floor(change / 360.0f) * 360.0f;
    change = std::clamp(change, 0.0f, 360.0f);
    if (change > 180.0f) {
        change -= 360.0f;
    }
    return change;
}

void PhysicsObject::VelocityCalculation() {
    engine::Transform* moved = Transform();
    const kit::MainLoop* loop = kit::MainLoop::Current();
    const float deltaTime = loop ? loop->GetTime().deltaTime : 0.0f;
    const engine::Vector3 position = moved->position();
    const engine::Vector3 euler = moved->eulerAngles();
    if (deltaTime > 0.0f) {
        _calculatedVelocity = (position - _previousPosition) / deltaTime;
        // Unlike the velocity above, the turn is not divided by the time: it is degrees per frame.
        _calculatedAngularVelocity = engine::Vector3(AngleChange(_previousEuler.x, euler.x),
                                                     AngleChange(_previousEuler.y, euler.y),
                                                     AngleChange(_previousEuler.z, euler.z));
    }
    // Stored even when no time passed, so movement made during a pause is not charged to the next
    // frame.
    _previousPosition = position;
    _previousEuler = euler;
}

} // namespace Game::Units
