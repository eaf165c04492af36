#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Meta {

// The player's profile screen: name, avatar picture and frame. Opened
// without properties.
class IProfileScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IProfileScreen() = default;
};

} // namespace Game::Meta
