#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The bonus level's reward panel: the score and the reward fly-outs of the
// reward-target signals. The bonus-level controllers open it without
// properties for the level and close it at the level's end.
class ICoreBonusRewardPanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    ICoreBonusRewardPanel() = default;
};

} // namespace Game::Core::UI
