#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The plane-hunt level's info screen; closed when the level ends.
class IPlaneHuntevelInfoScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IPlaneHuntevelInfoScreen() = default;
};

} // namespace Game::Core::UI
