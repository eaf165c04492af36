#pragma once

#include <unordered_set>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {

// The parties that currently hold the running level still; the level is
// paused while any holds it. Requesters are told apart by identity, so a
// party that pauses twice still releases with one request. Every flip of the
// paused state is announced once with LevelPauseStateChangedSignal.
//
// A level unload empties the set without a signal: whatever listens to the
// pause resets itself at the next level's load, and a late "unpaused" fired
// into a level being torn down would wake what is going away.
class GamePauseStateHandler final : public kit::IDisposable {
public:
    explicit GamePauseStateHandler(kit::DiContainer& container);
    explicit GamePauseStateHandler(kit::SignalBus& signalBus);
    ~GamePauseStateHandler() override;
    GamePauseStateHandler(const GamePauseStateHandler&) = delete;
    GamePauseStateHandler& operator=(const GamePauseStateHandler&) = delete;

    bool IsGamePaused() const { return !_pauseRequesters.empty(); }

    void Flush(const LevelUnloadRequestSignal& signal);
    void Dispose() override;

private:
    void OnPauseStateChangeRequested(const ILevelPauseStateChangeRequestSignal& request);

    kit::SignalBus* _signalBus;
    kit::CompositeDisposable _compositeDisposable;
    std::unordered_set<const void*> _pauseRequesters;
};

} // namespace Game
