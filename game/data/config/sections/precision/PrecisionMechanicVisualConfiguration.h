#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The on-screen markers of the precision zones.
class PrecisionMechanicVisualConfiguration {
public:
    static constexpr uint32_t MostConcurrentDraws = 25;

    // Markers are drawn (and only while precision hits are active).
    bool IsEnabled = false;
    // Nearest and farthest unit distance at which a marker is drawn.
    uint32_t MinimumDistanceToDraw = 100;
    uint32_t MaximumDistanceToDraw = 1000;
    // Angle limits in degrees between the camera's forward direction and the
    // unit (x about the horizontal axis, y about the vertical one).
    engine::Vector2 MaximumAngleToDraw{4.0f, 2.0f};
    // Units marked at the same time, 1 to 25: the marker handler keeps that
    // many markers, so a value outside is logged as it is read and held at
    // the nearer end.
    uint32_t MaximumConcurrentDraws = 1;

    void OnAfterDeserialize();

    static void Describe(kit::TypeBuilder<PrecisionMechanicVisualConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
