#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Menus {

// The race-for-glory screen. The menus only follow its opening and closing
// (the shop button steps aside while it shows), so it names nothing more yet.
class IRaceForGloryScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IRaceForGloryScreen() = default;
};

} // namespace Game::Menus
