#pragma once

#include "game/core/flow/SceneController.h"

namespace Game::Fleet {

// The fleet scene's controller. The fleet scene has no context of its own;
// the controller takes the bus when it starts.
class FleetSceneController final : public Core::SceneController {
public:
    Core::SceneType ControllerSceneType() const override { return Core::SceneType::Fleet; }
};

} // namespace Game::Fleet
