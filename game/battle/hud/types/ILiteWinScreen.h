#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The short win screen some missions show before the full one; closed when the
// win screen opens.
class ILiteWinScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    ILiteWinScreen() = default;
};

} // namespace Game::Core::UI
