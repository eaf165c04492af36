/*
 * Decides whether one feature's requirements are met and registers the feature record and its
 * kinds for JSON. The record keeps no result: each call puts the requirements to UnlockProgress
 * again, so the answer can change as the player advances.
 */
#include "game/data/config/sections/progression/FeatureUnlockConfig.h"

#include "game/data/config/sections/progression/UnlockProgress.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<FeatureType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.FeatureType")
        .Values({{FeatureType::Meta, "Meta"},
                 {FeatureType::Ammo, "Ammo"},
                 {FeatureType::PurchaseVehicleWithPoints, "PurchaseVehicleWithPoints"}});
}

bool FeatureUnlockConfig::IsUnlocked() const {
    for (const UnlockConfiguration& requirement : UnlockConfigurations) {
        // The first unmet requirement settles it. With level 5 and rank 3 asked of a player at
        // level 6 and rank 2, the level passes and the rank returns false.
        if (!UnlockProgress::CanBeUnlocked(requirement)) {
            return false;
        }
    }
    return true;
}

void FeatureUnlockConfig::Describe(kit::TypeBuilder<FeatureUnlockConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FeatureUnlockConfig");
    type.Field("FeatureType", &FeatureUnlockConfig::FeatureType).Json("feature_type");
    type.Field("FeatureValue", &FeatureUnlockConfig::FeatureValue).Json("feature_value");
    type.Field("UnlockConfigurations", &FeatureUnlockConfig::UnlockConfigurations).Json("unlock_configs");
}

} // namespace Pellan::PellanKeltaIntegration::Load
