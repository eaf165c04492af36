#pragma once

#include <functional>

#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IKillCamPanel.h"

namespace Game::Core::UI {

// Stands in for the kill camera's panel: holds the skip action.
class KillCamPanelStandIn final : public StandInScreen<IKillCamPanel> {
public:
    std::function<void()>& OnKillCamSkipButtonClicked() override { return _skip; }

private:
    std::function<void()> _skip;
};

} // namespace Game::Core::UI
