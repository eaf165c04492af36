#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Meta {

// The menu's strip that shows the current chapter's missions and the next
// mission's banner; opened and closed with the main menu.
class IChapterPanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    IChapterPanel() = default;
};

} // namespace Game::Meta
