#pragma once

#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Menus {

// How long the fade panel takes to cover the screen and to uncover it; the
// base's OnOpened and OnClosed run at the end of each.
class FadePopupProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    static constexpr float DefaultDuration = 0.3f;

    float ShowDuration = DefaultDuration;
    float HideDuration = DefaultDuration;
};

} // namespace Game::Menus
