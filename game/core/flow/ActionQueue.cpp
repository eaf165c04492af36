#include "game/core/flow/ActionQueue.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

ActionQueue::ActionQueue() : _tasks(std::make_unique<kit::TaskGroup>()) {
    _registeredActions.reserve(8);
}

ActionQueue::~ActionQueue() = default;

void ActionQueue::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    _uiManager = &container.Resolve<UIManager>();
}

void ActionQueue::Initialize() {
    _subscriptions.Add(_bus->Subscribe<EnqueueActionRequestSignal>(
        [this](const EnqueueActionRequestSignal& signal) { AddAction(signal.ActionPair); }));
    _subscriptions.Add(
        engine::SceneManager::activeSceneChanged().Subscribe([this](engine::Scene, engine::Scene) { AbortQueue(); }));
}

void ActionQueue::Dispose() {
    _subscriptions.Clear();
    // The container goes with the run still going: nothing may resume into
    // this queue afterwards, and what the running action holds is let go.
    _tasks->KillAll();
    if (std::shared_ptr<ActionPair> running = std::exchange(_runningAction, nullptr)) {
        ClearInteractionBlocks(*running);
    }
    _registeredActions.clear();
    _queueActive = false;
}

void ActionQueue::AddAction(std::shared_ptr<ActionPair> actionPair) {
    if (!actionPair) {
        kit::Log::Error("ActionQueue: an empty action request was ignored");
        return;
    }
    if (!_hasCts || _cts.IsCancellationRequested()) {
        _cts = kit::CancellationTokenSource();
        _hasCts = true;
    }
    const int32_t priority = actionPair->Priority();
    _registeredActions.push_back(std::move(actionPair));
    kit::Log::Info("ActionPair add " + std::to_string(priority));
    if (_queueActive) {
        SortActions();
        return;
    }
    _queueActive = true;
    const uint64_t run = ++_currentRun;
    _tasks->Run(StartRun(run, _cts.Token()), "ActionQueue.RunQueue");
}

bool ActionQueue::IsActive() const {
    return _queueActive || !_registeredActions.empty();
}

void ActionQueue::SortActions() {
    // Largest value first, so the next to run is the last. Stable, so that
    // equal priorities at least keep a repeatable order.
    std::stable_sort(_registeredActions.begin(), _registeredActions.end(),
                     [](const std::shared_ptr<ActionPair>& a, const std::shared_ptr<ActionPair>& b) {
                         return a->CompareTo(*b) < 0;
                     });
}

kit::Task<> ActionQueue::StartRun(uint64_t run, kit::CancellationToken cancellationToken) {
    // Whatever else is added before the loop comes round joins the first sort.
    co_await kit::Yield();
    kit::Task<> running = RunQueue(run, std::move(cancellationToken));
    co_await running;
}

kit::Task<> ActionQueue::RunQueue(uint64_t run, kit::CancellationToken cancellationToken) {
    if (_runningAction) {
        // An aborted run's action is still on screen: wait for its end, so
        // that two actions never show at once.
        auto previousEnded = [this] { return _runningAction == nullptr; };
        co_await kit::WaitUntil(previousEnded);
    }
    SortActions();
    while (!_registeredActions.empty() && !cancellationToken.IsCancellationRequested()) {
        std::shared_ptr<ActionPair> actionPair = std::move(_registeredActions.back());
        _registeredActions.pop_back();
        const std::string priority = std::to_string(actionPair->Priority());
        _runningAction = actionPair;
        try {
            kit::Log::Info("ActionPair start " + priority);
            ApplyBlocks(*actionPair);
            kit::Task<> action = actionPair->Run(cancellationToken);
            co_await action;
            // The blocks hold for one more frame, so the screen an action
            // opened is settled before input returns.
            co_await kit::NextFrame();
            ClearInteractionBlocks(*actionPair);
            kit::Log::Info("ActionPair finish " + priority);
        } catch (const kit::OperationCanceledException&) {
            // The action gave up after a scene change; that is no failure.
            ClearInteractionBlocks(*actionPair);
            kit::Log::Info("ActionPair canceled " + priority);
        } catch (const std::exception& error) {
            kit::Log::Error("ActionPair " + priority + " failed: " + error.what());
            ClearInteractionBlocks(*actionPair);
        } catch (...) {
            kit::Log::Error("ActionPair " + priority + " failed with an unknown error");
            ClearInteractionBlocks(*actionPair);
        }
        _runningAction.reset();
    }
    if (_currentRun == run) {
        _queueActive = false;
    }
}

void ActionQueue::AbortQueue() {
    if (_hasCts) {
        _cts.Cancel();
    }
    // Taken out first: releasing a block may fire signals whose handlers
    // queue new actions, and those start a run of their own.
    std::vector<std::shared_ptr<ActionPair>> dropped = std::move(_registeredActions);
    _registeredActions.clear();
    _queueActive = false;
    for (const std::shared_ptr<ActionPair>& actionPair : dropped) {
        ClearInteractionBlocks(*actionPair);
    }
}

void ActionQueue::ApplyBlocks(const ActionPair& actionPair) {
    if (HasFlag(actionPair.BlockType(), InteractionBlockType::MissionPause)) {
        _bus->AbstractFire(LevelPauseStateChangeRequestSignal(&actionPair, true, false));
    }
    if (HasFlag(actionPair.BlockType(), InteractionBlockType::UiInteraction)) {
        _uiManager->RequestUIInteractionBlock(&actionPair);
    }
}

void ActionQueue::ClearInteractionBlocks(const ActionPair& actionPair) {
    if (HasFlag(actionPair.BlockType(), InteractionBlockType::MissionPause)) {
        _bus->AbstractFire(LevelPauseStateChangeRequestSignal(&actionPair, false, false));
    }
    if (HasFlag(actionPair.BlockType(), InteractionBlockType::UiInteraction)) {
        _uiManager->RequestUIInteractionUnblock(&actionPair);
    }
}

} // namespace Game::Core
