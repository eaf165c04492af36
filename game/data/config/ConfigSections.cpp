#include "game/data/config/ConfigSections.h"

#include "game/data/config/CdnConfiguration.h"
#include "game/data/config/sections/LocalizationConfiguration.h"
#include "game/data/config/switches/CustomKillSwitches.h"
#include "game/data/config/switches/KillSwitches.h"
#include "game/data/config/switches/MRECInactivityAdsConfig.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

void ConfigSections::Register() {
    kit::RegisterTypes<
        // Plain A/B sections.
        Load::CdnConfiguration, Load::CustomKillSwitches, Pellan::KillSwitches, ::RemoteConfig::MRECInactivityAdsConfig,
        // Sections with a typed form, one shipped default each under assets/Configs.
        Load::LocalizationConfiguration>();
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
