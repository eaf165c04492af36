/*
 * Pins the names that analytics reports and the identity of a placement. The mapping tests walk
 * tables of inputs, including unknown ones, and mostly compare the reported text, so renaming an
 * enum value shows up as well as a wrong mapping. The placement test varies one detail at a time
 * against a base and then checks that equality and hashing agree inside an unordered set.
 */
#include "game/online/analytics/AnalyticsUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "game/online/analytics/types/AnalyticsPlacement.h"

namespace Pellan::PellanKeltaIntegration::AnalyticsUtil_test {
namespace {

using Game::Online::CurrencyType;
using Game::Online::LevelIdentifier;
using Game::Online::LevelType;

TEST(AnalyticsUtil, AmmunitionCurrenciesAndLootBoxesMapToTheirAnalyticsNames) {
    // The last three rows have no match: an id without an entry, one that differs only in case,
    // and an empty one.
    const std::pair<std::string, std::string> ammo[] = {
        {"DoubleTorpedo", "torpedoes_double"},
        {"HeavyTorpedo", "torpedoes_heavy"},
        {"TripleTorpedo", "torpedoes_triple"},
        {"GuidedTorpedo", "torpedoes_guided"},
        {"HomingTorpedo", "torpedoes_homing"},
        {"7.62x51mmShell", "machinegun_ammo_762"},
        {"ScatteredTorpedo", "torpedoes_scattered"},
        {"BasicTorpedo", "none"},
        {"doubletorpedo", "none"},
        {"", "none"},
    };
    for (const auto& [id, name] : ammo) {
        EXPECT_EQ(ItemName(AnalyticsUtil::TorpedoToItemType(id)), name) << id;
    }
    const std::pair<CurrencyType, Item> currencies[] = {
        {CurrencyType::UpgradePoints, Item::upgrade_points},
        {CurrencyType::GoldHammers, Item::gold_hammers},
        {CurrencyType::Zeradov, Item::zeradov},
        {CurrencyType::RankPoints, Item::none},
        {CurrencyType::MapFuel, Item::fuel},
        {CurrencyType::Key, Item::key},
        {static_cast<CurrencyType>(42), Item::none},
    };
    for (const auto& [currency, item] : currencies) {
        EXPECT_EQ(AnalyticsUtil::GetAnalyticsType(currency), item) << static_cast<int>(currency);
    }
    // The last two ids are unknown and must give the small ammunition box, not none.
    const std::pair<std::string, std::string> boxes[] = {
        {"ammo-small", "ammo_box_small"},
        {"ammo-medium", "ammo_box_medium"},
        {"ammo-big", "ammo_box_big"},
        {"shard-small", "fleet_safe_small"},
        {"shard-big", "fleet_safe_big"},
        {"trophy-small", "trophy_road_small"},
        {"trophy-medium", "trophy_road_medium"},
        {"trophy-big", "trophy_road_big"},
        {"random-small", "random_box_small"},
        {"random-medium", "random_box_medium"},
        {"random-big", "random_box_big"},
        {"supplybox-small", "supply_box_small"},
        {"supplybox-medium", "supply_box_medium"},
        {"supplybox-big", "supply_box_big"},
        {"golden-chest", "ammo_box_small"},
        {"", "ammo_box_small"},
    };
    for (const auto& [id, name] : boxes) {
        EXPECT_EQ(PlacementName(AnalyticsUtil::GetLootBoxAnalyticsType(id)), name) << id;
    }
}

TEST(AnalyticsNames, PlacementsAndItemsAreReportedByName) {
    // Names are part of the reported data, so they are compared as exact text, capitals included.
    // A value without a name is reported as its number.
    const std::pair<Placement, std::string> placements[] = {
        {Placement::none, "none"},
        {Placement::RewardsCalendar, "RewardsCalendar"},
        {Placement::lootbox_fleet, "lootbox_boat"}, // one value, two names
        {Placement::supply_box_big, "supply_box_big"},
        {static_cast<Placement>(11), "11"}, // no name
    };
    for (const auto& [placement, name] : placements) {
        EXPECT_EQ(PlacementName(placement), name);
    }
    EXPECT_EQ(ItemName(Item::shard), "shard");
    // Items follow the same rule as placements: 15 has no name and comes out as digits.
    EXPECT_EQ(ItemName(static_cast<Item>(15)), "15");
}

TEST(AnalyticsPlacement, EqualWhenAllFourFieldsAreEqual) {
    const AnalyticsPlacement base(Placement::level_end, LevelIdentifier{4, LevelType::Regular}, "chunk");
    // The constructor takes no port, so the variant is made by copying the base and setting the
    // field.
    AnalyticsPlacement withPort = base;
    withPort.PortIndex = 1;
    struct Case {
        const char* name;
        AnalyticsPlacement other;
        bool equal;
    };
    // Apart from the first, each case differs from the base in a single detail, so a failure
    // points to the part that the comparison missed.
    const Case cases[] = {
        {"same", AnalyticsPlacement(Placement::level_end, LevelIdentifier{4, LevelType::Regular}, "chunk"), true},
        {"other type", AnalyticsPlacement(Placement::level_start, LevelIdentifier{4, LevelType::Regular}, "chunk"),
         false},
        {"other sub-placement", AnalyticsPlacement(Placement::level_end, LevelIdentifier{4, LevelType::Regular}),
         false},
        {"other design id", AnalyticsPlacement(Placement::level_end, LevelIdentifier{5, LevelType::Regular}, "chunk"),
         false},
        {"other level type",
         AnalyticsPlacement(Placement::level_end, LevelIdentifier{4, LevelType::BonusAirplane}, "chunk"), false},
        {"no level", AnalyticsPlacement(Placement::level_end, std::nullopt, "chunk"), false},
        {"a port", withPort, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base == c.other, c.equal) << c.name;
        // Only equal placements must share a hash. Unequal ones may collide, so their hashes are
        // not compared.
        if (c.equal) {
            EXPECT_EQ(base.HashCode(), c.other.HashCode()) << c.name;
        }
    }
    // A default placement has no port, which differs from having port 0.
    EXPECT_TRUE(AnalyticsPlacement().PortIndex == std::nullopt);
    std::unordered_set<AnalyticsPlacement> merged = {base, cases[0].other, withPort};
    // Three placements go in and two remain: the first case equals the base and merges with it,
    // while the one with a port stays separate. This needs equality and hash to work together.
    EXPECT_EQ(merged.size(), 2u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::AnalyticsUtil_test
