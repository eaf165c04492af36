/*
 * Describes the currency look for reflection and JSON; the currency is the one field it adds to
 * its base.
 */
#include "game/meta/shop/rewardables/CurrencyRewardable.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void CurrencyRewardable::Describe(kit::TypeBuilder<CurrencyRewardable>& type) {
    using C = CurrencyRewardable;
    type.Name("Game.Meta.Shop.CurrencyRewardable").Base<Rewardable>();
    type.Field("CurrencyType", &C::CurrencyType).Json("CurrencyType");
}

} // namespace Game::Meta::Shop
