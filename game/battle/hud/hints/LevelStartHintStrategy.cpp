/*
 * Runs one level-start hint as a single coroutine, each step waiting for the one before it.
 */
#include "game/battle/hud/hints/LevelStartHintStrategy.h"

#include "kit/tasks/Waits.h"

namespace Game {

bool LevelStartHintStrategy::CanHandle(const Config& config) const {
    return config.Placement == Config::PlacementType::LevelStart;
}

kit::Task<> LevelStartHintStrategy::ShowHint(Config config, kit::CancellationToken token,
                                            std::shared_ptr<MissionHintSequence> sequence) {
    kit::Task<> started = WaitForLevelStart(sequence, token);
    co_await started;
    // Checked before the delay and the pause, so a hint whose ammunition cannot be selected leaves
    // the level running and opens no screen.
    if (!IsAmmoSelectable(config)) {
        co_return;
    }
    if (config.Delay > 0.0f) {
        co_await kit::Delay(config.Delay, token);
    }
    SetPauseState(true);
    kit::Task<> screen = ShowHintScreen(config);
    co_await screen;
    kit::Task<> tail = ForcedAmmoTail(config, token, true);
    co_await tail;
}

} // namespace Game
