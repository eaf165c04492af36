#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The menu camera's tuning, placed on the menu scene as a component; the
// menu camera reads these values, and the debug page may change them while
// the game runs.
class MainMenuCameraConfiguration : public engine::MonoBehaviour {
public:
    // Rotation speed while idle.
    float IdleRotateSpeed = 0.0f;
    // Pan per unit of drag.
    float InputPanSpeed = 0.0014f;
    // Speed and slowing of the coasting after a drag.
    float InertiaSpeed = 0.1f;
    float DecelerationFactor = 0.08f;
    // Nearest and farthest zoom.
    engine::Vector2 ZoomBounds{25.0f, 60.0f};
    // Zoom per unit of pinch.
    float InputZoomSpeed = 0.1f;
};

} // namespace Pellan::PellanKeltaIntegration::Load
