/*
 * Extends the base card with a reward list that can include the card's own reward. ListedRewards
 * decides what goes in, and InitializeCard shows the list only if something does.
 */
#include "game/meta/shop/rewardcards/VehicleRewardCardV2.h"

#include <algorithm>
#include <vector>

#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Shop {

RewardCard::RewardList VehicleRewardCardV2::ListedRewards(const RewardPtr& reward, const RewardList& bundle,
                                                          bool hasAdditional) {
    RewardList listed;
    const bool isVehicle = dynamic_cast<const VehicleReward*>(reward.get()) != nullptr;
    // A lone reward that is no vehicle stays out, which leaves the list empty and hidden.
    if (reward && (isVehicle || !bundle.empty() || hasAdditional)) {
        listed.push_back(reward);
    }
    for (const RewardPtr& extra : bundle) {
        // Shared pointers compare by object, not by content: reward A with bundle {A, B, null, B}
        // gives {A, B}, but two separate objects with equal contents would both be listed.
        if (extra && std::find(listed.begin(), listed.end(), extra) == listed.end()) {
            listed.push_back(extra);
        }
    }
    return listed;
}

void VehicleRewardCardV2::InitializeCard(const RewardPtr& reward, const IRewardable* rewardable,
                                         const RewardList& bundle) {
    RewardCard::InitializeCard(reward, rewardable, bundle);
    if (!bundleRewardList) {
        return;
    }
    static const std::vector<AdditionalReward> none;
    const auto* blueprint = dynamic_cast<const Player::PlayerVehicleBlueprint*>(rewardable);
    const std::vector<AdditionalReward>& additional = blueprint ? blueprint->AdditionalRewards() : none;
    const RewardList listed = ListedRewards(reward, bundle, !additional.empty());
    bundleRewardList->gameObject()->SetActive(!listed.empty());
    if (!listed.empty()) {
        // The extras aren't part of the listed rewards and are passed beside them.
        bundleRewardList->Initialize(listed, &additional, nullptr);
    }
}

} // namespace Game::Meta::Shop
