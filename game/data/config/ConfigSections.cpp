#include "game/data/config/ConfigSections.h"

#include "game/data/config/CdnConfiguration.h"
#include "game/data/config/sections/LocalizationConfiguration.h"
#include "game/data/config/switches/CustomKillSwitches.h"
#include "game/data/config/switches/KillSwitches.h"
#include "game/data/config/switches/MRECInactivityAdsConfig.h"
#include "kit/reflect/TypeOf.h"

// The progression loop around a mission.
#include "game/data/config/sections/BonusLevelsConfiguration.h"
#include "game/data/config/sections/ChapterConfiguration.h"
#include "game/data/config/sections/HintConfiguration.h"
#include "game/data/config/sections/LevelsConfiguration.h"
#include "game/data/config/sections/MetaGameConfiguration.h"
#include "game/data/config/sections/MissionResultConfiguration.h"
#include "game/data/config/sections/PassiveIncomeConfiguration.h"
#include "game/data/config/sections/PortsConfiguration.h"
#include "game/data/config/sections/RouletteMultiplierConfig.h"
#include "game/data/config/sections/TrophyProgressConfiguration.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

void ConfigSections::Register() {
    kit::RegisterTypes<
        // Plain A/B sections.
        Load::CdnConfiguration, Load::CustomKillSwitches, Pellan::KillSwitches, ::RemoteConfig::MRECInactivityAdsConfig,
        // Sections with a typed form, one shipped default each under assets/Configs.
        Load::LocalizationConfiguration>();

    // The progression loop around a mission: levels, ranks, results and the
    // roulette, passive income (plain); bonus levels, hints, chapters, the
    // trophy road and ports (typed).
    kit::RegisterTypes<Load::LevelsConfiguration, Load::MetaGameConfiguration, Load::MissionResultConfiguration,
                       Load::RouletteMultiplierConfig, Load::PassiveIncomeConfiguration, Load::BonusLevelsConfiguration,
                       Load::HintConfiguration, Load::ChapterConfiguration, Load::TrophyProgressConfiguration,
                       Load::PortsConfiguration>();
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
