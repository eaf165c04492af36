#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core {

// The screen the UI manager knows as the main menu, a navigation child and always the bottom of the navigation
// stack.
class IMenuScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IMenuScreen() = default;
};

} // namespace Game::Core
