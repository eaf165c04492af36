/*
 * Answers the fleet mode's lookups from its configured tables. Simple lookups scan a vector in
 * file order and take the first match, while unit levels and guns go through maps filled from the
 * vectors on first use. CreateModifiedStats joins a type's base record with its level record to
 * give the final figures of a unit. A filled map is not refreshed when its vector changes, so the
 * tables have to be loaded before the first such lookup.
 */
#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/core/Log.h"
#include "kit/dotnet/InvariantParse.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

using Game::Fleet::FleetUnitCategory;
using Game::Fleet::FleetUnitType;

std::string TypeText(FleetUnitType type) {
    // Widening through int64_t keeps the sign in the 64-bit pattern, so -1 becomes all ones.
    return kit::EnumOf<FleetUnitType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(type)));
}

int32_t FloorToInt(float value) {
    // Floor goes toward minus infinity where a bare cast would cut toward zero: -0.5 gives -1, not
    // 0. The result must fit int32_t, as the cast is undefined beyond that range.
    return static_cast<int32_t>(std::floor(value));
}

} // namespace

void BotFormation::Describe(kit::TypeBuilder<BotFormation>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BotFormation");
    type.Field("BotFormationId", &BotFormation::BotFormationId).Json("bot_id");
    type.Field("SlotId", &BotFormation::SlotId).Json("slot_id");
    type.Field("UnitType", &BotFormation::UnitType).Json("unit_type");
    type.Field("UnitLevel", &BotFormation::UnitLevel).Json("unit_level");
}

void FleetStartConfig::Describe(kit::TypeBuilder<FleetStartConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetStartConfig");
    type.Field("UnitID", &FleetStartConfig::UnitID).Json("fleet_unit_type");
    type.Field("UpgradeLevel", &FleetStartConfig::UpgradeLevel).Json("upgrade_level");
    type.Field("SlotId", &FleetStartConfig::SlotId).Json("slot_id");
}

void ShardLevel::Describe(kit::TypeBuilder<ShardLevel>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ShardLevel");
    type.Field("ShardPrice", &ShardLevel::ShardPrice).Json("shard_price");
    type.Field("LevelUnlocks", &ShardLevel::LevelUnlocks).Json("level_unlock");
}

void FleetUnitShardLevelsConfig::Describe(kit::TypeBuilder<FleetUnitShardLevelsConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetUnitShardLevelsConfig");
    type.Field("UnitID", &FleetUnitShardLevelsConfig::UnitID).Json("fleet_unit_type");
    // The order of this list carries meaning: GetQualityPrice picks by index, so the first entry
    // is the price of quality 2.
    type.Field("ShardLevels", &FleetUnitShardLevelsConfig::ShardLevels).Json("shard_level");
}

void AttackChance::Describe(kit::TypeBuilder<AttackChance>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AttackChance");
    type.Field("LeagueIndex", &AttackChance::LeagueIndex).Json("league_index");
    type.Field("AttackedChance", &AttackChance::AttackedChance).Json("attacked_chance");
}

float FleetConfigurationDeserialized::GetAttackedByFleetChance(int32_t leagueIndex) const {
    for (const AttackChance& chance : AttackChances) {
        // Leagues match exactly. A league above the highest listed one gets 0, not the chance of
        // its nearest neighbour.
        if (chance.LeagueIndex == leagueIndex) {
            return chance.AttackedChance;
        }
    }
    return 0.0f;
}

// The result refers into UnitBaseStats, so it lasts only until that vector is changed.
const FleetUnitBaseStatsConfig& FleetConfigurationDeserialized::GetBaseUnitStats(FleetUnitType unitType) const {
    for (const FleetUnitBaseStatsConfig& stats : UnitBaseStats) {
        if (stats.UnitType == unitType) {
            return stats;
        }
    }
    kit::Log::Error("No stats for Fleet unit " + TypeText(unitType));
    // Being static, the empty record outlives the call and can be returned by reference. The error
    // above is logged on every call for a missing type, unlike the one for missing levels.
    static const FleetUnitBaseStatsConfig empty{};
    return empty;
}

// Gathers a type's configured levels on the first request. The entry is made even when the table
// has none for the type, so the table is scanned only once per type. The returned reference stays
// valid as other types are added, because std::map does not move its elements.
FleetConfigurationDeserialized::UnitLevels& FleetConfigurationDeserialized::LevelsOf(FleetUnitType unitType) {
    auto [found, created] = _unitLevelConfigs.try_emplace(unitType);
    UnitLevels& levels = found->second;
    if (created) {
        for (const FleetUnitUpgradeConfig& config : UnitUpgradeConfigs) {
            if (config.UnitID != unitType) {
                continue;
            }
            // emplace leaves an existing key untouched, which is what makes the first record
            // count.
            if (!levels.configured.emplace(config.UpgradeLevel, config).second) {
                kit::Log::Error("Upgrade level " + std::to_string(config.UpgradeLevel) + " of Fleet Unit " +
                                TypeText(unitType) + " is configured twice; the first one counts");
            }
        }
        // Starting from a copy lets GetUnitLevelConfig find a configured level in the same map as
        // the made ones.
        levels.levels = levels.configured;
    }
    return levels;
}

// Looks in the kept levels first, then falls back to a default or makes a record from the
// configured neighbours, storing the result either way. The reference stays valid while further
// levels are added, since map elements do not move.
const FleetUnitUpgradeConfig& FleetConfigurationDeserialized::GetUnitLevelConfig(FleetUnitType unitType,
                                                                                 int32_t level) {
    UnitLevels& levels = LevelsOf(unitType);
    if (auto found = levels.levels.find(level); found != levels.levels.end()) {
        return found->second;
    }
    if (levels.configured.empty()) {
        // The default stands in as the type's one configured level, so the
        // error is said once and every later level gets this same record.
        kit::Log::Error("No Upgrade Configs for Fleet Unit " + TypeText(unitType));
        // If level 5 is asked for first, the default is stored as configured level 5. A later
        // request for level 8 finds that single record on both sides and gets a copy of it, with
        // no second error.
        const FleetUnitUpgradeConfig fallback = FleetUnitUpgradeConfig::CreateDefault(unitType, level);
        levels.configured.emplace(level, fallback);
        return levels.levels.emplace(level, fallback).first->second;
    }
    // Made only from configured levels, so a level's record never depends on
    // which levels were asked for before it.
    auto higher = levels.configured.upper_bound(level);
    // The level itself is not configured at this point and the map is not empty, so std::prev
    // always has an element to step to. With levels 1, 5 and 10 configured, level 7 gets 10 above
    // and 5 below, level 12 gets 10 for both and level 0 gets 1 for both.
    const FleetUnitUpgradeConfig& above =
        higher == levels.configured.end() ? std::prev(higher)->second : higher->second;
    const FleetUnitUpgradeConfig& below =
        higher == levels.configured.begin() ? higher->second : std::prev(higher)->second;
    FleetUnitUpgradeConfig made;
    // Both sides are the same record only beyond an end of the range; interpolating there would
    // divide by zero. The copy keeps its own UpgradeLevel, so the record kept for level 12 still
    // says 10.
    if (below.UpgradeLevel == above.UpgradeLevel) {
        made = below;
    } else {
        // The casts come before the division because the integer quotient would be 0 for every
        // level in between. Level 7 between 5 and 10 gives 2 / 5 = 0.4.
        const float t = static_cast<float>(level - below.UpgradeLevel) /
                        static_cast<float>(above.UpgradeLevel - below.UpgradeLevel);
        made = FleetUnitUpgradeConfig::CreateInterpolated(level, below, above, t);
    }
    // Stored in levels only: adding it to configured would make later results depend on earlier
    // requests.
    return levels.levels.emplace(level, made).first->second;
}

Game::Fleet::FleetUnitStat FleetConfigurationDeserialized::CreateModifiedStats(FleetUnitType unitType, int32_t level) {
    const FleetUnitBaseStatsConfig& base = GetBaseUnitStats(unitType);
    const FleetUnitUpgradeConfig& upgrade = GetUnitLevelConfig(unitType, level);
    Game::Fleet::FleetUnitStat stat;
    // The type and category come from the base record, so a type without stats yields those of the
    // empty record, not the requested type.
    stat.UnitType = base.UnitType;
    stat.UnitCategory = base.UnitCategory;
    stat.WeaponGroupIds = base.GunIds;
    // Health and Reward are scaled and rounded down: 101 health at a modifier of 1.5 is 151.5 and
    // becomes 151.
    stat.Health = FloorToInt(upgrade.HealthModifier * static_cast<float>(base.Health));
    // Armor is the exception: its modifier is added, not multiplied. 10 armor with a modifier of
    // 2.5 gives 12.
    stat.Armor = FloorToInt(upgrade.ArmorModifier + static_cast<float>(base.Armor));
    stat.Power = base.Power * upgrade.PowerModifier;
    stat.Reward = FloorToInt(upgrade.RewardModifier * static_cast<float>(base.Reward));
    // This is the level asked for; beyond the configured range the upgrade record carries the
    // level of the nearest configured one.
    stat.Level = level;
    stat.DamageModifier = upgrade.DamageModifier;
    stat.AccuracyModifier = upgrade.AccuracyModifier;
    stat.FirerateModifier = upgrade.FirerateModifier;
    return stat;
}

const std::map<std::string, FleetWeaponConfig>& FleetConfigurationDeserialized::GunStatDictionary() {
    // An empty map doubles as the sign that it has not been built. With no weapons configured the
    // loop simply runs over nothing on each call.
    if (_gunStatsDictionary.empty()) {
        for (const FleetWeaponConfig& weapon : WeaponConfigs) {
            if (!_gunStatsDictionary.emplace(weapon.GunId, weapon).second) {
                kit::Log::Error("Fleet gun " + weapon.GunId + " is configured twice; the first one counts");
            }
        }
    }
    return _gunStatsDictionary;
}

// An identifier that names no unit and a unit without base stats both come out as Common. The
// table is scanned directly, since GetBaseUnitStats would log an error for a missing type.
Game::Shop::ShardRarity FleetConfigurationDeserialized::GetRarityForShard(const std::string& identifier) const {
    FleetUnitType unitType = FleetUnitType::None;
    if (!TryGetFleetUnit(identifier, unitType)) {
        return Game::Shop::ShardRarity::Common;
    }
    for (const FleetUnitBaseStatsConfig& stats : UnitBaseStats) {
        if (stats.UnitType == unitType) {
            return stats.UnitRarity;
        }
    }
    return Game::Shop::ShardRarity::Common;
}

// Names are tried before numbers and must match in case as well. On failure unitType is left as
// the caller set it.
bool FleetConfigurationDeserialized::TryGetFleetUnit(const std::string& identifier, FleetUnitType& unitType) {
    for (const auto& entry : kit::EnumOf<FleetUnitType>().Entries()) {
        if (entry.name == identifier) {
            unitType = static_cast<FleetUnitType>(static_cast<int32_t>(entry.bits));
            return true;
        }
    }
    int32_t number = 0;
    if (kit::InvariantParse::TryParse(identifier, number)) {
        // The number is not checked against the enum, so a value without a name also succeeds;
        // callers then find no record for it in the tables.
        unitType = static_cast<FleetUnitType>(number);
        return true;
    }
    return false;
}

int32_t FleetConfigurationDeserialized::GetQualityPrice(FleetUnitType unitType, int32_t qualityLevel) const {
    // Quality 2 sits at index 0 and quality 4 at index 2. Widening first keeps the subtraction
    // from overflowing for the lowest int32_t values.
    const int64_t position = static_cast<int64_t>(qualityLevel) - 2;
    if (position < 0) {
        return 0;
    }
    for (const FleetUnitShardLevelsConfig& record : ShardLevelsConfigs) {
        // The length test is part of the match, so a record too short for this quality is passed
        // over and a later record of the same type can still supply the price.
        if (record.UnitID == unitType && position < static_cast<int64_t>(record.ShardLevels.size())) {
            return record.ShardLevels[static_cast<size_t>(position)].ShardPrice;
        }
    }
    return 0;
}

bool FleetConfigurationDeserialized::IsSlotAvailable(const Game::Online::SlotIdentifier& slotIdentifier,
                                                     FleetUnitCategory category) {
    const std::vector<std::string>& slots = GetCategorySlots(category);
    // Slots are compared as text, so ToString must produce exactly the form used in
    // GetCategorySlots, such as "Friendly_1_3".
    return std::find(slots.begin(), slots.end(), slotIdentifier.ToString()) != slots.end();
}

// The lists are static, so the returned references hold for the whole run.
const std::vector<std::string>& FleetConfigurationDeserialized::GetCategorySlots(FleetUnitCategory category) {
    static const std::vector<std::string> carrier{"Friendly_1_3"};
    // "Friendly_-1_-1" is also in the line list, so both groups may take it.
    static const std::vector<std::string> support{"Friendly_1_4", "Friendly_1_5", "Friendly_-1_-1"};
    static const std::vector<std::string> line{"Friendly_-1_-1", "Friendly_1_0", "Friendly_1_1", "Friendly_1_2",
                                               "Friendly_0_0",   "Friendly_0_1", "Friendly_0_2", "Friendly_2_0",
                                               "Friendly_2_1",   "Friendly_2_2"};
    static const std::vector<std::string> none;
    switch (category) {
    case FleetUnitCategory::AirCarrier:
        return carrier;
    case FleetUnitCategory::Support:
        return support;
    case FleetUnitCategory::Battleship:
    case FleetUnitCategory::SmallBoats:
    case FleetUnitCategory::Cruiser:
    case FleetUnitCategory::Destroyer:
        return line;
    default:
        // An empty list makes IsSlotAvailable refuse every slot for a category not named above.
        return none;
    }
}

void FleetConfigurationDeserialized::Describe(kit::TypeBuilder<FleetConfigurationDeserialized>& type) {
    using Self = FleetConfigurationDeserialized;
    using RemoteConfig::CdnJsonProviderAttribute;
    // Only the tables are registered. The level and gun maps are left out because they are derived
    // from them.
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetConfigurationDeserialized");
    // Each table has two independent names, the JSON key and the content-server name in the
    // attribute: UnitBaseStats goes with "unit_stats".
    type.Field("UnitBaseStats", &Self::UnitBaseStats)
        .Json("UnitBaseStats")
        .Attribute(CdnJsonProviderAttribute{"unit_stats"});
    type.Field("WeaponConfigs", &Self::WeaponConfigs)
        .Json("WeaponConfigs")
        .Attribute(CdnJsonProviderAttribute{"weapon_configs"});
    type.Field("UnitUpgradeConfigs", &Self::UnitUpgradeConfigs)
        .Json("UnitUpgradeConfigs")
        .Attribute(CdnJsonProviderAttribute{"unit_upgrade_configs"});
    type.Field("BotFormations", &Self::BotFormations)
        .Json("BotFormations")
        .Attribute(CdnJsonProviderAttribute{"bot_formations"});
    type.Field("StartConfigs", &Self::StartConfigs)
        .Json("StartConfigs")
        .Attribute(CdnJsonProviderAttribute{"start_fleet"});
    type.Field("ShardLevelsConfigs", &Self::ShardLevelsConfigs)
        .Json("ShardLevelsConfigs")
        .Attribute(CdnJsonProviderAttribute{"shard_levels"});
    type.Field("AttackChances", &Self::AttackChances)
        .Json("AttackChances")
        .Attribute(CdnJsonProviderAttribute{"attack_chances"});
    type.Field("BotConfigurationData", &Self::BotConfigurationData)
        .Json("BotConfigurationData")
        .Attribute(CdnJsonProviderAttribute{"bot_config_data"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
