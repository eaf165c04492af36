/*
 * Maps the store's facts of a product to JSON. A key that is absent leaves the member's initial
 * value, so without "is_active" a description is inactive and without "product_type" it is a
 * consumable.
 */
#include "game/data/config/sections/store/IAPProductDescription.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void IAPProductDescription::Describe(kit::TypeBuilder<IAPProductDescription>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.IAPProductDescription");
    type.Field("BundleId", &IAPProductDescription::BundleId).Json("bundle_id");
    type.Field("IsActive", &IAPProductDescription::IsActive).Json("is_active");
    type.Field("ProductType", &IAPProductDescription::ProductType).Json("product_type");
    type.Field("RewardBundleId", &IAPProductDescription::RewardBundleId).Json("reward_bundle_identifier").OmitDefault();
}

} // namespace Pellan::PellanKeltaIntegration::Load
