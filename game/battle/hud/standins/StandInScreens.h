#pragma once

#include "engine/core/CoreFwd.h"

namespace Lumarth::UIFramework {
class UISettings;
}

namespace Game::Core::UI {

// The one home of the battle screens that are not built yet: the guided
// missile's screen, the result screens, the plane hunt's level info and the
// tutorials' pointing finger, each a stand-in (StandInScreen) under the
// interface the battle names it by,
// registered in the panel layer so that the battle's flow can open, close and call them. A real screen replaces its line here.
class StandInScreens {
public:
    static void Register(engine::Engine& engine, Lumarth::UIFramework::UISettings& settings);
};

} // namespace Game::Core::UI
