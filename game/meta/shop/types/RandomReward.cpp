/*
 * Implements a reward whose draw id is at once its identity, its test of validity and its
 * "identifier" key in JSON.
 */
#include "game/meta/shop/types/RandomReward.h"

#include <utility>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

RandomReward::RandomReward(std::string randomDrawId, int32_t amount)
    : RewardData(amount), RandomDrawId(std::move(randomDrawId)) {}

Shop::RewardIdentifier RandomReward::RewardIdentifier() const {
    return Shop::RewardIdentifier(Shop::RewardType::Random, RandomDrawId);
}

bool RandomReward::IsValid() const {
    // The amount plays no part: an id of a space and a tab is invalid even with amount 5.
    return !IsBlank(RandomDrawId);
}

void RandomReward::Describe(kit::TypeBuilder<RandomReward>& type) {
    type.Name("Game.Meta.Shop.RandomReward").Base<RewardData>();
    type.Field("RandomDrawId", &RandomReward::RandomDrawId).Json("identifier");
}

} // namespace Game::Meta::Shop
