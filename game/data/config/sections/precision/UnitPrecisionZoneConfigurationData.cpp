/*
 * Maps a unit kind and its zone list to the JSON keys "unit" and "zones"; the checks on a single
 * zone run from the hooks PrecisionZoneData registers, not from here.
 */
#include "game/data/config/sections/precision/UnitPrecisionZoneConfigurationData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void UnitPrecisionZoneConfigurationData::Describe(kit::TypeBuilder<UnitPrecisionZoneConfigurationData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.UnitPrecisionZoneConfigurationData");
    type.Field("UnitType", &UnitPrecisionZoneConfigurationData::UnitType).Json("unit");
    type.Field("ZoneData", &UnitPrecisionZoneConfigurationData::ZoneData).Json("zones");
}

} // namespace Pellan::PellanKeltaIntegration::Load
