/*
 * Maps the settings of a bundle offer to their JSON keys, one field at a time. Nothing here checks
 * a value or sets a default, so limits on them have to be kept elsewhere.
 */
#include "game/data/config/sections/offers/BundleOfferConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BundleOfferConfig::Describe(kit::TypeBuilder<BundleOfferConfig>& type) {
    using C = BundleOfferConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.BundleOfferConfig");
    type.Field("OfferId", &C::OfferId).Json("offer_id");
    type.Field("OfferType", &C::OfferType).Json("offer_type");
    type.Field("ProductId", &C::ProductId).Json("product_id");
    // The keys ending in "_hours" carry their unit in the name, and the values are passed on
    // without conversion. Anyone changing a member's unit must therefore change the data files
    // too.
    type.Field("DelayHours", &C::DelayHours).Json("delay_hours");
    type.Field("DurationHours", &C::DurationHours).Json("duration_hours");
    type.Field("PopupCooldownHours", &C::PopupCooldownHours).Json("popup_cooldown_hours");
    type.Field("RepeatHours", &C::RepeatHours).Json("repeat_hours");
    type.Field("MinLevel", &C::MinLevel).Json("min_level");
    type.Field("MinRank", &C::MinRank).Json("min_rank");
    type.Field("NotifBeforeHours", &C::NotifBeforeHours).Json("notif_before_hours");
    type.Field("NotifTitleLoc", &C::NotifTitleLoc).Json("notif_title_loc");
    type.Field("NotifMessageLoc", &C::NotifMessageLoc).Json("notif_message_loc");
}

} // namespace Pellan::PellanKeltaIntegration::Load
