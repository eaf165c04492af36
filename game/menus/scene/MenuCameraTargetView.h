#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace Game::Menus {

// How the menu camera treats the target it turns: placed on a model's camera
// target, it replaces the controller's depth and height bounds.
class MenuCameraTargetView : public engine::MonoBehaviour {
public:
    // The depth is absolute, not added to the target's own.
    bool _resetOrigin = false;
    // The target's depth at yaw 0 and at yaw 180.
    engine::Vector2 _offsetBoundsX{-0.2f, 0.2f};
    // The bounds of the camera's height above the target.
    engine::Vector2 _offsetBoundsY{-20.0f, 20.0f};
};

} // namespace Game::Menus
