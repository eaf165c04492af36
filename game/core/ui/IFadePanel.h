#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Menus {

// The full-screen fade that covers scene changes. Opened and closed through
// the UI manager with FadePopupProperties.
class IFadePanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    IFadePanel() = default;
};

} // namespace Game::Menus
