#include "game/data/config/ConfigSections.h"

#include "game/data/config/CdnConfiguration.h"
#include "game/data/config/sections/localization/LocalizationConfiguration.h"
#include "game/data/config/switches/CustomKillSwitches.h"
#include "game/data/config/switches/KillSwitches.h"
#include "game/data/config/switches/MRECInactivityAdsConfig.h"
#include "kit/reflect/TypeOf.h"

// The progression loop around a mission.
#include "game/data/config/sections/gameplay/HintConfiguration.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/gameplay/PersistentHpConfiguration.h"
#include "game/data/config/sections/gameplay/RouletteMultiplierConfig.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/progression/PassiveIncomeConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"

// Unlocks, ads, events, features, core game, difficulty and fleet sections.
#include "game/data/config/sections/ads/CustomAdsConfig.h"
#include "game/data/config/sections/ads/GameAdsConfiguration.h"
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfiguration.h"
#include "game/data/config/sections/events/EventsConfig.h"
#include "game/data/config/sections/events/RewardCalendarConfiguration.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/gameplay/CinematicEffectsConfiguration.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/gameplay/CoreGameplayCameraConfiguration.h"
#include "game/data/config/sections/gameplay/LoseConditionConfig.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"

// The player's vehicles, guns and upgrades.
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
// The player's ammunition.
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
// Interface, controls, device, notifications and the store.
#include "game/data/config/sections/device/OptimizationConfiguration.h"
#include "game/data/config/sections/notifications/NotificationConfiguration.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/config/sections/ui/BattleUiConfiguration.h"
#include "game/data/config/sections/ui/SensitivityConfig.h"
#include "game/data/config/sections/ui/TopPanelConfiguration.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
// Boosters and bots, the economy and continues, the 4X mode, loot boxes and
// the load-out, abilities, precision hits, the race and the sharp shooter.
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/config/sections/economy/EgpEconomyConfiguration.h"
#include "game/data/config/sections/events/BotsConfiguration.h"
#include "game/data/config/sections/events/RaceForGloryConfiguration.h"
#include "game/data/config/sections/events/SharpShooterConfig.h"
#include "game/data/config/sections/fourx/FourXModeConfiguration.h"
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"
#include "game/data/config/sections/ammopurchase/CoreAmmoPurchaseConfiguration.h"
#include "game/data/config/sections/ammotutorial/AmmoTutorialConfiguration.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/config/sections/lootbox/RandomRewardConfiguration.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
// The leagues.
#include "game/data/config/sections/leagues/LeagueSkipConfig.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
// The infinite offers.
#include "game/data/config/sections/offers/InfiniteOfferCalendarConfiguration.h"
#include "game/data/config/sections/offers/InfiniteOfferConfiguration.h"
#include "game/data/config/sections/offers/VeteransDayConfig.h"
// The skipit offers.
#include "game/data/config/sections/offers/BundleOfferConfiguration.h"
#include "game/data/config/sections/offers/ZeradovConfiguration.h"
// The raid event.
#include "game/data/config/sections/events/RaidEventConfiguration.h"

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
    // The vehicle's health kept between missions (plain).
    kit::RegisterTypes<Load::PersistentHpConfiguration>();

    // Unlocks, ads, events, features, core game, difficulty and fleet sections.
    kit::RegisterTypes<Load::GameAdsConfiguration, Load::CustomAdsConfig, Load::EventsConfig,
                       Load::CoreGameConfiguration, Load::CoreGameplayCameraConfiguration,
                       Load::CinematicEffectsConfiguration, Load::LoseConditionConfig,
                       Load::EnemyShootBackConfiguration, Load::FeaturesUnlockConfiguration,
                       Load::CoreGameplayDifficultyConfiguration, Load::FleetConfiguration>();
    // The reward calendar's switch (plain).
    kit::RegisterTypes<Load::RewardCalendarConfiguration>();

    // The player's vehicles, guns and upgrades (all typed).
    kit::RegisterTypes<Load::VehicleConfiguration, Load::WeaponConfiguration, Load::UpgradesConfigurationV2,
                       Load::VehiclePurchaseConfiguration, Load::VehicleUnlockConfiguration,
                       Load::VehicleUpgradeConfiguration>();
    // The player's ammunition (typed).
    kit::RegisterTypes<Load::AmmoConfiguration>();
    // Ammunition bought during a mission (typed).
    kit::RegisterTypes<Load::CoreAmmoPurchaseConfiguration>();
    // The special ammunitions' introductions and lessons (typed).
    kit::RegisterTypes<Load::AmmoTutorialConfiguration>();
    // Interface variants, controls, the device's rendering and the live-ops
    // switch (plain); notifications and the store products (typed).
    kit::RegisterTypes<Load::BattleUiConfiguration, Load::TopPanelConfiguration, Load::UIAndVisualsConfiguration,
                       Load::SensitivityConfig, Load::OptimizationConfiguration, Load::LiveOpsConfiguration,
                       Load::NotificationConfiguration, Load::PurchaseConfigurationV3>();
    // Boosters and bots, the economy and continues, the 4X mode, loot boxes and
    // the load-out, abilities, precision hits, the race and the sharp shooter
    // (the economy switches plain, the rest typed).
    kit::RegisterTypes<Load::BoostersConfiguration, Load::BotsConfiguration, Load::EconomyConfiguration,
                       Load::EgpEconomyConfiguration, Load::FourXModeConfiguration, Load::LootBoxConfiguration,
                       Load::LoadOutEconomyConfiguration, Load::PlayerAbilityConfiguration,
                       Load::PrecisionConfiguration, Load::RaceForGloryConfiguration, Load::SharpShooterConfig>();
    // The random draws' tables (typed).
    kit::RegisterTypes<Load::RandomRewardConfiguration>();
    // The leagues and the skip offer (both typed).
    kit::RegisterTypes<Load::LeaguesConfig, Load::LeagueSkipConfig>();
    // The infinite offers' calendar and each event's card chain (all typed).
    kit::RegisterTypes<Load::InfiniteOfferCalendarConfiguration, Load::InfiniteOfferConfiguration,
                       Load::VeteransDayConfig>();
    // The skipit offers and the free gift (typed).
    kit::RegisterTypes<Load::ZeradovConfiguration>();
    // The timed bundle offers (typed).
    kit::RegisterTypes<Load::BundleOfferConfiguration>();
    // The raid event, as far as the result screens ask it (plain; its tables
    // stand in).
    kit::RegisterTypes<Load::RaidEventConfiguration>();
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
