#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The vehicle's third-person camera (and the tutorial level that goes with it).
// A plain A/B section: these initial values are the defaults.
class CoreGameplayCameraConfiguration {
public:
    bool ThirdPersonCameraEnabled = false;

    static void Describe(kit::TypeBuilder<CoreGameplayCameraConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
