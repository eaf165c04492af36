#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The mission's win screen: opened with the win properties once a mission is
// won; it fires MissionWinUiDismissSignal when the player moves on.
class IWinScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IWinScreen() = default;
};

} // namespace Game::Core::UI
