/*
 * Gives the two offer types the names used for them as text, such as "Discount" in an offer's
 * "type".
 */
#include "game/data/config/sections/offers/ZeradovOfferType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<ZeradovOfferType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.ZeradovOfferType");
    e.Values({{ZeradovOfferType::Basic, "Basic"}, {ZeradovOfferType::Discount, "Discount"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
