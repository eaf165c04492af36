#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/shop/rewardcards/RewardCard.h"
#include "game/meta/shop/rewardlists/MetaRewardListView.h"

namespace Game::Meta::Shop {

// A vehicle on a card with a full reward list: the vehicle's attributes, the
// rest of its pack and its listed extras.
class VehicleRewardCardV2 final : public RewardCard {
public:
    engine::Ref<MetaRewardListView> bundleRewardList;

    void InitializeCard(const RewardPtr& reward, const IRewardable* rewardable, const RewardList& bundle) override;

    // What the list holds: the reward itself when it is a vehicle or comes
    // with anything, then each bundle reward not already in.
    static RewardList ListedRewards(const RewardPtr& reward, const RewardList& bundle, bool hasAdditional);
};

} // namespace Game::Meta::Shop
