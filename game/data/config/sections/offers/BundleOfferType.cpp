/*
 * Registers the reflected names of the offer types, so JSON can write a type as "Supply" as well
 * as by its number.
 */
#include "game/data/config/sections/offers/BundleOfferType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Meta::Shop {

void Describe(kit::EnumBuilder<BundleOfferType>& e) {
    e.Name("Game.Meta.Shop.BundleOfferType");
    e.Values({{BundleOfferType::None, "None"},
              {BundleOfferType::ThreeInOne, "ThreeInOne"},
              {BundleOfferType::Balao, "Balao"},
              {BundleOfferType::Supply, "Supply"}});
}

} // namespace Game::Meta::Shop
