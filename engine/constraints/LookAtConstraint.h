#pragma once

#include "engine/constraints/Constraint.h"

namespace engine {

// Turns its object so that +Z points at the weighted mean of its sources,
// with +Y leaning towards the world's up, turned by `roll` degrees about the
// line of sight. `weight` blends from the rest rotation (local Euler degrees,
// by default the local rotation the object had when the constraint woke) to
// the aimed one, the short way. A turret's look-at: its weight tweened from 0
// to 1 to bring the gun round, more sources to aim between targets.
class LookAtConstraint : public Constraint {
public:
    float roll() const { return _roll; }
    void SetRoll(float degrees) { _roll = degrees; }
    Vector3 rotationAtRest() const { return _rotationAtRest; }
    void SetRotationAtRest(Vector3 euler);
    Vector3 rotationOffset() const { return _rotationOffset; }
    void SetRotationOffset(Vector3 euler) { _rotationOffset = euler; }

protected:
    void Awake() override;
    void Apply(Vector3 target, float weight) override;

private:
    float _roll = 0.0f;
    Vector3 _rotationAtRest{0.0f};
    bool _restSet = false;
    Vector3 _rotationOffset{0.0f};
};

} // namespace engine
