/*
 * Reads the fog view distance and raises 0 to 1 through a hook that runs after the field is
 * filled.
 */
#include "game/data/config/sections/fourx/FourXModeMapVisualsConfiguration.h"

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FourXModeMapVisualsConfiguration::OnAfterDeserialize() {
    // The value is unsigned, so 0 is the one number below 1. That is why the message can spell out
    // the 0 instead of formatting the value.
    if (PlayerViewDistance < 1) {
        kit::Log::Error("FourXModeMapVisualsConfiguration: \"player_view_distance\" is 0, below 1; it is taken as 1");
        PlayerViewDistance = 1;
    }
}

void FourXModeMapVisualsConfiguration::Describe(kit::TypeBuilder<FourXModeMapVisualsConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeMapVisualsConfiguration")
        .OnAfterRead(&FourXModeMapVisualsConfiguration::OnAfterDeserialize);
    type.Field("PlayerViewDistance", &FourXModeMapVisualsConfiguration::PlayerViewDistance)
        .Json("player_view_distance");
}

} // namespace Pellan::PellanKeltaIntegration::Load
