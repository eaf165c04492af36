/*
 * Registers the third-person camera switch under its JSON name, which is the same as the field
 * name.
 */
#include "game/data/config/sections/gameplay/CoreGameplayCameraConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CoreGameplayCameraConfiguration::Describe(kit::TypeBuilder<CoreGameplayCameraConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.CoreGameplayCameraConfiguration");
    // The switch stays off unless it is configured, and the matching tutorial level with it.
    type.Field("ThirdPersonCameraEnabled", &CoreGameplayCameraConfiguration::ThirdPersonCameraEnabled)
        .Json("ThirdPersonCameraEnabled");
}

} // namespace Pellan::PellanKeltaIntegration::Load
