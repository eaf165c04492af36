#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/types/IPhysicsObject.h"
#include "kit/core/Disposable.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

namespace Game::Units {

// Gives any moving object a velocity: its physics body's when it has one
// (on itself or a child), else one measured from its transform once a frame,
// after every frame update. Guns read it from their carrier, so a shot from
// a moving vehicle carries the vehicle's motion.
//
// A frame of no time (a zero time step) measures nothing: the last
// velocity stands, since a division by that frame's time has no answer.
class PhysicsObject : public engine::MonoBehaviour, public IPhysicsObject {
public:
    PhysicsObject() = default;
    PhysicsObject(const PhysicsObject& other);
    ~PhysicsObject() override;

    engine::Transform* Transform() const override;
    engine::GameObject* SceneObject() const override;
    // Authoring: what moves (the own transform and object by default).
    void SetTarget(engine::Transform* transform, engine::GameObject* sceneObject);

    engine::Vector3 Velocity() const override;
    engine::Vector3 AngularVelocity() const override;
    bool HasRigidBody() const { return _hasRigidBody; }

    // The turn from one Euler angle to the next in degrees, in (-180, 180].
    static float AngleChange(float previous, float current);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void VelocityCalculation();

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::GameObject> _sceneObject;
    engine::Ref<engine::Rigidbody> _rigidbody;
    bool _hasRigidBody = false;
    engine::Transient<kit::Disposable> _velocityCalculation;
    engine::Vector3 _previousPosition{0.0f};
    engine::Vector3 _previousEuler{0.0f};
    engine::Vector3 _calculatedVelocity{0.0f};
    engine::Vector3 _calculatedAngularVelocity{0.0f};
};

} // namespace Game::Units
