#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core {

// The screen the UI manager knows as the armory section, a navigation child; its A/B variants share this
// interface.
class IArmoryScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IArmoryScreen() = default;
};

} // namespace Game::Core
