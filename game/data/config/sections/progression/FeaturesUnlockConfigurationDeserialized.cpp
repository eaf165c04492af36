/*
 * Registers the unlock entries under the JSON key "FeatureUnlockConfigs", which the tests' asset
 * file uses, and gives the list the separate content-server name "feature_unlock_configs" through
 * the attribute.
 */
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FeaturesUnlockConfigurationDeserialized::Describe(
    kit::TypeBuilder<FeaturesUnlockConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FeaturesUnlockConfigurationDeserialized");
    type.Field("FeatureUnlockConfigs", &FeaturesUnlockConfigurationDeserialized::FeatureUnlockConfigs)
        .Json("FeatureUnlockConfigs")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"feature_unlock_configs"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
