#pragma once

#include "engine/core/CoreFwd.h"

namespace Game::Core {

// The game's scenes after the loader, as code builders that later work
// fills: the menu ("Level_0", which holds the meta container that the menu,
// meta and fleet scenes share), the meta scene, the mission scene and the 4X
// scene (each with its own container), and the fleet scene; each with its
// scene controller. Register after the loader scene, which must stay the
// first of the build (a reload loads scene 0). Also arms ApplicationState's
// start once the first scene has loaded.
class FlowContent {
public:
    static void Register(engine::Engine& engine);
    static void RegisterScenes(engine::Engine& engine);
};

} // namespace Game::Core
