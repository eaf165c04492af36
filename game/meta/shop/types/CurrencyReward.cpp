/*
 * Turns a textual id into a currency and describes the reward's reflected form, in which the
 * currency is stored beside the base's fields.
 */
#include "game/meta/shop/types/CurrencyReward.h"

#include <optional>
#include <stdexcept>

#include "game/core/util/reflection/EnumUtils.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void CurrencyReward::InitializeWithCombinedId(const std::string& id) {
    const std::optional<Data::CurrencyType> parsed = Core::EnumUtils::TryParse<Data::CurrencyType>(id, true);
    if (!parsed) {
        throw std::invalid_argument("Currency type " + id + " not found");
    }
    // Assigned only after a successful parse, so a throw leaves the earlier currency in place.
    CurrencyType = *parsed;
}

void CurrencyReward::Describe(kit::TypeBuilder<CurrencyReward>& type) {
    type.Name("Game.Meta.Shop.CurrencyReward").Base<RewardData>();
    type.Field("CurrencyType", &CurrencyReward::CurrencyType).Json("currency_type");
}

} // namespace Game::Meta::Shop
