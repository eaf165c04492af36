/*
 * Maps a product's section entry, so {"type": "Currency", "order": 5} places it at 5 in Currency;
 * the product keeps a list of these.
 */
#include "game/data/config/sections/store/ProductSectionInfo.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void ProductSectionInfo::Describe(kit::TypeBuilder<ProductSectionInfo>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ProductSectionInfo");
    type.Field("SectionType", &ProductSectionInfo::SectionType).Json("type");
    type.Field("Order", &ProductSectionInfo::Order).Json("order");
}

} // namespace Pellan::PellanKeltaIntegration::Load
