#pragma once

#include <cstdint>

#include "game/battle/player/types/BoosterType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One booster of the pre-level offer.
class BoosterConfig {
public:
    Game::BoosterType Type = Game::BoosterType::Undefined;
    // The booster can be offered.
    bool IsActive = false;
    // Player level from which it is unlocked.
    int32_t UnlockLevel = 0;
    // Price in upgrade points.
    int32_t PointsPrice = 0;
    // Marked as a valuable booster in the offer.
    bool IsValuable = false;
    // Sort key of the offer.
    int32_t OrderPriority = 0;
    // Always part of the offer.
    bool AlwaysShown = false;

    static void Describe(kit::TypeBuilder<BoosterConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
