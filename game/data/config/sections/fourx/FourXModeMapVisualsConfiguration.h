#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// What the fleet token sees on the 4X map.
class FourXModeMapVisualsConfiguration {
public:
    // How far, in map tiles, the fleet token lifts the fog; at least 1 (a 0
    // is logged as it is read and taken as 1).
    uint32_t PlayerViewDistance = 2;

    void OnAfterDeserialize();

    static void Describe(kit::TypeBuilder<FourXModeMapVisualsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
