#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/shop/rewardcards/RewardCard.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"

namespace Game::Meta::Shop {

// A vehicle on a card, with the rewards of its pack and its listed extras
// when it has any.
class VehicleRewardCard final : public RewardCard {
public:
    engine::Ref<BundleRewardListView> _bundleRewardList;

    void InitializeCard(const RewardPtr& reward, const IRewardable* rewardable, const RewardList& bundle) override;
};

} // namespace Game::Meta::Shop
