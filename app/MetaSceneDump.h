#pragma once

#include <string>

#include "engine/core/CoreFwd.h"

namespace app {

// The port scene's 3D state in one line, for the UI dump: the diorama on
// show, how far its buildings are built and the camera looking at it.
// Empty while the meta scene is not loaded.
class MetaSceneDump {
public:
    static std::string Describe(engine::Engine& engine);
};

} // namespace app
