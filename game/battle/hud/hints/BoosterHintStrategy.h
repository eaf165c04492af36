#pragma once

#include "game/battle/hud/hints/MissionHintStrategy.h"

namespace Game {

// A hint on the booster choice before the level: once that screen is open
// the level pauses and the hint shows over it, without a background (the
// player cannot dismiss it), until the booster screen closes and takes the
// hint with it.
class BoosterHintStrategy final : public MissionHintStrategy {
public:
    using MissionHintStrategy::MissionHintStrategy;

    bool CanHandle(const Config& config) const override;

protected:
    kit::Task<> ShowHint(Config config, kit::CancellationToken token,
                         std::shared_ptr<MissionHintSequence> sequence) override;
};

} // namespace Game
