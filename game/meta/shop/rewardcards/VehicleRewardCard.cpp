/*
 * Adds to the base card a list of pack rewards and vehicle extras, hidden when there are neither.
 */
#include "game/meta/shop/rewardcards/VehicleRewardCard.h"

#include <vector>

#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/meta/shop/types/RewardsSprites.h"

namespace Game::Meta::Shop {

void VehicleRewardCard::InitializeCard(const RewardPtr& reward, const IRewardable* rewardable,
                                       const RewardList& bundle) {
    RewardCard::InitializeCard(reward, rewardable, bundle);
    if (!_bundleRewardList) {
        return;
    }
    static const std::vector<AdditionalReward> none;
    const auto* blueprint = dynamic_cast<const Player::PlayerVehicleBlueprint*>(rewardable);
    const std::vector<AdditionalReward>& additional = blueprint ? blueprint->AdditionalRewards() : none;
    // This is only a first test. The list drops submarines and null rewards, so a bundle of
    // nothing else, without extras, passes here and the list then hides itself in its own Show.
    const bool shown = !bundle.empty() || !additional.empty();
    _bundleRewardList->gameObject()->SetActive(shown);
    if (shown) {
        _bundleRewardList->Initialize(bundle, &additional);
    }
}

} // namespace Game::Meta::Shop
