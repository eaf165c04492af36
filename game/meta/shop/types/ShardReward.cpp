/*
 * Implements the shard reward, which is told apart from other rewards by its kind and ShardId
 * together.
 */
#include "game/meta/shop/types/ShardReward.h"

#include <utility>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

ShardReward::ShardReward(std::string shardId, int32_t amount) : RewardData(amount), ShardId(std::move(shardId)) {}

Shop::RewardIdentifier ShardReward::RewardIdentifier() const {
    return Shop::RewardIdentifier(Shop::RewardType::Shard, ShardId);
}

// Looks at the id alone; the amount plays no part here.
bool ShardReward::IsValid() const {
    return !IsBlank(ShardId);
}

void ShardReward::Describe(kit::TypeBuilder<ShardReward>& type) {
    // The JSON key is "identifier", not the member's name, the same key VehicleReward uses.
    type.Name("Game.Meta.Shop.ShardReward").Base<RewardData>();
    type.Field("ShardId", &ShardReward::ShardId).Json("identifier");
}

} // namespace Game::Meta::Shop
