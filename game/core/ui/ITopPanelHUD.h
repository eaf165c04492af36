#pragma once

#include "game/core/ui/types/IScreen.h"
#include "game/menus/types/TopPanelButtonState.h"

namespace Game::Core {

// The top HUD above the navigation sections, a panel. It is open while the
// navigation stack holds anything; its back button pops the stack.
class ITopPanelHUD : public virtual Lumarth::UIFramework::IScreen {
public:
    // Hidden while the stack holds fewer than two sections, else Active.
    virtual void SetBackButtonState(Menus::TopPanelButtonState state) = 0;

protected:
    ITopPanelHUD() = default;
};

} // namespace Game::Core
