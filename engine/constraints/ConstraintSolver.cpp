/*
 * Keeps the registered constraints and evaluates them from a late-update hook, dropping dead
 * references on the way.
 */
#include "engine/constraints/ConstraintSolver.h"

#include <algorithm>

#include "engine/constraints/Constraint.h"

namespace engine {

ConstraintSolver::ConstraintSolver(kit::MainLoop& loop) {
    _hook = loop.AddHook(kit::Phase::LateUpdate, HookOrder, [this] { Solve(); });
}

void ConstraintSolver::Register(Constraint* constraint) {
    // Registering again keeps the first entry and its place, so a pass evaluates a constraint
    // once.
    for (const auto& c : _constraints) {
        if (c.Get() == constraint) {
            return;
        }
    }
    _constraints.emplace_back(constraint);
}

void ConstraintSolver::Unregister(Constraint* constraint) {
    std::erase_if(_constraints, [constraint](const Ref<Constraint>& c) { return !c || c.Get() == constraint; });
}

void ConstraintSolver::Solve() {
    std::erase_if(_constraints, [](const Ref<Constraint>& c) { return !c; });
    // A constraint's move may enable or disable others: walk a copy.
    const auto constraints = _constraints;
    for (const auto& c : constraints) {
        // An earlier constraint may have destroyed this one during the pass. One merely disabled
        // is still in the copy, and Evaluate skips it.
        if (c) {
            c->Evaluate();
        }
    }
}

} // namespace engine
