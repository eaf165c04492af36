#pragma once

#include "engine/constraints/RotationConstraint.h"

namespace engine {

// As LookAtConstraint, with the axes chosen: the object's `aimVector` (its
// own axis, +Z by default) points at the weighted mean of the sources, its
// `upVector` (+Y) leaning towards `worldUpVector`.
class AimConstraint : public RotationConstraint {
public:
    Vector3 aimVector() const { return _aim; }
    void SetAimVector(Vector3 axis) { _aim = axis; }
    Vector3 upVector() const { return _up; }
    void SetUpVector(Vector3 axis) { _up = axis; }
    Vector3 worldUpVector() const { return _worldUp; }
    void SetWorldUpVector(Vector3 up) { _worldUp = up; }

protected:
    void Apply(Vector3 target, float weight) override;

private:
    Vector3 _aim{0.0f, 0.0f, 1.0f};
    Vector3 _up{0.0f, 1.0f, 0.0f};
    Vector3 _worldUp{0.0f, 1.0f, 0.0f};
};

} // namespace engine
