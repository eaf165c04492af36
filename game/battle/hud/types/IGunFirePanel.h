#pragma once

#include <functional>

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The hold-to-fire button as the battle sees it: the press and release it
// reports. The ammunition manager invokes PointerUp to let go of the trigger
// before it offers to give up.
struct FireButtonActions {
    std::function<void()> PointerDown;
    std::function<void()> PointerUp;
};

// The fire screen.
class IGunFirePanel : public virtual Lumarth::UIFramework::IScreen {
public:
    virtual FireButtonActions& FireButton() = 0;

protected:
    IGunFirePanel() = default;
};

} // namespace Game::Core::UI
