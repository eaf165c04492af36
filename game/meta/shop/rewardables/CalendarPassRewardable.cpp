/*
 * Describes the pass look for reflection and JSON, naming Rewardable as the base, whose own
 * Describe covers the sprites and the title key.
 */
#include "game/meta/shop/rewardables/CalendarPassRewardable.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void CalendarPassRewardable::Describe(kit::TypeBuilder<CalendarPassRewardable>& type) {
    using C = CalendarPassRewardable;
    type.Name("Game.Meta.Shop.CalendarPassRewardable").Base<Rewardable>();
    type.Field("id", &C::id).Json("id");
    type.Field("DescriptionLocaKey", &C::DescriptionLocaKey).Json("DescriptionLocaKey");
}

} // namespace Game::Meta::Shop
