#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The short loss screen; closed when the loss screen opens.
class ILiteLoseScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    ILiteLoseScreen() = default;
};

} // namespace Game::Core::UI
