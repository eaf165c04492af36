/*
 * Turns pause requests from the signal bus into a set of holders and announces when the level
 * changes between paused and running. The constructor makes both subscriptions, and they last
 * until Dispose. A request compares the state before and after its change, so it fires only on a
 * real flip.
 */
#include "game/battle/flow/GamePauseStateHandler.h"

#include "game/battle/flow/types/LevelSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

namespace {
// Room reserved up front, not a limit; the set still grows beyond it.
constexpr size_t RequestersCapacity = 8;
}

GamePauseStateHandler::GamePauseStateHandler(kit::DiContainer& container)
    : GamePauseStateHandler(container.Resolve<kit::SignalBus>()) {}

GamePauseStateHandler::GamePauseStateHandler(kit::SignalBus& signalBus) : _signalBus(&signalBus) {
    _pauseRequesters.reserve(RequestersCapacity);
    _compositeDisposable.Add(_signalBus->Subscribe<ILevelPauseStateChangeRequestSignal>(
        [this](const ILevelPauseStateChangeRequestSignal& request) { OnPauseStateChangeRequested(request); }));
    _compositeDisposable.Add(_signalBus->Subscribe<LevelUnloadRequestSignal>(
        [this](const LevelUnloadRequestSignal& signal) { Flush(signal); }));
}

GamePauseStateHandler::~GamePauseStateHandler() = default;

void GamePauseStateHandler::Flush(const LevelUnloadRequestSignal&) {
    _pauseRequesters.clear();
}

void GamePauseStateHandler::Dispose() {
    _compositeDisposable.Dispose();
}

void GamePauseStateHandler::OnPauseStateChangeRequested(const ILevelPauseStateChangeRequestSignal& request) {
    // Taken before the set changes: when one of two holders releases, both readings are true and
    // nothing is fired.
    const bool was = IsGamePaused();
    if (request.IsPaused()) {
        if (request.Requestor() == nullptr) {
            kit::Log::Error("A pause request can't be registered with a null requestor!");
            return;
        }
        // The forced flag plays no part in a pause.
        _pauseRequesters.insert(request.Requestor());
    } else if (request.IsForced()) {
        _pauseRequesters.clear();
    } else {
        // Releasing a requestor that holds nothing, null included, leaves the set as it is.
        _pauseRequesters.erase(request.Requestor());
    }
    if (IsGamePaused() != was) {
        _signalBus->Fire(LevelPauseStateChangedSignal(IsGamePaused()));
    }
}

} // namespace Game
