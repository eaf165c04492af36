#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Menus {

// The main menu's left panel. The infinite offer checks its run every time
// the panel opens.
class IMenuLeftPanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    IMenuLeftPanel() = default;
};

} // namespace Game::Menus
