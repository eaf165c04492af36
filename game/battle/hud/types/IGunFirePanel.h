#pragma once

#include "game/core/ui/types/IScreen.h"
#include "game/core/util/scene/ISceneObject.h"

namespace Game::Menus {
class ButtonBase;
}

namespace Game::Core::UI {

// The fire screen. Its hold-to-fire button reports the press and the
// release; the ammunition manager raises the release to let go of the
// trigger before it offers to give up, and the tutorials point at it.
class IGunFirePanel : public virtual Lumarth::UIFramework::IScreen, public virtual Core::ISceneObject {
public:
    virtual Menus::ButtonBase& FireButton() = 0;

protected:
    IGunFirePanel() = default;
};

} // namespace Game::Core::UI
