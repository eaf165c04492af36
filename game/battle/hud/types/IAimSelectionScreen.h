#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Units {
class CoreGameUnit;
}

namespace Game::Core::UI {

// The aim screen of the strike abilities: while it is open it keeps choosing
// the enemy ship nearest the middle of the player's view and marks it; the
// abilities take that ship as their target.
class IAimSelectionScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // The chosen ship; null when none lies near the middle of the view, or
    // the chosen one is gone.
    virtual Units::CoreGameUnit* SelectedTarget() const = 0;

protected:
    IAimSelectionScreen() = default;
};

} // namespace Game::Core::UI
