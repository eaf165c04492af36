#pragma once

#include <functional>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Shop {

// What the special event's popup calls; its close is awaited through the
// base's OnClosed.
struct VeteransDayPopupProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    std::function<void()> CloseButtonPressed;
    std::function<void()> GetButtonPressed;
};

// The special event's announcement of its bundle.
class IVeteransDayPopup : public virtual Lumarth::UIFramework::IScreen {
protected:
    IVeteransDayPopup() = default;
};

} // namespace Game::Shop
