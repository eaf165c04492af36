#pragma once

#include "game/battle/hud/hints/MissionHintStrategy.h"

namespace Game {

// A hint at the level's start: after the start and the hint's delay the
// level pauses, the hint shows, and a forced ammunition keeps the pause
// until it is chosen.
class LevelStartHintStrategy final : public MissionHintStrategy {
public:
    using MissionHintStrategy::MissionHintStrategy;

    bool CanHandle(const Config& config) const override;

protected:
    kit::Task<> ShowHint(Config config, kit::CancellationToken token,
                         std::shared_ptr<MissionHintSequence> sequence) override;
};

} // namespace Game
