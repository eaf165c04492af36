#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core {

// The screen the UI manager knows as the overlay that reward icons fly across to their counters; a panel, opened
// once at start-up.
class IDooberScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IDooberScreen() = default;
};

} // namespace Game::Core
