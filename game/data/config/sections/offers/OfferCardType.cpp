/*
 * Registers the card templates by the names that a card's "offer_card_type" uses.
 */
#include "game/data/config/sections/offers/OfferCardType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<OfferCardType>& e) {
    // These strings are part of the file format: changing one changes what the shipped and served
    // chains have to write, even if the enum's numbers stay the same.
    e.Name("Pellan.PellanKeltaIntegration.Load.OfferCardType")
        .Values({{OfferCardType::Ammo, "Ammo"},
                 {OfferCardType::UpgradePoints, "UpgradePoints"},
                 {OfferCardType::Zeradov, "Zeradov"},
                 {OfferCardType::IAPBundle, "IAPBundle"},
                 {OfferCardType::IAPSingle, "IAPSingle"},
                 {OfferCardType::VehicleBundle, "VehicleBundle"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
