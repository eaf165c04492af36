#include "game/data/config/ConfigSections.h"

#include "game/data/config/CdnConfiguration.h"
#include "game/data/config/sections/LocalizationConfiguration.h"
#include "game/data/config/switches/CustomKillSwitches.h"
#include "game/data/config/switches/KillSwitches.h"
#include "game/data/config/switches/MRECInactivityAdsConfig.h"
#include "kit/reflect/TypeOf.h"

// Unlocks, ads, events, features, core game, difficulty and fleet sections.
#include "game/data/config/sections/CinematicEffectsConfiguration.h"
#include "game/data/config/sections/CoreGameConfiguration.h"
#include "game/data/config/sections/CoreGameplayCameraConfiguration.h"
#include "game/data/config/sections/CoreGameplayDifficultyConfiguration.h"
#include "game/data/config/sections/CustomAdsConfig.h"
#include "game/data/config/sections/EventsConfig.h"
#include "game/data/config/sections/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/FleetConfiguration.h"
#include "game/data/config/sections/GameAdsConfiguration.h"
#include "game/data/config/sections/LoseConditionConfig.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

void ConfigSections::Register() {
    kit::RegisterTypes<
        // Plain A/B sections.
        Load::CdnConfiguration, Load::CustomKillSwitches, Pellan::KillSwitches, ::RemoteConfig::MRECInactivityAdsConfig,
        // Sections with a typed form, one shipped default each under assets/Configs.
        Load::LocalizationConfiguration>();
    // Unlocks, ads, events, features, core game, difficulty and fleet sections.
    kit::RegisterTypes<
        Load::GameAdsConfiguration, Load::CustomAdsConfig, Load::EventsConfig, Load::CoreGameConfiguration,
        Load::CoreGameplayCameraConfiguration, Load::CinematicEffectsConfiguration, Load::LoseConditionConfig,
        Load::FeaturesUnlockConfiguration, Load::CoreGameplayDifficultyConfiguration, Load::FleetConfiguration>();
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
