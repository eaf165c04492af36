#pragma once

#include "game/core/ui/types/IScreen.h"
#include "game/core/util/scene/ISceneObject.h"

namespace engine {
class Button;
}

namespace Game::Core::UI {

// The gun switch screen: the button that moves to the next gun (the
// tutorials point at it).
class IWeaponPanel : public virtual Lumarth::UIFramework::IScreen, public virtual Core::ISceneObject {
public:
    virtual engine::Button* GunSwitchButton() = 0;

protected:
    IWeaponPanel() = default;
};

} // namespace Game::Core::UI
