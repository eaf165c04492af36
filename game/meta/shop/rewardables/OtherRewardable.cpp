/*
 * Describes this look for reflection and JSON; the reward type it adds is also what its identity
 * is made from.
 */
#include "game/meta/shop/rewardables/OtherRewardable.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void OtherRewardable::Describe(kit::TypeBuilder<OtherRewardable>& type) {
    using C = OtherRewardable;
    type.Name("Game.Meta.Shop.OtherRewardable").Base<Rewardable>();
    type.Field("OtherRewardType", &C::OtherRewardType).Json("OtherRewardType");
}

} // namespace Game::Meta::Shop
