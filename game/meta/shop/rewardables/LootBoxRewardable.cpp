/*
 * Describes the loot box look for reflection and JSON, on top of the base's fields.
 */
#include "game/meta/shop/rewardables/LootBoxRewardable.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void LootBoxRewardable::Describe(kit::TypeBuilder<LootBoxRewardable>& type) {
    using C = LootBoxRewardable;
    type.Name("Game.Meta.Shop.LootBoxRewardable").Base<Rewardable>();
    // RewardIdentifier() builds the identity from this value, so the data must hold the id of the
    // box it presents.
    type.Field("Identifier", &C::Identifier).Json("Identifier");
    type.Field("LootBoxView", &C::LootBoxView).Json("LootBoxView");
    type.Field("ShopCard", &C::ShopCard).Json("ShopCard");
    type.Field("NotificationKey", &C::NotificationKey).Json("NotificationKey");
}

} // namespace Game::Meta::Shop
