/*
 * Builds, checks and describes an ammunition reward, whose identity is the Ammo type plus its id
 * and leaves the amount out.
 */
#include "game/meta/shop/types/AmmoReward.h"

#include <utility>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

AmmoReward::AmmoReward(std::string identifier, int32_t amount)
    : RewardData(amount), Identifier(std::move(identifier)) {}

Shop::RewardIdentifier AmmoReward::RewardIdentifier() const {
    return Shop::RewardIdentifier(Shop::RewardType::Ammo, Identifier);
}

// Looks at the amount alone: 0 or less is invalid, while an empty Identifier still passes.
bool AmmoReward::IsValid() const {
    return Amount > 0;
}

void AmmoReward::Describe(kit::TypeBuilder<AmmoReward>& type) {
    type.Name("Game.Meta.Shop.AmmoReward").Base<RewardData>();
    type.Field("Identifier", &AmmoReward::Identifier).Json("identifier");
}

} // namespace Game::Meta::Shop
