#pragma once

#include "engine/physics/PhysicsFwd.h"

namespace engine {

// Implemented by a component that wants to hear about solid contacts of the
// colliders on its object, or of the colliders attached to the rigid body on
// its object; found and called like ITriggerHandler. Solid contacts need a
// non-kinematic rigid body on at least one side.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

} // namespace engine
