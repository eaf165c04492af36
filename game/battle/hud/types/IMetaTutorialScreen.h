#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The menu tutorials' overlay, opened with MetaTutorialScreenProperties.
class IMetaTutorialScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IMetaTutorialScreen() = default;
};

} // namespace Game::Core::UI
