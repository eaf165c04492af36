/*
 * Checks the fleet tables by reading one small JSON text and asking for levels, stats, guns,
 * prices and slots. The text holds repeated records, gaps between levels and units missing from
 * some tables, so the tests cover both the normal answers and the fallbacks. The fixture parses it
 * anew for each of its tests, because lookups keep what they make and log some problems only once,
 * and both would otherwise leak between tests. Several tests compare addresses to pin that a
 * lookup returns the same kept object. The slot test needs no tables and runs on static methods.
 */
#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::FleetConfigurationDeserialized_test {
namespace {

using Game::Fleet::FleetUnitCategory;
using Game::Fleet::FleetUnitType;

// Yamato and Dakota have levels 1 and 5; Fubuki has none; Bismarck lists
// level 2 twice.
const char* Tables = R"({
    "UnitBaseStats": [
        {"fleet_unit_type": "Yamato", "fleet_unit_class": "Battleship", "fleet_unit_rarity": "Epic",
         "base_health": 1000, "base_armor": 10, "base_reward": 50, "base_power": 200, "gun_ids": ["main", "aa"]},
        {"fleet_unit_type": "Yamato", "base_health": 1},
        {"fleet_unit_type": "Fubuki", "fleet_unit_class": "Destroyer", "fleet_unit_rarity": "Uncommon",
         "base_health": 300, "base_armor": 4, "base_reward": 9, "base_power": 30}
    ],
    "WeaponConfigs": [
        {"gun_id": "main", "gun_type": "BigCannon", "damage_per_shot": 90},
        {"gun_id": "aa", "gun_type": "MachineGunAmmo", "damage_per_shot": 5},
        {"gun_id": "main", "gun_type": "SmallCannon", "damage_per_shot": 1}
    ],
    "UnitUpgradeConfigs": [
        {"fleet_unit_id": "Yamato", "upgrade_level": 1, "upgrade_price": 100, "health_modifier": 1,
         "armor_modifier": 0, "damage_modifier": 1, "accuracy_modifier": 1, "firerate_modifier": 1,
         "power_modifier": 1, "reward_modifier": 1},
        {"fleet_unit_id": "Yamato", "upgrade_level": 5, "upgrade_price": 201, "health_modifier": 2,
         "armor_modifier": 4, "damage_modifier": 3, "accuracy_modifier": 1.5, "firerate_modifier": 2,
         "power_modifier": 3, "reward_modifier": 2},
        {"fleet_unit_id": "Dakota", "upgrade_level": 1, "upgrade_price": 0},
        {"fleet_unit_id": "Dakota", "upgrade_level": 5, "upgrade_price": 2},
        {"fleet_unit_id": "Bismarck", "upgrade_level": 2, "upgrade_price": 10},
        {"fleet_unit_id": "Bismarck", "upgrade_level": 2, "upgrade_price": 99}
    ],
    "ShardLevelsConfigs": [
        {"fleet_unit_type": "Yamato", "shard_level": [{"shard_price": 20, "level_unlock": 1}]},
        {"fleet_unit_type": "Yamato", "shard_level": [{"shard_price": 21}, {"shard_price": 50}, {"shard_price": 90}]}
    ],
    "AttackChances": [{"league_index": 0, "attacked_chance": 0.2}, {"league_index": 2, "attacked_chance": 0.6},
                      {"league_index": 2, "attacked_chance": 0.9}]
})";

// GoogleTest builds a new fixture object for each test, so made levels, the gun dictionary and
// errors already reported start empty every time, whatever order the tests run in.
class FleetTables : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp skips the test body, so a typing mistake in Tables shows up as one
    // parse failure per test and not as a row of wrong numbers.
    void SetUp() override { ASSERT_TRUE(kit::Json::Populate(Tables, fleet)); }
    FleetConfigurationDeserialized fleet;
};

// A level between two configured ones takes t = (level - lower) / (higher - lower). For Yamato
// level 3 that is (3 - 1) / (5 - 1) = 0.5, giving a health factor of 1.5 and an armour factor of
// 2; level 2 has t = 0.25 and a price of 125.25, floored to 125. Levels outside the configured
// range are clamped to its nearest end and never extrapolated.
TEST_F(FleetTables, LevelsBetweenConfiguredOnesAreInterpolatedAndKept) {
    struct Case {
        int32_t level;
        int32_t price;
        float health;
        float armor;
        // The level written in the returned record. It differs from the level asked for when the
        // answer is clamped: asking for 7 returns the record of level 5.
        int32_t recordLevel;
    };
    const Case cases[] = {
        {1, 100, 1.0f, 0.0f, 1},  {3, 150, 1.5f, 2.0f, 3},                          // 150.5 floored
        {2, 125, 1.25f, 1.0f, 2}, {5, 201, 2.0f, 4.0f, 5}, {7, 201, 2.0f, 4.0f, 5}, // level 5's record itself
        {0, 100, 1.0f, 0.0f, 1},                                                    // level 1's
    };
    for (const Case& c : cases) {
        const FleetUnitUpgradeConfig& config = fleet.GetUnitLevelConfig(FleetUnitType::Yamato, c.level);
        EXPECT_EQ(config.UpgradePrice, c.price) << c.level;
        EXPECT_FLOAT_EQ(config.HealthModifier, c.health) << c.level;
        EXPECT_FLOAT_EQ(config.ArmorModifier, c.armor) << c.level;
        EXPECT_EQ(config.UpgradeLevel, c.recordLevel) << c.level;
        // The same address on a second call means the record is stored and not rebuilt, so the
        // reference held in config must stay valid across further lookups.
        EXPECT_EQ(&fleet.GetUnitLevelConfig(FleetUnitType::Yamato, c.level), &config) << "kept for the run";
    }
}

TEST_F(FleetTables, AMadeLevelDoesNotDependOnWhatWasAskedBefore) {
    // Dakota costs 0 at level 1 and 2 at level 5: level 2 is 0.5, floored to
    // 0. Made from that floored level 2, level 3 would cost 0 as well; made
    // from the configured levels it costs 1 whatever was asked first.
    EXPECT_EQ(fleet.GetUnitLevelConfig(FleetUnitType::Dakota, 2).UpgradePrice, 0);
    // Interpolating from the kept level 2 would give t = (3 - 2) / (5 - 2), a price of 0.67 and so
    // 0 after flooring. From levels 1 and 5, t is 0.5 and the price exactly 1.
    EXPECT_EQ(fleet.GetUnitLevelConfig(FleetUnitType::Dakota, 3).UpgradePrice, 1);
}

TEST_F(FleetTables, ATypeWithoutLevelsIsSaidOnceAndServedTheDefault) {
    kit::LogCapture log;
    // Three different levels in no sorted order: the error must be tied to the unit type and not
    // to the level, or the count below would be 3.
    for (int32_t level : {3, 1, 9}) {
        const FleetUnitUpgradeConfig& config = fleet.GetUnitLevelConfig(FleetUnitType::Fubuki, level);
        EXPECT_EQ(config.UpgradePrice, 0);
        EXPECT_FLOAT_EQ(config.HealthModifier, 1.0f);
        EXPECT_FLOAT_EQ(config.ArmorModifier, 1.0f);
    }
    // ASSERT and not EXPECT, since front() on an empty list of entries must not be reached.
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(log.Entries().front().message, "No Upgrade Configs for Fleet Unit Fubuki");

    // With the default's factors of 1 the armour gains 1.
    const Game::Fleet::FleetUnitStat stat = fleet.CreateModifiedStats(FleetUnitType::Fubuki, 4);
    EXPECT_EQ(stat.Health, 300);
    EXPECT_EQ(stat.Armor, 5);
    // The stat carries the level asked for, although Fubuki has no level 4 record to take it from.
    EXPECT_EQ(stat.Level, 4);
}

TEST_F(FleetTables, ALevelListedTwiceKeepsTheFirstAndSaysSo) {
    kit::LogCapture log;
    EXPECT_EQ(fleet.GetUnitLevelConfig(FleetUnitType::Bismarck, 2).UpgradePrice, 10);
    // The capture starts after SetUp has parsed the tables, so this error comes from the lookup
    // and not from reading the JSON.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

// Level 3 lies halfway between levels 1 and 5, so each factor is the mean of the two records:
// health 1000 * 1.5, armour 10 + 2, power 200 * 2, reward 50 * 1.5. The damage, accuracy and
// fire-rate factors are handed on in the stat unapplied, as the base record has no values for them
// to act on.
TEST_F(FleetTables, ModifiedStatsApplyTheLevelToTheBase) {
    const Game::Fleet::FleetUnitStat stat = fleet.CreateModifiedStats(FleetUnitType::Yamato, 3);
    EXPECT_EQ(stat.UnitType, FleetUnitType::Yamato);
    EXPECT_EQ(stat.UnitCategory, FleetUnitCategory::Battleship);
    EXPECT_EQ(stat.WeaponGroupIds, (std::vector<std::string>{"main", "aa"}));
    EXPECT_EQ(stat.Health, 1500);
    EXPECT_EQ(stat.Armor, 12) << "the armour factor is added";
    EXPECT_FLOAT_EQ(stat.Power, 400.0f);
    EXPECT_EQ(stat.Reward, 75);
    EXPECT_EQ(stat.Level, 3);
    EXPECT_FLOAT_EQ(stat.DamageModifier, 2.0f);
    EXPECT_FLOAT_EQ(stat.AccuracyModifier, 1.25f);
    EXPECT_FLOAT_EQ(stat.FirerateModifier, 1.5f);
}

TEST_F(FleetTables, LookupsTakeTheFirstRecordAndSafeAnswersOtherwise) {
    kit::LogCapture log;
    EXPECT_EQ(fleet.GetBaseUnitStats(FleetUnitType::Yamato).Health, 1000);
    // A unit without base stats is answered with a record whose UnitType is None, which is how a
    // caller can tell the miss from real stats.
    EXPECT_EQ(fleet.GetBaseUnitStats(FleetUnitType::Liberty).UnitType, FleetUnitType::None);
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(log.Entries().back().message, "No stats for Fleet unit Liberty");

    EXPECT_FLOAT_EQ(fleet.GetAttackedByFleetChance(2), 0.6f);
    // League 1 is absent from the table and gets a chance of 0. This miss is silent: the error
    // total below leaves no room for it.
    EXPECT_FLOAT_EQ(fleet.GetAttackedByFleetChance(1), 0.0f);

    const auto& guns = fleet.GunStatDictionary();
    ASSERT_EQ(guns.size(), 2u);
    EXPECT_EQ(guns.at("main").DamagePerShot, 90);
    // The total covers the whole test: one error for Liberty above and one for the repeated gun
    // id.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u) << "the second \"main\" is refused aloud";
    // The dictionary is built once; a second call returns the same object and does not report the
    // repeated id again.
    EXPECT_EQ(&fleet.GunStatDictionary(), &guns);
}

TEST_F(FleetTables, ShardPricesAndRarities) {
    struct Case {
        FleetUnitType unit;
        // Quality 2 is the first one with a price, so the position in shard_level is quality - 2.
        // Qualities 1 and 5 fall just outside Yamato's three prices and cost 0. For -2147483647
        // that subtraction does not fit in int32_t, so the range has to be settled without relying
        // on its result.
        int32_t quality;
        int32_t price;
    };
    // Each position is looked for across all of the unit's records in order: position 0 is in both
    // Yamato records and the first gives 20, not 21, while positions 1 and 2 exist only in the
    // second.
    const Case cases[] = {
        {FleetUnitType::Yamato, 2, 20}, // the first record has position 0
        {FleetUnitType::Yamato, 3, 50}, // only the second record has position 1
        {FleetUnitType::Yamato, 4, 90},          {FleetUnitType::Yamato, 5, 0}, {FleetUnitType::Yamato, 1, 0},
        {FleetUnitType::Yamato, -2147483647, 0}, {FleetUnitType::Fubuki, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fleet.GetQualityPrice(c.unit, c.quality), c.price) << c.quality;
    }

    EXPECT_EQ(fleet.GetRarityForShard("Yamato"), Game::Shop::ShardRarity::Epic);
    // Uncommon differs from the Common fallback, so this proves that the number was resolved to a
    // unit and the unit's stats were found.
    EXPECT_EQ(fleet.GetRarityForShard("15"), Game::Shop::ShardRarity::Uncommon) << "Fubuki by number";
    EXPECT_EQ(fleet.GetRarityForShard("yamato"), Game::Shop::ShardRarity::Common) << "names are exact";
    // Liberty is a valid unit name but has no base stats, so it ends at the same fallback as a
    // name that does not resolve.
    EXPECT_EQ(fleet.GetRarityForShard("Liberty"), Game::Shop::ShardRarity::Common);
}

// Categories may share a slot: Cruiser and SmallBoats both accept the friendly slot 2, 2. A
// category of None accepts nothing, even for a slot that looks ordinary.
TEST(FleetSlots, EachCategoryHasItsFixedSlots) {
    using Game::Online::FactionType;
    using Game::Online::SlotIdentifier;
    struct Case {
        SlotIdentifier slot;
        FleetUnitCategory category;
        bool available;
    };
    const Case cases[] = {
        {{FactionType::Friendly, 1, 3}, FleetUnitCategory::AirCarrier, true},
        {{FactionType::Friendly, 1, 0}, FleetUnitCategory::AirCarrier, false},
        {{FactionType::Friendly, -1, -1}, FleetUnitCategory::Support, true},
        {{FactionType::Friendly, 1, 5}, FleetUnitCategory::Support, true},
        {{FactionType::Friendly, 2, 2}, FleetUnitCategory::Cruiser, true},
        {{FactionType::Friendly, 2, 2}, FleetUnitCategory::SmallBoats, true},
        {{FactionType::Enemy, 2, 2}, FleetUnitCategory::Destroyer, false},
        {{FactionType::Friendly, 1, 4}, FleetUnitCategory::Battleship, false},
        {{FactionType::Friendly, 1, 0}, FleetUnitCategory::None, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FleetConfigurationDeserialized::IsSlotAvailable(c.slot, c.category), c.available)
            << c.slot.ToString();
    }
    EXPECT_EQ(FleetConfigurationDeserialized::GetCategorySlots(FleetUnitCategory::Battleship).size(), 10u);
    // A category cast from a bare number must give an empty list and not fail, so callers can loop
    // over the result without checking first.
    EXPECT_TRUE(FleetConfigurationDeserialized::GetCategorySlots(static_cast<FleetUnitCategory>(40)).empty());
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::FleetConfigurationDeserialized_test
