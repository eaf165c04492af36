#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Menus {

// The main menu's right panel while the progression is the raid event: its
// health, heal, withdraw and screens.
class IMenuRightPanelRaid : public virtual Lumarth::UIFramework::IScreen {
protected:
    IMenuRightPanelRaid() = default;
};

} // namespace Game::Menus
