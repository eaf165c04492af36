#pragma once

#include <memory>

#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {

// One per container (the project installer copies its binding into every
// container below the project's). At Initialize it takes every start-up
// source visible from its container (its own first, then its parents', in
// binding order) and the listeners bound in its own container, then:
//   - for each source: waits, polling once per update, until it has
//     finished; one frame later tells that source's listeners in binding
//     order;
//   - once every source's listeners were told: one frame later tells the
//     after-all listeners in binding order, then AllInitFinished is true.
// There is no time-out: a source that never finishes holds everything after
// it. So that such a start-up is not silent, a watchdog logs once, after
// WatchdogSeconds of unscaled game time, the sources bound in this container
// that have not finished, and the wait goes on. A listener that throws ends its source's round (the listeners after it
// are not told) and the after-all round (never run); the error goes to the
// task library's unobserved-exception report, and the other sources' rounds
// still run.
//
// Dispose stops every wait, so a container that goes while start-up is still
// running never has its listeners called afterwards.
class InitializablesManager final : public kit::IInitializable, public kit::IDisposable {
public:
    // Far beyond a healthy start: the slowest one, every outside service
    // timing out after its own 5 s in turn, is done in about 15 s.
    static constexpr double WatchdogSeconds = 30.0;

    explicit InitializablesManager(kit::DiContainer& container);
    ~InitializablesManager() override;
    InitializablesManager(const InitializablesManager&) = delete;
    InitializablesManager& operator=(const InitializablesManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // True once every after-all listener of this container has been told.
    bool AllInitFinished() const;

    struct State;

private:
    void FindInitializables();

    std::shared_ptr<State> _state;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Core
