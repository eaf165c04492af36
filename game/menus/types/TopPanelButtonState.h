#pragma once

#include <cstdint>

namespace Game::Menus {

// The top HUD's back button: shown and pressable, hidden, or shown but not
// pressable.
enum class TopPanelButtonState : int32_t {
    Active = 0,
    Hidden = 1,
    Blocked = 2,
};

} // namespace Game::Menus
