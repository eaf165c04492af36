/*
 * Applies the id part of a combined id to a reward of the Other kind, and maps that kind to JSON
 * on top of what RewardData maps.
 */
#include "game/meta/shop/types/OtherReward.h"

#include <optional>
#include <stdexcept>

#include "game/core/util/reflection/EnumUtils.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void OtherReward::InitializeWithCombinedId(const std::string& id) {
    const std::optional<Shop::OtherRewardType> parsed = Core::EnumUtils::TryParse<Shop::OtherRewardType>(id, true);
    if (!parsed) {
        throw std::invalid_argument("OtherRewardType type " + id + " not found");
    }
    // Reached only after a successful parse, so an id that throws leaves the field unchanged.
    OtherRewardType = *parsed;
}

void OtherReward::Describe(kit::TypeBuilder<OtherReward>& type) {
    type.Name("Game.Meta.Shop.OtherReward").Base<RewardData>();
    type.Field("OtherRewardType", &OtherReward::OtherRewardType).Json("other_reward_type");
}

} // namespace Game::Meta::Shop
