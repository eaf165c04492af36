#pragma once

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Menus {

// The settings popup the top pane's settings button opens.
class ISettingsScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    ISettingsScreen() = default;
};

struct SettingsScreenProperties : Lumarth::UIFramework::ScreenPropertiesBase {};

} // namespace Game::Menus
