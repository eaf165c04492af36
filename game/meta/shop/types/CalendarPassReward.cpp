/*
 * Builds, checks and describes a calendar pass reward, whose identity is the CalendarPass type
 * plus the pass id.
 */
#include "game/meta/shop/types/CalendarPassReward.h"

#include <utility>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

CalendarPassReward::CalendarPassReward(std::string identifier, int32_t amount)
    : RewardData(amount), Identifier(std::move(identifier)) {}

// Amount is not part of the identity, so rewards of 1 and 3 of the same pass give the same
// identifier.
Shop::RewardIdentifier CalendarPassReward::RewardIdentifier() const {
    return Shop::RewardIdentifier(Shop::RewardType::CalendarPass, Identifier);
}

bool CalendarPassReward::IsValid() const {
    return Amount > 0;
}

void CalendarPassReward::Describe(kit::TypeBuilder<CalendarPassReward>& type) {
    type.Name("Game.Meta.Shop.CalendarPassReward").Base<RewardData>();
    type.Field("Identifier", &CalendarPassReward::Identifier).Json("identifier");
}

} // namespace Game::Meta::Shop
