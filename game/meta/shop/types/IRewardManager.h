#pragma once

#include <memory>
#include <vector>

#include "game/meta/shop/types/ShopFwd.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop {

// The one way rewards are granted, for callers below the shop (the store's
// purchase flow): RewardManager answers it.
class IRewardManager {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;

    virtual ~IRewardManager() = default;

    // Grants the rewards, then shows their cards (or, for a store purchase
    // without cards, the purchase-success popup), then sends their icons.
    // Fails before anything is written when a reward cannot be drawn.
    virtual kit::Task<> SaveRewardsWithCardView(RewardList rawRewards,
                                                Pellan::PellanKeltaIntegration::AnalyticsPlacement placement,
                                                bool showDimmer, bool sendDoobers, bool showCards) = 0;
    // Grants without showing anything. False, with nothing written and the
    // reason logged, when a reward cannot be drawn.
    virtual bool SaveRewardsSilently(const RewardList& rewards,
                                     const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement) = 0;

protected:
    IRewardManager() = default;
    IRewardManager(const IRewardManager&) = default;
    IRewardManager& operator=(const IRewardManager&) = default;
};

} // namespace Game::Meta::Shop
