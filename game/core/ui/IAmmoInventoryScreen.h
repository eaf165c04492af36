#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core {

// The screen the UI manager knows as the ammunition section, a navigation child.
class IAmmoInventoryScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IAmmoInventoryScreen() = default;
};

} // namespace Game::Core
