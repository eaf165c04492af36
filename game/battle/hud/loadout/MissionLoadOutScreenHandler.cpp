/*
 * Turns each level-load request into one asynchronous action on the shared action queue, and that
 * action opens the load-out screen and waits for it. Listening starts only when the configuration
 * has finished loading, and ends with disposal or destruction. The queue and the screen controller
 * are both optional. A shared flag links the handler to its queued actions, because an action may
 * get its turn after the handler is gone.
 */
#include "game/battle/hud/loadout/MissionLoadOutScreenHandler.h"

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/loadout/LoadOutScreenController.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ActionQueue.h"
#include "game/data/config/ConfigManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"

namespace Game {
namespace {

// Before every other pre-level action.
constexpr int32_t LoadOutPriority = -1;

// An already finished answer for an action that has nothing to do, so the queue still gets a task
// to wait on.
kit::Task<> NoLoadOut() {
    co_return;
}

} // namespace

MissionLoadOutScreenHandler::MissionLoadOutScreenHandler(kit::DiContainer& container)
    : _signalBus(&container.Resolve<kit::SignalBus>()),
      _actionQueue(container.TryResolve<Core::ActionQueue>()),
      _loadOutScreenController(container.TryResolve<Core::UI::LoadOutScreenController>()) {}

MissionLoadOutScreenHandler::~MissionLoadOutScreenHandler() {
    Dispose();
}

void MissionLoadOutScreenHandler::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&) {
    _disposables.Add(_signalBus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { OnLevelLoadRequested(signal); }));
}

void MissionLoadOutScreenHandler::Dispose() {
    _disposables.Clear();
    *_alive = false;
}

void MissionLoadOutScreenHandler::OnLevelLoadRequested(const LevelLoadRequestSignal& signal) {
    // Kept in a member and read only when the action runs, so a queued load-out opens with the
    // chunk of the latest request.
    _missionChunkData = signal.MissionChunkData;
    if (_actionQueue == nullptr) {
        kit::Log::Error("MissionLoadOutScreenHandler: there is no action queue; the level starts without its load-out");
        return;
    }
    // The queue outlives the mission scene: a load-out whose handler is gone
    // by its turn ends at once.
    std::weak_ptr<bool> alive = _alive;
    // A plain lambda that returns a coroutine's task, not a coroutine itself: a coroutine lambda
    // would reach its captures through the closure object, which may be gone when it resumes.
    auto action = [this, alive](kit::CancellationToken token) -> kit::Task<> {
        const std::shared_ptr<bool> living = alive.lock();
        if (!living || !*living) {
            return NoLoadOut();
        }
        return HandleLoadOut(token);
    };
    _actionQueue->AddAction(std::make_shared<Core::ActionPair>(Core::ActionPair::AsyncAction(action), LoadOutPriority,
                                                               Core::InteractionBlockType::MissionPause));
}

kit::Task<> MissionLoadOutScreenHandler::HandleLoadOut(kit::CancellationToken) {
    if (_loadOutScreenController == nullptr) {
        co_return;
    }
    // The action lasts as long as this task, so whatever waits behind it in the queue waits for
    // the screen too.
    kit::Task<void> open = _loadOutScreenController->TryOpen(_missionChunkData);
    co_await open;
}

} // namespace Game
