#pragma once

#include "engine/constraints/RotationConstraint.h"

namespace engine {

// Turns its object so that +Z points at the weighted mean of its sources,
// with +Y leaning towards the world's up, turned by `roll` degrees about the
// line of sight. A turret's look-at: its weight tweened from 0 to 1 brings
// the gun round from rest, more sources aim it between targets.
class LookAtConstraint : public RotationConstraint {
public:
    float roll() const { return _roll; }
    void SetRoll(float degrees) { _roll = degrees; }

protected:
    void Apply(Vector3 target, float weight) override;

private:
    float _roll = 0.0f;
};

} // namespace engine
