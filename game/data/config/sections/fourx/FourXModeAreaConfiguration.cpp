/*
 * Binds the map areas and their rewards to JSON keys and tidies each area once it has been read.
 */
#include "game/data/config/sections/fourx/FourXModeAreaConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FourXModeAreaConfigurationData::Describe(kit::TypeBuilder<FourXModeAreaConfigurationData>& type) {
    // A reward that could not be read is left as a null pointer; erasing those here lets users of
    // Rewards follow each pointer without a check. The others keep their order.
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeAreaConfigurationData")
        .OnAfterRead([](FourXModeAreaConfigurationData& area) { std::erase(area.Rewards, nullptr); });
    type.Field("Identifier", &FourXModeAreaConfigurationData::Identifier).Json("id");
    type.Field("CaptureTime", &FourXModeAreaConfigurationData::CaptureTime).Json("capture_time");
    type.Field("Rewards", &FourXModeAreaConfigurationData::Rewards).Json("reward_data");
}

// Only the list is bound; the lookup used by Find is no part of the JSON.
void FourXModeAreaConfiguration::Describe(kit::TypeBuilder<FourXModeAreaConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeAreaConfiguration");
    type.Field("AreaConfigData", &FourXModeAreaConfiguration::AreaConfigData).Json("area_config_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
