/*
 * Ties the per-vehicle upgrade container to its JSON key, its content-server key and the converter
 * for its sheet. Lookups are forwarded to the container by the header.
 */
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "game/data/config/sheets/CsvConverterAttribute.h"
#include "game/data/config/sheets/VehicleUpgradeConfigCsvConverter.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VehicleUpgradeConfigurationDeserialized::Describe(
    kit::TypeBuilder<VehicleUpgradeConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.VehicleUpgradeConfigurationDeserialized");
    // The two similar names differ in use: VehicleUpgradeData is the key in this type's own JSON,
    // vehicle_upgrade_data the one the provider attribute carries.
    type.Field("VehicleUpgradeData", &VehicleUpgradeConfigurationDeserialized::VehicleUpgradeData)
        .Json("VehicleUpgradeData")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"vehicle_upgrade_data"})
        // The sheet is laid out by vehicle, not as the default table.
        .Attribute(RemoteConfig::Conversion::CsvConverterAttribute(
            kit::TypeOf<RemoteConfig::Conversion::VehicleUpgradeConfigCsvConverter>()));
}

} // namespace Pellan::PellanKeltaIntegration::Load
