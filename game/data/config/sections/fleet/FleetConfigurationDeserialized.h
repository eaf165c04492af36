#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/config/sections/fleet/FleetBotConfigurationData.h"
#include "game/data/config/sections/fleet/FleetUnitBaseStatsConfig.h"
#include "game/data/config/sections/fleet/FleetUnitUpgradeConfig.h"
#include "game/data/config/sections/fleet/FleetWeaponConfig.h"
#include "game/modes/fleet/types/FleetUnitCategory.h"
#include "game/modes/fleet/types/FleetUnitStat.h"
#include "game/modes/fleet/types/FleetUnitType.h"
#include "game/online/neighbours/SlotIdentifier.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One warship of an opponent fleet.
struct BotFormation {
    std::string BotFormationId;
    std::string SlotId;
    Game::Fleet::FleetUnitType UnitType = Game::Fleet::FleetUnitType::None;
    int32_t UnitLevel = 0;
    static void Describe(kit::TypeBuilder<BotFormation>& type);
};

// One warship of the player's starting fleet.
struct FleetStartConfig {
    Game::Fleet::FleetUnitType UnitID = Game::Fleet::FleetUnitType::None;
    int32_t UpgradeLevel = 0;
    std::string SlotId;
    static void Describe(kit::TypeBuilder<FleetStartConfig>& type);
};

struct ShardLevel {
    int32_t ShardPrice = 0;
    int32_t LevelUnlocks = 0;
    static void Describe(kit::TypeBuilder<ShardLevel>& type);
};

// Shard prices of a warship type's quality levels, from quality 2 up.
struct FleetUnitShardLevelsConfig {
    Game::Fleet::FleetUnitType UnitID = Game::Fleet::FleetUnitType::None;
    std::vector<ShardLevel> ShardLevels;
    static void Describe(kit::TypeBuilder<FleetUnitShardLevelsConfig>& type);
};

struct AttackChance {
    int32_t LeagueIndex = 0;
    // 0 to 1.
    float AttackedChance = 0.0f;
    static void Describe(kit::TypeBuilder<AttackChance>& type);
};

// The fleet mode's tables and their lookups. Lookups are built on first use
// and kept for the run; where the configuration lists a key twice the first
// entry counts and the second is logged.
class FleetConfigurationDeserialized {
public:
    std::vector<FleetUnitBaseStatsConfig> UnitBaseStats;
    std::vector<FleetWeaponConfig> WeaponConfigs;
    std::vector<FleetUnitUpgradeConfig> UnitUpgradeConfigs;
    std::vector<BotFormation> BotFormations;
    std::vector<FleetStartConfig> StartConfigs;
    std::vector<FleetUnitShardLevelsConfig> ShardLevelsConfigs;
    std::vector<AttackChance> AttackChances;
    FleetBotConfigurationData BotConfigurationData;

    // The chance of the first entry for that league; 0 without one.
    float GetAttackedByFleetChance(int32_t leagueIndex) const;
    // The first record of the type; without one the error "No stats for
    // Fleet unit {0}" and an empty record.
    const FleetUnitBaseStatsConfig& GetBaseUnitStats(Game::Fleet::FleetUnitType unitType) const;
    // The configured level, or one made between the nearest configured levels
    // below and above (the nearest one alone beyond either end), kept for
    // later calls. A type without any level logs "No Upgrade Configs for Fleet
    // Unit {0}" once; a default record (price 0, factors 1) then serves every
    // level of it.
    const FleetUnitUpgradeConfig& GetUnitLevelConfig(Game::Fleet::FleetUnitType unitType, int32_t level);
    // The type's base stats with that level applied.
    Game::Fleet::FleetUnitStat CreateModifiedStats(Game::Fleet::FleetUnitType unitType, int32_t level);
    // Gun id to gun, built from WeaponConfigs while it is empty.
    const std::map<std::string, FleetWeaponConfig>& GunStatDictionary();
    Game::Shop::ShardRarity GetRarityForShard(const std::string& identifier) const;
    // A type's exact name, or its number.
    static bool TryGetFleetUnit(const std::string& identifier, Game::Fleet::FleetUnitType& unitType);
    // The shard price of a quality level (2 is the first priced one); 0 below
    // that or where no record of the type lists the level.
    int32_t GetQualityPrice(Game::Fleet::FleetUnitType unitType, int32_t qualityLevel) const;
    static bool IsSlotAvailable(const Game::Online::SlotIdentifier& slotIdentifier,
                                Game::Fleet::FleetUnitCategory category);
    // The slots a category may take; empty for one without slots.
    static const std::vector<std::string>& GetCategorySlots(Game::Fleet::FleetUnitCategory category);

    static void Describe(kit::TypeBuilder<FleetConfigurationDeserialized>& type);

private:
    struct UnitLevels {
        std::map<int32_t, FleetUnitUpgradeConfig> configured;
        // Every level asked for, configured or made.
        std::map<int32_t, FleetUnitUpgradeConfig> levels;
    };
    UnitLevels& LevelsOf(Game::Fleet::FleetUnitType unitType);

    std::map<Game::Fleet::FleetUnitType, UnitLevels> _unitLevelConfigs;
    std::map<std::string, FleetWeaponConfig> _gunStatsDictionary;
};

} // namespace Pellan::PellanKeltaIntegration::Load
