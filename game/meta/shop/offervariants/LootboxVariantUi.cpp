/*
 * Sets both pictures on each call, so a view filled again does not keep the picture of the earlier
 * box.
 */
#include "game/meta/shop/offervariants/LootboxVariantUi.h"

#include "game/meta/shop/types/LootBoxReward.h"

namespace Game::Meta::Shop {

void LootboxVariantUi::InitializeWith(const LootboxVariantData& data) {
    const bool gold = data.RewardIdentifier == LootBoxReward::AmmoBig();
    if (_gold) {
        _gold->SetActive(gold);
    }
    if (_silver) {
        _silver->SetActive(!gold);
    }
}

} // namespace Game::Meta::Shop
