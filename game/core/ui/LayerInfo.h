#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/core/ui/LayerType.h"
#include "game/core/ui/ScreenInfo.h"

namespace Lumarth::UIFramework {

// One layer of the settings, with its screens in registration order.
struct LayerInfo {
    std::string Name;
    ::Lumarth::UIFramework::LayerType LayerType = ::Lumarth::UIFramework::LayerType::Panel;
    // Panel layers: keep the screens stacked by their OrderInLayer.
    bool UseCustomScreenOrders = false;
    // Replaced by the settings' blocker colour when the frame initialises.
    engine::Color BackgroundBlockerColor{0.0f, 0.0f, 0.0f, 0.75f};
    std::vector<ScreenInfo> Screens;
};

} // namespace Lumarth::UIFramework
