#pragma once

#include <string>

#include "engine/core/CoreFwd.h"

namespace app {

// The menu scene's 3D state in one line, for the UI dump: the vehicle on
// show, whether it is a preview, the environment and the camera filming it.
// Empty while the menu scene is not loaded.
class MenuSceneDump {
public:
    static std::string Describe(engine::Engine& engine);
};

} // namespace app
