#pragma once

#include "engine/math/MathTypes.h"

namespace Game::Units {

// A moving body as its passengers see it: the velocity of its physics body
// when it has one, else one worked out from its movement each frame. A
// projectile adds the velocity of the nearest one among its parents (the
// vehicle carrying the gun) to its launch.
class IPhysicsObject {
public:
    virtual ~IPhysicsObject() = default;
    virtual engine::Vector3 Velocity() const = 0;
    virtual engine::Vector3 AngularVelocity() const = 0;

protected:
    IPhysicsObject() = default;
    IPhysicsObject(const IPhysicsObject&) = default;
    IPhysicsObject& operator=(const IPhysicsObject&) = default;
};

} // namespace Game::Units
