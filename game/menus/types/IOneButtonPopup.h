#pragma once

#include <string>
#include <utility>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Menus {

// A popup with a title, a message and one button that closes it.
class IOneButtonPopup : public virtual Lumarth::UIFramework::IScreen {
protected:
    IOneButtonPopup() = default;
};

struct OneButtonPopupProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    std::string Title;
    std::string Message;

    OneButtonPopupProperties() = default;
    OneButtonPopupProperties(std::string title, std::string message)
        : Title(std::move(title)), Message(std::move(message)) {}
};

} // namespace Game::Menus
