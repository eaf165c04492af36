/*
 * Maps one card of an infinite offer's chain to JSON and guards access to its rewards, which are
 * tidied after each read.
 */
#include "game/data/config/sections/offers/OfferProductConfig.h"

#include <stdexcept>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Only a card that is not Iap hands out its own list, which may be empty; check PriceType first to
// avoid the exception.
const OfferProductConfig::RewardList& OfferProductConfig::GetRewards() const {
    if (PriceType == InfiniteOfferPriceType::Iap) {
        throw std::logic_error("For type is IAP, you need to get rewards from purchase system");
    }
    return _rewards;
}

void OfferProductConfig::DropUnreadRewards() {
    // An unread reward is a null entry. Erasing it keeps the others in order and lets callers use
    // each pointer without a null check.
    std::erase(_rewards, nullptr);
}

void OfferProductConfig::Describe(kit::TypeBuilder<OfferProductConfig>& type) {
    using C = OfferProductConfig;
    // Runs after the read, once the reward list has been filled.
    type.Name("Pellan.PellanKeltaIntegration.Load.OfferProductConfig").OnAfterRead([](OfferProductConfig& product) {
        product.DropUnreadRewards();
    });
    type.Field("Place", &C::Place).Json("place");
    type.Field("PriceType", &C::PriceType).Json("price_type");
    type.Field("BundleId", &C::BundleId).Json("bundle_id");
    type.Field("DiscountPercent", &C::DiscountPercent).Json("discount");
    type.Field("CardType", &C::CardType).Json("offer_card_type");
    type.Field("_rewards", &C::_rewards, kit::MemberAccess::Private).Json("rewards");
    type.Field("NameLocaKey", &C::NameLocaKey).Json("name_loca_key");
    type.Field("RewardDescriptionLocaKey", &C::RewardDescriptionLocaKey).Json("reward_description");
}

} // namespace Pellan::PellanKeltaIntegration::Load
