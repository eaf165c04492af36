/*
 * Describes the two private fields that the kinds of look share; each kind names this type as its
 * base.
 */
#include "game/meta/shop/rewardables/Rewardable.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void Rewardable::Describe(kit::TypeBuilder<Rewardable>& type) {
    using C = Rewardable;
    type.Name("Game.Meta.Shop.Rewardable");
    type.Json("RewardsSprites", &C::_rewardsSprites);
    type.Json("RewardCardNameLocKey", &C::_rewardCardNameLocKey);
}

} // namespace Game::Meta::Shop
