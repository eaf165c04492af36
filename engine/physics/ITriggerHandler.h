#pragma once

#include "engine/physics/PhysicsFwd.h"

namespace engine {

// Implemented by a component that wants to hear about trigger contacts of
// the colliders on its object, or of the colliders attached to the rigid
// body on its object. The physics world finds it among the object's
// components; disabled behaviours hear them too (so that a contact can switch
// one on), components of inactive objects do not.
//
//   class Mine : public engine::MonoBehaviour, public engine::ITriggerHandler {
//       void OnTriggerEnter(engine::Collider* other) override;
//   };
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    // The first step in which the two overlap.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    // Every later step while they still overlap.
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    // The first step in which they no longer do. A collider that is
    // disabled, deactivated or destroyed ends its contacts without exits.
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

} // namespace engine
