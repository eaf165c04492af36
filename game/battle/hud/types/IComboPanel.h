#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The combo counter of the battle: torpedo hits on enemies and damage to
// aircraft in quick succession, and the best chain kept on the device. The
// gun systems' UI opens it when the remote switch asks for it.
class IComboPanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    IComboPanel() = default;
};

} // namespace Game::Core::UI
