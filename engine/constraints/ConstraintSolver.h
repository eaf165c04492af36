#pragma once

#include <vector>

#include "engine/constraints/ConstraintsFwd.h"
#include "engine/scene/Ref.h"
#include "kit/core/MainLoop.h"

namespace engine {

// Evaluates one engine's live constraints once a frame, in the late phase
// after the components' LateUpdate (so scripts that move targets in Update or
// LateUpdate are followed the same frame) and before the UI's update, in the
// order the constraints were enabled.
class ConstraintSolver : public kit::LoopService {
public:
    static constexpr int HookOrder = kit::PhaseOrder::Components + 60;

    explicit ConstraintSolver(kit::MainLoop& loop);

    void Register(Constraint* constraint);
    void Unregister(Constraint* constraint);
    void Solve();

private:
    kit::PhaseHook _hook;
    std::vector<Ref<Constraint>> _constraints;
};

} // namespace engine
