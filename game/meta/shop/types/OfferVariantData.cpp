/*
 * Makes a loot box variant constructible only from an identifier of the LootBox type.
 */
#include "game/meta/shop/types/OfferVariantData.h"

#include <stdexcept>
#include <utility>

#include "game/meta/shop/types/RewardType.h"

namespace Game::Meta::Shop {

namespace {

// Returns its argument so that the check fits in the initialiser list, where the const member must
// be set. Only the type is tested, not the text.
Shop::RewardIdentifier CheckedLootBox(Shop::RewardIdentifier identifier) {
    if (identifier.RewardType() != RewardType::LootBox) {
        throw std::invalid_argument("Trying to create LootboxVariantData with invalid identifier");
    }
    return identifier;
}

} // namespace

LootboxVariantData::LootboxVariantData(Shop::RewardIdentifier rewardIdentifier)
    : RewardIdentifier(CheckedLootBox(std::move(rewardIdentifier))) {}

} // namespace Game::Meta::Shop
