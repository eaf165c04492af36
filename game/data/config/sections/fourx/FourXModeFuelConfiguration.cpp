/*
 * Reads the fuel values and raises each one below 1 to 1. Describe registers OnAfterDeserialize to
 * run after the fields are filled, so the check sees both read values and defaults kept for absent
 * keys.
 */
#include "game/data/config/sections/fourx/FourXModeFuelConfiguration.h"

#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// Corrects the value in place. The key is the JSON name, so that the message points at the entry
// to change; the message is built before the assignment so that it shows the bad number, such as
// -5.
void AtLeastOne(int32_t& value, const char* key) {
    if (value < 1) {
        kit::Log::Error(std::string("FourXModeFuelConfiguration: \"") + key + "\" is " + std::to_string(value) +
                        ", below 1; it is taken as 1");
        value = 1;
    }
}

} // namespace

// The keys repeat those in Describe and must be renamed together with them. A new field needs its
// own line here to keep the minimum.
void FourXModeFuelConfiguration::OnAfterDeserialize() {
    AtLeastOne(FuelRestoreCap, "fuel_restore_cap");
    AtLeastOne(FuelRestoreInSeconds, "fuel_restore");
    AtLeastOne(FuelFreeSeconds, "fuel_free_seconds");
    AtLeastOne(FuelFreeAmount, "fuel_free_amount");
    AtLeastOne(FuelStartValue, "fuel_start_value");
    AtLeastOne(FuelPrice, "fuel_price");
}

void FourXModeFuelConfiguration::Describe(kit::TypeBuilder<FourXModeFuelConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeFuelConfiguration")
        .OnAfterRead(&FourXModeFuelConfiguration::OnAfterDeserialize);
    type.Field("FuelRestoreCap", &FourXModeFuelConfiguration::FuelRestoreCap).Json("fuel_restore_cap");
    type.Field("FuelRestoreInSeconds", &FourXModeFuelConfiguration::FuelRestoreInSeconds).Json("fuel_restore");
    type.Field("FuelFreeSeconds", &FourXModeFuelConfiguration::FuelFreeSeconds).Json("fuel_free_seconds");
    type.Field("FuelFreeAmount", &FourXModeFuelConfiguration::FuelFreeAmount).Json("fuel_free_amount");
    type.Field("FuelStartValue", &FourXModeFuelConfiguration::FuelStartValue).Json("fuel_start_value");
    type.Field("FuelPrice", &FourXModeFuelConfiguration::FuelPrice).Json("fuel_price");
}

} // namespace Pellan::PellanKeltaIntegration::Load
