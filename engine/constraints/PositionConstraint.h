#pragma once

#include "engine/constraints/Constraint.h"

namespace engine {

// Places its object at the weighted mean of its sources plus
// `translationOffset` (world units); `weight` blends from the local position
// at rest (by default the one the object had when the constraint woke). A
// gun that follows its slot while its parent stays the vehicle.
class PositionConstraint : public Constraint {
public:
    Vector3 translationAtRest() const { return _translationAtRest; }
    void SetTranslationAtRest(Vector3 local);
    Vector3 translationOffset() const { return _translationOffset; }
    void SetTranslationOffset(Vector3 offset) { _translationOffset = offset; }

protected:
    void Awake() override;
    void Apply(Vector3 target, float weight) override;

private:
    Vector3 _translationAtRest{0.0f};
    bool _restSet = false;
    Vector3 _translationOffset{0.0f};
};

} // namespace engine
