#pragma once

#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// Opens the plane hunt's clock panel for one level.
class TimeLimitedBonusLevelInfoPanelProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    explicit TimeLimitedBonusLevelInfoPanelProperties(float timeLimit) : TimeLimit(timeLimit) {}

    // Seconds on the clock when the level starts.
    float TimeLimit = 0.0f;
};

} // namespace Game::Core::UI
