#pragma once

#include "engine/math/MathTypes.h"
#include "game/core/util/scene/ISceneObject.h"

namespace Game::Units {

// A moving body as its passengers see it: the velocity of its physics body
// when it has one, else one worked out from its movement each frame. A
// projectile adds the velocity of the nearest one among its parents (the
// vehicle carrying the gun) to its launch.
class IPhysicsObject : public virtual Core::ISceneObject {
public:
    virtual engine::Vector3 Velocity() const = 0;
    // The body's angular velocity (radians per second); measured without a
    // body, it is the turn since the previous frame in degrees about each
    // axis, not divided by the frame's time.
    virtual engine::Vector3 AngularVelocity() const = 0;

protected:
    IPhysicsObject() = default;
    IPhysicsObject(const IPhysicsObject&) = default;
    IPhysicsObject& operator=(const IPhysicsObject&) = default;
};

} // namespace Game::Units
