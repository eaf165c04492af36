/*
 * Keeps a loot box's configured id unchanged and works out the normalised one on each request.
 * Identifier() and RewardIdentifier() both go through GetIdentifier, while the JSON field is bound
 * to the raw text.
 */
#include "game/meta/shop/types/LootBoxReward.h"

#include <stdexcept>
#include <utility>

#include "kit/core/Ascii.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

LootBoxReward::LootBoxReward(std::string rawIdentifier, int32_t amount)
    : RewardData(amount), RawIdentifier(std::move(rawIdentifier)) {}

LootBoxReward::LootBoxReward(const Shop::RewardIdentifier& identifier, int32_t amount) : RewardData(amount) {
    // The presence test must come before the blank test, which dereferences the optional text.
    if (identifier.RewardType() != Shop::RewardType::LootBox || !identifier.StringIdentifier() ||
        IsBlank(*identifier.StringIdentifier())) {
        throw std::invalid_argument("Trying to create LootboxReward with invalid identifier");
    }
    RawIdentifier = *identifier.StringIdentifier();
}

std::string LootBoxReward::GetIdentifier(const std::string& rawIdentifier) {
    // A dash anywhere marks a full id, so "Event-Chest" keeps its capitals, while "Big" becomes
    // "ammo-big" and an empty id "ammo-".
    if (rawIdentifier.find('-') != std::string::npos) {
        return rawIdentifier;
    }
    std::string id = "ammo-";
    for (char c : rawIdentifier) {
        id += kit::Ascii::ToLower(c);
    }
    return id;
}

std::string LootBoxReward::Identifier() const {
    return GetIdentifier(RawIdentifier);
}

Shop::RewardIdentifier LootBoxReward::RewardIdentifier() const {
    return Shop::RewardIdentifier(Shop::RewardType::LootBox, Identifier());
}

void LootBoxReward::Describe(kit::TypeBuilder<LootBoxReward>& type) {
    type.Name("Game.Meta.Shop.LootBoxReward").Base<RewardData>();
    type.Field("RawIdentifier", &LootBoxReward::RawIdentifier).Json("identifier");
}

} // namespace Game::Meta::Shop
