#pragma once

#include <vector>

#include "game/core/ui/types/IScreen.h"
#include "game/core/util/scene/ISceneObject.h"

namespace engine {
class Button;
}

namespace Game::Core::UI {

// The ammunition screen: every button that switches ammunition, one or two
// (next, then previous).
class IAmmunitionPanel : public virtual Lumarth::UIFramework::IScreen, public virtual Core::ISceneObject {
public:
    virtual std::vector<engine::Button*> AmmoSwitchButtons() = 0;

protected:
    IAmmunitionPanel() = default;
};

} // namespace Game::Core::UI
