#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Meta {

// The trophy road's progress panel over the main menu; opened and closed with
// the main menu in the regular progression.
class ITrophyProgressPanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    ITrophyProgressPanel() = default;
};

} // namespace Game::Meta
