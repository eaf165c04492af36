#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace Game::Menus {

// A question with a primary and a secondary answer and an optional close
// button, coloured by its sentiment.
class ITwoButtonPopup : public virtual Lumarth::UIFramework::IScreen {
public:
    enum class Sentiment : int32_t { Neutral = 0, Positive = 1, Negative = 2 };

protected:
    ITwoButtonPopup() = default;
};

// Each click raises its event, then OnSelection (true only for the primary
// answer), then closes the popup unless AutoCloseOnSelection is off.
struct TwoButtonPopupProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    TwoButtonPopupProperties()
        : PrimaryButtonClicked(std::make_shared<Core::ObservableEvent<>>()),
          SecondaryButtonClicked(std::make_shared<Core::ObservableEvent<>>()),
          CloseButtonClicked(std::make_shared<Core::ObservableEvent<>>()),
          OnSelection(std::make_shared<Core::ObservableEvent<bool>>()) {}

    std::string Title;
    std::string Message;
    std::string PrimaryActionText;
    std::string SecondaryActionText;
    bool ShowCloseButton = false;
    bool ShowSecondaryButton = true;
    bool AutoCloseOnSelection = true;
    ITwoButtonPopup::Sentiment Sentiment = ITwoButtonPopup::Sentiment::Neutral;

    std::shared_ptr<Core::ObservableEvent<>> PrimaryButtonClicked;
    std::shared_ptr<Core::ObservableEvent<>> SecondaryButtonClicked;
    std::shared_ptr<Core::ObservableEvent<>> CloseButtonClicked;
    std::shared_ptr<Core::ObservableEvent<bool>> OnSelection;
};

} // namespace Game::Menus
