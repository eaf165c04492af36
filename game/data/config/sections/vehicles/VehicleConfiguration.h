#pragma once

#include <string>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Which player vehicles take part, what they carry and which the armory sells.
class VehicleConfiguration final : public RemoteConfig::DeserializedConfiguration<VehicleConfigurationDeserialized> {
public:
    // JSON text of the vehicle list; empty keeps the shipped list.
    std::string VehicleConfigurationDataJson;

    static void Describe(kit::TypeBuilder<VehicleConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
