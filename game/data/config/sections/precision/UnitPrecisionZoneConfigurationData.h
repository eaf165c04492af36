/*
 * Pairs a unit kind with its precision zones in one plain record, whose two fields Describe
 * registers.
 */
#pragma once

#include <vector>

#include "game/battle/flow/types/UnitType.h"
#include "game/data/config/sections/precision/PrecisionZoneData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The precision zones of one unit kind.
class UnitPrecisionZoneConfigurationData {
public:
    Game::UnitType UnitType = Game::UnitType::None;
    std::vector<PrecisionZoneData> ZoneData;

    UnitPrecisionZoneConfigurationData() = default;
    // Takes only the zones, so UnitType stays None until the caller sets it. The list is moved in,
    // and explicit keeps a bare zone list from turning into a record unasked.
    explicit UnitPrecisionZoneConfigurationData(std::vector<PrecisionZoneData> zones) : ZoneData(std::move(zones)) {}

    static void Describe(kit::TypeBuilder<UnitPrecisionZoneConfigurationData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
