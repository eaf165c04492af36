#pragma once

#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IGunFirePanel.h"

namespace Game::Core::UI {

// Stands in for the fire screen: its button's actions are whatever the game
// puts there; nothing on screen presses it.
class GunFirePanelStandIn final : public StandInScreen<IGunFirePanel> {
public:
    FireButtonActions& FireButton() override { return _button; }

private:
    FireButtonActions _button;
};

} // namespace Game::Core::UI
