#pragma once

#include "game/battle/player/types/BoosterType.h"

namespace Game::Player {

// A booster offered to the player before a mission; what the battle reads of
// it when the booster is applied.
struct BoosterOptionData {
    BoosterType Type = BoosterType::Undefined;
};

} // namespace Game::Player
