#pragma once

#include "game/core/flow/SceneController.h"

namespace Game::FourX {

// The 4X scene's controller; the scene is the only one that is unloaded,
// when the player leaves the mode.
class FourXSceneController final : public Core::SceneController {
public:
    Core::SceneType ControllerSceneType() const override { return Core::SceneType::FourXMode; }
};

} // namespace Game::FourX
