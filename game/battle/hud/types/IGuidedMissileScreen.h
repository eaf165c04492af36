#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The guided-missile screen, shown while the player steers a guided
// projectile. The input provider handler closes it whenever the last
// requester of an input lets go, so steering never outlives its input.
class IGuidedMissileScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IGuidedMissileScreen() = default;
};

} // namespace Game::Core::UI
