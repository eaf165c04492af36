#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The loss screen: opened with LoseScreenProperties when a level is lost; its
// properties' events carry the player's choice (restart, abort, continue).
class ILoseScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    ILoseScreen() = default;
};

} // namespace Game::Core::UI
