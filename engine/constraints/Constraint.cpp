/*
 * Keeps a constraint's weighted sources and reduces them to the one target that the subclass's
 * Apply receives. Enabling puts the constraint on the engine's ConstraintSolver, which then calls
 * Evaluate, and disabling takes it off. An index out of range is logged and leaves the sources as
 * they were.
 */
#include "engine/constraints/Constraint.h"

#include <algorithm>
#include <string>

#include "engine/constraints/ConstraintSolver.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {

void Constraint::SetWeight(float weight) { _weight = std::clamp(weight, 0.0f, 1.0f); }

int Constraint::AddSource(ConstraintSource source) {
    _sources.push_back(std::move(source));
    return static_cast<int>(_sources.size()) - 1;
}

void Constraint::RemoveSource(int index) {
    if (index < 0 || index >= sourceCount()) {
        kit::Log::Error("Constraint on '" + name() + "': no source " + std::to_string(index) + " to remove");
        return;
    }
    // Later sources move down by one, so indices that AddSource returned for them no longer fit.
    _sources.erase(_sources.begin() + index);
}

ConstraintSource Constraint::GetSource(int index) const {
    if (index < 0 || index >= sourceCount()) {
        kit::Log::Error("Constraint on '" + name() + "': no source " + std::to_string(index));
        return {};
    }
    return _sources[static_cast<size_t>(index)];
}

void Constraint::SetSource(int index, ConstraintSource source) {
    if (index < 0 || index >= sourceCount()) {
        kit::Log::Error("Constraint on '" + name() + "': no source " + std::to_string(index) + " to set");
        return;
    }
    _sources[static_cast<size_t>(index)] = std::move(source);
}

// Writes `target` only when it returns true. Dividing by the total means weights need not add up
// to 1: x = -10 at weight 3 and x = 10 at weight 1 give -20 / 4 = -5.
bool Constraint::WeightedTarget(Vector3& target) const {
    Vector3 sum(0.0f);
    float total = 0.0f;
    for (const ConstraintSource& source : _sources) {
        if (source.sourceTransform && source.weight > 0.0f) {
            sum += source.sourceTransform->position() * source.weight;
            total += source.weight;
        }
    }
    if (total <= 0.0f) {
        return false;
    }
    target = sum / total;
    return true;
}

void Constraint::Evaluate() {
    if (!_active || !isActiveAndEnabled()) {
        return;
    }
    // At weight 0 the pose at rest holds, sources or not.
    Vector3 target = transform()->position();
    // With no usable source the object stays where it is; it does not go back to rest.
    if (_weight > 0.0f && !WeightedTarget(target)) {
        return;
    }
    Apply(target, _weight);
}

void Constraint::OnEnable() { gameObject()->engine().Service<ConstraintSolver>().Register(this); }

void Constraint::OnDisable() {
    // With no solver to be found there is no list to leave.
    if (auto* solver = gameObject()->engine().FindService<ConstraintSolver>()) {
        solver->Unregister(this);
    }
}

} // namespace engine
