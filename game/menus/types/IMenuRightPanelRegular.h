#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Menus {

// The main menu's right panel outside the raid: the raid badge and the
// column the event widgets fill.
class IMenuRightPanelRegular : public virtual Lumarth::UIFramework::IScreen {
protected:
    IMenuRightPanelRegular() = default;
};

} // namespace Game::Menus
