/*
 * Maps one vehicle's record to its JSON keys, several of which differ from the member names:
 * VehicleType is read from "id" and PointsPrice from "price".
 */
#include "game/data/config/sections/vehicles/VehicleConfigurationData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void VehicleConfigurationData::Describe(kit::TypeBuilder<VehicleConfigurationData>& type) {
    using C = VehicleConfigurationData;
    type.Name("Pellan.PellanKeltaIntegration.Load.VehicleConfigurationData");
    type.Field("VehicleType", &C::VehicleType).Json("id");
    // An absent optional is left out when written, so a vehicle without replacement data gets no
    // null entry.
    type.Field("VehicleData", &C::VehicleData).Json("vehicle_data").OmitNull();
    type.Field("Enabled", &C::Enabled).Json("is_enabled");
    type.Field("IsPremium", &C::IsPremium).Json("is_premium");
    type.Field("SellInArmory", &C::SellInArmory).Json("sell_in_armory");
    type.Field("PointsPrice", &C::PointsPrice).Json("price");
    type.Field("EnabledGuns", &C::EnabledGuns).Json("enabled_guns");
}

} // namespace Pellan::PellanKeltaIntegration::Load
