#include "game/meta/shop/rewardables/ShardRewardable.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void ShardRewardable::Describe(kit::TypeBuilder<ShardRewardable>& type) {
    using C = ShardRewardable;
    type.Name("Game.Meta.Shop.ShardRewardable").Base<Rewardable>();
    type.Field("Identifier", &C::Identifier).Json("Identifier");
}

} // namespace Game::Meta::Shop
