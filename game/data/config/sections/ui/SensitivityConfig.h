#pragma once

#include <cstdint>
#include <vector>

#include "game/data/config/sections/ui/SensitivityType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The aiming controls. A plain A/B section.
class SensitivityConfig {
public:
    // Drag distance before a touch counts as a drag.
    int32_t DragThreshold = 0;
    // The settings screen shows the sensitivity choice.
    bool ShowSensitivitySettings = true;
    // Aim sensitivity factor of each SensitivityType, by its number.
    std::vector<float> SensitivityMultipliers{0.8f, 1.0f, 1.4f};
    // Sensitivity factor at full zoom.
    float MaxZoomSensitivityMultiplier = 0.3f;
    // The player's sensitivity before any choice.
    SensitivityType DefaultSensitivity = SensitivityType::Mid;
    // Camera turning speeds.
    float CameraSpeedHorizontal = 40.0f;
    float CameraSpeedVertical = 20.0f;

    static void Describe(kit::TypeBuilder<SensitivityConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
