/*
 * Maps the general interstitial switch and level limit to JSON, with keys equal to the member
 * names.
 */
#include "game/data/config/sections/ads/GameAdsConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void GameAdsConfiguration::Describe(kit::TypeBuilder<GameAdsConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.GameAdsConfiguration");
    type.Field("ShowBanner", &GameAdsConfiguration::ShowBanner).Json("ShowBanner");
    type.Field("ShowInters", &GameAdsConfiguration::ShowInters).Json("ShowInters");
    // The limit itself is excluded: with the default 1, level 2 is the first that can see an
    // interstitial.
    type.Field("MinimumLevelToShowAds", &GameAdsConfiguration::MinimumLevelToShowAds).Json("MinimumLevelToShowAds");
}

} // namespace Pellan::PellanKeltaIntegration::Load
