#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core {

// The screen the UI manager knows as the port screen of the meta scene, a navigation child opened when that
// scene activates.
class IMetaScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IMetaScreen() = default;
};

} // namespace Game::Core
