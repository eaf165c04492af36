#pragma once

#include "game/core/ui/types/IScreen.h"
#include "game/core/util/scene/ISceneObject.h"

namespace Game::Core::UI {

// The air-support booster's aiming panel.
class IAirstrikePanel : public virtual Lumarth::UIFramework::IScreen, public virtual Core::ISceneObject {
protected:
    IAirstrikePanel() = default;
};

} // namespace Game::Core::UI
