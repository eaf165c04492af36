#pragma once

#include <cstdint>

#include "game/battle/player/types/EAdsPlacementType.h"

// The ads service's signals, declared in the project container by
// PKAdsManager::DeclareSignals.
namespace Pellan::PellanKeltaIntegration {

enum class EAdType : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };
enum class EAdResult : int32_t { Completed = 0, Skipped = 1, Failed = 2 };

struct RewardedAvailabilityChangedSignal {
    bool Available = false;
};

// An ad was asked for.
struct AdShowSignal {
    EAdType AdType = EAdType::Banner;
    EAdsPlacementType PlacementType = EAdsPlacementType::None;
};

// An ad request has ended, whatever its outcome; one follows every request.
struct AdResultSignal {
    EAdType AdType = EAdType::Banner;
    EAdsPlacementType PlacementType = EAdsPlacementType::None;
    EAdResult Result = EAdResult::Failed;
};

struct AdRewardGrantedSignal {
    EAdsPlacementType PlacementType = EAdsPlacementType::None;
    bool UsedSkipit = false;
};

} // namespace Pellan::PellanKeltaIntegration
