/*
 * Pairs an empty screen interface with the message text and lifetime that a caller supplies when
 * opening it.
 */
#pragma once

#include <string>
#include <utility>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Menus {

// A short message that closes itself after its time.
class IToastPopup : public virtual Lumarth::UIFramework::IScreen {
protected:
    IToastPopup() = default;
};

struct ToastPopupProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    // No default constructor exists, so a toast cannot be made without both a text and a duration.
    ToastPopupProperties(std::string descriptionText, float toastDuration)
        : DescriptionText(std::move(descriptionText)), ToastDuration(toastDuration) {}

    std::string DescriptionText;
    // Seconds.
    float ToastDuration = 0.0f;
};

} // namespace Game::Menus
