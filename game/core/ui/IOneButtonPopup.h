#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Menus {

// A message with a title, an okay button and a close button.
class IOneButtonPopup : public virtual Lumarth::UIFramework::IScreen {
protected:
    IOneButtonPopup() = default;
};

// Either button asks the popup to close and then calls its callback (when
// set); the base's OnClosed runs once the popup has closed.
struct OneButtonPopupProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    OneButtonPopupProperties() = default;
    OneButtonPopupProperties(std::string titleText, std::string messageText)
        : _titleText(std::move(titleText)), _messageText(std::move(messageText)) {}

    const std::string& TitleText() const { return _titleText; }
    const std::string& MessageText() const { return _messageText; }

    std::function<void()> CloseButtonPressed;
    std::function<void()> OkayButtonPressed;

private:
    std::string _titleText;
    std::string _messageText;
};

} // namespace Game::Menus
