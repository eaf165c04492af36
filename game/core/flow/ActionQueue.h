#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {

class ActionPair;
class UIManager;

// The one global queue of things shown to the player that must not collide
// (rank-ups, tutorials, offers after a mission). Actions arrive by
// EnqueueActionRequestSignal or AddAction and run one after another, the
// smallest priority first, each with the blocks it asks for (screen input
// off, level paused) from its start until one frame after it ends.
//
// Runs: the first action added to an idle queue starts a run on the next
// update pass, so everything added before then takes part in the first sort.
// An action added during a run is sorted in and runs after the current one.
// An action that throws is logged, its blocks are released and the next one
// runs.
//
// Every change of the engine's active scene drops the waiting actions and
// cancels the running one's token; that action still finishes (its blocks are
// released when it ends) and the run stops after it. Actions never overlap:
// a run started while an aborted action is still going waits for it to end.
class ActionQueue final : public kit::IInitializable, public kit::IDisposable {
public:
    ActionQueue();
    ~ActionQueue() override;
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    void Inject(kit::DiContainer& container);
    void Initialize() override;
    void Dispose() override;

    // A null pair is refused (logged).
    void AddAction(std::shared_ptr<ActionPair> actionPair);
    // A run is in progress or actions are waiting.
    bool IsActive() const;
    // Waiting, not counting the one running.
    size_t WaitingCount() const { return _registeredActions.size(); }

private:
    void SortActions();
    kit::Task<void> StartRun(uint64_t run, kit::CancellationToken cancellationToken);
    kit::Task<void> RunQueue(uint64_t run, kit::CancellationToken cancellationToken);
    void AbortQueue();
    void ApplyBlocks(const ActionPair& actionPair);
    void ClearInteractionBlocks(const ActionPair& actionPair);

    kit::SignalBus* _bus = nullptr;
    UIManager* _uiManager = nullptr;
    std::vector<std::shared_ptr<ActionPair>> _registeredActions;
    kit::CancellationTokenSource _cts;
    bool _hasCts = false;
    bool _queueActive = false;
    // Which run owns _queueActive: an aborted run that ends late must not
    // mark a newer run as finished.
    uint64_t _currentRun = 0;
    // The action between its start and the release of its blocks.
    std::shared_ptr<ActionPair> _runningAction;
    kit::CompositeDisposable _subscriptions;
    // The runs die with the queue, so none resumes into a destroyed queue.
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Core
