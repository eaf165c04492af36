#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Menus {

// The player's profile popup (name, avatar picture and frame), which the rank
// view's profile button opens without properties.
class IProfileScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IProfileScreen() = default;
};

} // namespace Game::Menus
