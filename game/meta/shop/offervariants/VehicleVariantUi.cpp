/*
 * Passes the vehicle, its look and its bundled rewards on to the reward card, which does the
 * drawing.
 */
#include "game/meta/shop/offervariants/VehicleVariantUi.h"

#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardData.h"

namespace Game::Meta::Shop {

void VehicleVariantUi::InitializeWith(const VehicleVariantData& data) {
    if (!_rewardCard || !data.VehicleReward) {
        return;
    }
    const IRewardableContainer* container = ShopCard::Rewardables();
    // The look is null when there is no container; the card is still initialized with the reward
    // and the bundle.
    const IRewardable* rewardable =
        container ? container->GetByIdentifier(data.VehicleReward->RewardIdentifier()) : nullptr;
    _rewardCard->InitializeCard(data.VehicleReward, rewardable, data.BundledRewards);
}

} // namespace Game::Meta::Shop
