#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"

namespace engine {

// One transform a constraint follows, and how much it counts.
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

// The base of the constraints that point or place an object after every
// script has run: once a frame, in the late phase after the components'
// LateUpdate (ConstraintSolver), each enabled, active constraint on an active
// object moves its own transform. Its target is the weighted mean of its
// sources' world positions (sources whose transform is gone, or whose weight
// is 0, do not count; with none left the constraint does nothing). `weight`
// blends from the pose at rest (0) to the constrained pose (1). While
// `constraintActive` is off the object is left where it is.
class Constraint : public Behaviour {
public:
    float weight() const { return _weight; }
    // Clamped to [0, 1].
    void SetWeight(float weight);
    bool constraintActive() const { return _active; }
    void SetConstraintActive(bool active) { _active = active; }

    int sourceCount() const { return static_cast<int>(_sources.size()); }
    // The new source's index.
    int AddSource(ConstraintSource source);
    void RemoveSource(int index);
    // An empty source out of range (logged).
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, ConstraintSource source);
    const std::vector<ConstraintSource>& GetSources() const { return _sources; }
    void SetSources(std::vector<ConstraintSource> sources) { _sources = std::move(sources); }

    // Runs one evaluation now (the solver calls it each frame).
    void Evaluate();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Moves the transform towards `target` by `weight` (in (0, 1]).
    virtual void Apply(Vector3 target, float weight) = 0;

private:
    bool WeightedTarget(Vector3& target) const;

    std::vector<ConstraintSource> _sources;
    float _weight = 1.0f;
    bool _active = true;
};

} // namespace engine
