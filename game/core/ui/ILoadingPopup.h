#pragma once

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Menus {

// A loading popup: a pulsing emblem and animated dots while something loads.
class ILoadingPopup : public virtual Lumarth::UIFramework::IScreen {
protected:
    ILoadingPopup() = default;
};

struct LoadingPopupProperties : Lumarth::UIFramework::ScreenPropertiesBase {};

} // namespace Game::Menus
