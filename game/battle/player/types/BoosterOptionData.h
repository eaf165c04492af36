#pragma once

#include <cstdint>

#include "game/battle/player/types/BoosterType.h"

namespace Pellan::PellanKeltaIntegration::Load {
class BoosterConfig;
}

namespace Game::Player {

// A booster offered to the player before a level: made by the boosters
// manager, shown by the choice screen, and carried by every apply signal.
struct BoosterOptionData {
    BoosterType Type = BoosterType::Undefined;
    // The configured row it was drawn from; it lives as long as the
    // configuration (none for options made by hand, in tests and the HUD).
    const Pellan::PellanKeltaIntegration::Load::BoosterConfig* BoosterConfig = nullptr;
    // The slot shows its reel animation.
    bool UseSlotAnim = false;
    bool Accented = false;
    bool Locked = false;
    // For the two load-out boosters the extra ammunition they grant.
    int32_t Amount = 1;
};

} // namespace Game::Player
