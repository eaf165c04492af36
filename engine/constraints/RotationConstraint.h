#pragma once

#include "engine/constraints/Constraint.h"

namespace engine {

// What the constraints that turn their object share: the rotation at rest
// (local Euler degrees; by default the local rotation the object had when the
// constraint woke), an offset turned on after the aim, and the blend between
// the two by weight, the short way.
class RotationConstraint : public Constraint {
public:
    Vector3 rotationAtRest() const { return _rotationAtRest; }
    void SetRotationAtRest(Vector3 euler);
    Vector3 rotationOffset() const { return _rotationOffset; }
    void SetRotationOffset(Vector3 euler) { _rotationOffset = euler; }

protected:
    void Awake() override;
    // Sets the local rotation that blends the rest rotation towards the
    // world rotation `aimed` (offset included) by `weight`.
    void Turn(Quaternion aimed, float weight);

private:
    Vector3 _rotationAtRest{0.0f};
    bool _restSet = false;
    Vector3 _rotationOffset{0.0f};
};

} // namespace engine
