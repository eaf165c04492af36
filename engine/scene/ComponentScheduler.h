#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/SceneFwd.h"
#include "kit/core/MainLoop.h"

namespace engine {

// Runs the per-frame callbacks of live components in the loop's phases:
// FixedUpdate in each fixed step, Start then Update in the update phase (the
// engine's state components after every script), LateUpdate in the late
// phase, all at kit::PhaseOrder::Components. Components run in the order they
// became live; one that becomes live during a pass waits for the next pass.
class ComponentScheduler {
public:
    explicit ComponentScheduler(Engine& engine);
    ~ComponentScheduler();
    ComponentScheduler(const ComponentScheduler&) = delete;
    ComponentScheduler& operator=(const ComponentScheduler&) = delete;

    void OnEnabled(Component* component);
    void OnDisabled(Component* component);
    void Forget(Component* component);

    // Components currently receiving Update (tests, benchmarks, tools).
    size_t UpdateCount() const;
    size_t PendingStartCount() const;

private:
    enum List { kFixed = 0, kUpdate = 1, kLate = 2, kEngine = 3, kListCount = 4 };

    void Register(Component* component);
    void RunStarts();
    void RunList(List list);
    void Compact(List list);

    Engine& _engine;
    std::vector<Component*> _lists[kListCount];
    bool _dirty[kListCount] = {false, false, false, false};
    std::vector<Component*> _pendingStart;
    kit::PhaseHook _fixedHook;
    kit::PhaseHook _updateHook;
    kit::PhaseHook _engineHook;
    kit::PhaseHook _lateHook;
};

} // namespace engine
