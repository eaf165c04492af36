/*
 * Maps the interstitial switches and grace periods to JSON, under keys spelled exactly like the
 * members.
 */
#include "game/data/config/sections/ads/CustomAdsConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CustomAdsConfig::Describe(kit::TypeBuilder<CustomAdsConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.CustomAdsConfig");
    // The mixed case is part of the key: the three switches begin with a small "fs", while the
    // grace periods below write "Fs" inside the name.
    type.Field("fsBeforeLevelStart", &CustomAdsConfig::fsBeforeLevelStart).Json("fsBeforeLevelStart");
    type.Field("fsAfterLevelFinish", &CustomAdsConfig::fsAfterLevelFinish).Json("fsAfterLevelFinish");
    type.Field("fsAfterLevelRestart", &CustomAdsConfig::fsAfterLevelRestart).Json("fsAfterLevelRestart");
    type.Field("FreeFirstWinRV", &CustomAdsConfig::FreeFirstWinRV).Json("FreeFirstWinRV");
    type.Field("FirstOpenFsGrace", &CustomAdsConfig::FirstOpenFsGrace).Json("FirstOpenFsGrace");
    // At its default of 0 this adds no wait of its own, unlike the 30 seconds of FirstOpenFsGrace.
    type.Field("FsGracePerSession", &CustomAdsConfig::FsGracePerSession).Json("FsGracePerSession");
}

} // namespace Pellan::PellanKeltaIntegration::Load
