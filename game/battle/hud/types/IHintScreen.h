#pragma once

#include <string>

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The overlay through which a character speaks to the player, opened with
// HintScreenProps. Owners that keep it open change its text here.
class IHintScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // Hides the shown text at once and fades the new one in letter by letter.
    virtual void UpdateTextAnimated(const std::string& text) = 0;
    // Shows or hides the continue label.
    virtual void SetContinueTextState(bool shown) = 0;

protected:
    IHintScreen() = default;
};

} // namespace Game::Core::UI
