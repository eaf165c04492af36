#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/ui/types/IScreen.h"
#include "game/menus/types/TopPanelButtonState.h"

namespace Game::Core {

// The top HUD above the navigation sections, a panel. It is open while the
// navigation stack holds anything; its back button pops the stack.
class ITopPanelHUD : public virtual Lumarth::UIFramework::IScreen {
public:
    // The back button's rectangle; none when the pane has no back button.
    virtual engine::RectTransform* BackButton() const { return nullptr; }
    // Where the reward calendar and the leagues put their widgets; none when
    // the pane has no place for them.
    virtual engine::RectTransform* RewardCalendarWidgetContainer() const { return nullptr; }
    virtual engine::RectTransform* LeaguesContainer() const { return nullptr; }
    // Hidden while the stack holds fewer than two sections, else Active.
    virtual void SetBackButtonState(Menus::TopPanelButtonState state) = 0;

protected:
    ITopPanelHUD() = default;
};

} // namespace Game::Core
