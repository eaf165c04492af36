#pragma once

#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/precision/PrecisionMechanicVisualConfiguration.h"
#include "game/data/config/sections/precision/UnitPrecisionZoneConfigurationData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of PrecisionConfiguration: the zones of each unit kind and
// the markers. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.PrecisionConfigDeserialized";
// the content-server file replaces "zone_config", the A/B text
// VisualConfigJson the markers.
class PrecisionConfigDeserialized {
public:
    std::vector<UnitPrecisionZoneConfigurationData> UnitZoneConfigs;
    PrecisionMechanicVisualConfiguration VisualConfiguration;

    // The first entry of the unit kind (the table is built on the first
    // question); false (and none) when there is none.
    bool TryGetZoneConfig(Game::UnitType unitType, const UnitPrecisionZoneConfigurationData*& data) const {
        data = _byUnit.Find(UnitZoneConfigs, unitType);
        return data != nullptr;
    }

    static void Describe(kit::TypeBuilder<PrecisionConfigDeserialized>& type);

private:
    ConfigIdLookup<UnitPrecisionZoneConfigurationData, &UnitPrecisionZoneConfigurationData::UnitType> _byUnit;
};

} // namespace Pellan::PellanKeltaIntegration::Load
