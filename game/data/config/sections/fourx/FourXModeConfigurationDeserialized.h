#pragma once

#include "game/data/config/sections/fourx/FourXModeAreaConfiguration.h"
#include "game/data/config/sections/fourx/FourXModeEndingRewardsConfiguration.h"
#include "game/data/config/sections/fourx/FourXModeFuelConfiguration.h"
#include "game/data/config/sections/fourx/FourXModeMapVisualsConfiguration.h"
#include "game/data/config/sections/fourx/FourXModeMissionConfiguration.h"
#include "game/data/config/sections/fourx/TorpedoCountConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of FourXModeConfiguration: fuel, the fog, areas, missions,
// torpedo counts and the map's ending rewards. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.FourXModeConfigurationDeserialized";
// the content-server file replaces each record under its own key.
class FourXModeConfigurationDeserialized {
public:
    FourXModeFuelConfiguration FuelConfiguration;
    FourXModeMapVisualsConfiguration VisualsConfiguration;
    FourXModeAreaConfiguration AreaConfiguration;
    FourXModeMissionConfiguration MissionConfiguration;
    Load::TorpedoCountConfig TorpedoCountConfig;
    FourXModeEndingRewardsConfiguration EndingRewardsConfiguration;

    static void Describe(kit::TypeBuilder<FourXModeConfigurationDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
