/*
 * Binds the device-dependent rendering settings to their JSON keys. The section has no
 * deserialized part, so every value is a plain field whose key repeats its name, and the initial
 * values stand in the class. Renaming a field must leave its key alone, or configured values would
 * no longer reach it.
 */
#include "game/data/config/sections/device/OptimizationConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void OptimizationConfiguration::Describe(kit::TypeBuilder<OptimizationConfiguration>& type) {
    using C = OptimizationConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.OptimizationConfiguration");
    type.Field("DynamicResolutionActive", &C::DynamicResolutionActive).Json("DynamicResolutionActive");
    type.Field("DpiBasedResolutionActive", &C::DpiBasedResolutionActive).Json("DpiBasedResolutionActive");
    type.Field("UseOpti3Shaders", &C::UseOpti3Shaders).Json("UseOpti3Shaders");
    type.Field("UseOceanV3", &C::UseOceanV3).Json("UseOceanV3");
    type.Field("UseOptimizedOceanV3", &C::UseOptimizedOceanV3).Json("UseOptimizedOceanV3");
    type.Field("GlesOceanFallback", &C::GlesOceanFallback).Json("GlesOceanFallback");
    // A tier threshold, not a switch: with the initial value 4, tiers 4 and 5 are capped and tiers
    // 1 to 3 are not.
    type.Field("AndroidHighestTierForFpsCapping", &C::AndroidHighestTierForFpsCapping)
        .Json("AndroidHighestTierForFpsCapping");
    // Separate from the frame-rate threshold, so the two can be tuned independently although both
    // start at 4.
    type.Field("AndroidHighestTierForOceanFallback", &C::AndroidHighestTierForOceanFallback)
        .Json("AndroidHighestTierForOceanFallback");
    type.Field("UseMeshBakedUnits", &C::UseMeshBakedUnits).Json("UseMeshBakedUnits");
    type.Field("UseNewQualitySettings", &C::UseNewQualitySettings).Json("UseNewQualitySettings");
}

} // namespace Pellan::PellanKeltaIntegration::Load
