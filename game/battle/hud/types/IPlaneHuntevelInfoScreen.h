#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The plane hunt's clock on screen, opened with
// TimeLimitedBonusLevelInfoPanelProperties; closed when the level ends.
class IPlaneHuntevelInfoScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // Seconds left on the clock, at most the properties' time limit.
    virtual void UpdateRemainingTime(float remainingTime) = 0;

protected:
    IPlaneHuntevelInfoScreen() = default;
};

} // namespace Game::Core::UI
