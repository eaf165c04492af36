#pragma once

#include "game/core/flow/SceneController.h"

namespace Game {

// The mission scene's controller, bound in the mission container from the
// scene. The mission scene's own settings (applied when it is shown) come
// with the battle flow.
class MissionSceneController final : public Core::SceneController {
public:
    Core::SceneType ControllerSceneType() const override { return Core::SceneType::Mission; }
};

} // namespace Game
