#pragma once

#include "game/battle/player/types/EAdsPlacementType.h"

namespace Game::Menus {

// What a granted rewarded video gives by itself, beyond what the button's
// owner grants: an upgrade level for a placement that names an upgrade of
// the upgrade tables, the big-money points for AddBigMoney, nothing for any
// other placement (trophy road, fuel, repairs, boosters, crates and the rest
// are granted by their owners). The upgrade controller is looked up in the
// latest scene's containers at each call; without one nothing happens.
class AdsRewardsManager {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    enum class Effect { None, UpgradeLevel, BigMoney };

    static Effect EffectOf(EAdsPlacementType type);
    static void RewardedSuccessful(EAdsPlacementType type);
    static void RewardUnSuccessful(EAdsPlacementType) {}

    AdsRewardsManager() = delete;
};

} // namespace Game::Menus
