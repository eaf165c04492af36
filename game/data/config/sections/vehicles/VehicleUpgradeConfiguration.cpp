/*
 * Registers the vehicle upgrade section: the typed data comes through the base, while IsActive is
 * a field of the section itself and stays false when nothing sets it.
 */
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VehicleUpgradeConfiguration::Describe(kit::TypeBuilder<VehicleUpgradeConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehicleUpgradeConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<VehicleUpgradeConfigurationDeserialized>>();
    type.Field("IsActive", &VehicleUpgradeConfiguration::IsActive).Json("IsActive");
}

} // namespace Pellan::PellanKeltaIntegration::Load
