#pragma once

#include "engine/core/CoreFwd.h"
#include "game/battle/hud/standins/StandInScreen.h"

namespace Lumarth::UIFramework {
class UISettings;
}

namespace Game::Core::UI {

// The one home of the screens that are not built yet (none now), each a
// stand-in (StandInScreen) under the interface the game names it by,
// registered in the panel layer so that the flows can open, close and call
// them, and of the tutorials' pointing finger, real now. A real screen
// replaces its line here.

class StandInScreens {
public:
    static void Register(engine::Engine& engine, Lumarth::UIFramework::UISettings& settings);
};

} // namespace Game::Core::UI
