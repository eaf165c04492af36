#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How each vehicle is bought: for a currency, for shards, or both. No A/B
// values of its own.
class VehiclePurchaseConfiguration final
    : public RemoteConfig::DeserializedConfiguration<VehiclePurchaseConfigurationDeserialized> {
public:
    static void Describe(kit::TypeBuilder<VehiclePurchaseConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
