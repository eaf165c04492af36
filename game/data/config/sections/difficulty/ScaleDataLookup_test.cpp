/*
 * Checks the shared lookup through the tables that use it, mostly by filling them from JSON and
 * asking by progress type. The cases cover a repeated type, a type the list lacks, an empty list
 * and a copied table. Where it matters which object is returned, addresses are compared and not
 * values.
 */
#include "game/data/config/sections/difficulty/ScaleDataLookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/config/sections/difficulty/AdaptiveDifficultyConfiguration.h"
#include "game/data/config/sections/difficulty/DamageScalingConfiguration.h"
#include "game/data/config/sections/difficulty/EnemyUnitMovementScalingConfiguration.h"
#include "game/data/config/sections/difficulty/HpScalingConfiguration.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::ScaleDataLookup_test {
namespace {

using Game::Core::MissionProgressType;

// Two Regular entries (the first switched on) and a FourXMap entry, under
// the table's own list key.
std::string TwoRegulars(const char* listKey) {
    // The two Regular entries differ in is_enabled, so the switch tells which of them was
    // returned.
    return std::string("{\"") + listKey +
           R"(": [{"is_enabled": true, "progress_type": "Regular"},
                  {"is_enabled": false, "progress_type": "Regular"},
                  {"is_enabled": true, "progress_type": "FourXMap"}]})";
}

// The getter is passed in because each table names its own. The function returns void as the
// ASSERT macros require, and a failed one leaves only this helper: the calling test goes on to its
// next table.
template <class Table, class Get> void ExpectFirstOfATypeWins(const char* listKey, Get get, const char* error) {
    Table table;
    ASSERT_TRUE(kit::Json::Populate(TwoRegulars(listKey), table));
    // Capture starts after the read, so only messages from the lookups below are counted.
    kit::LogCapture log;
    // This first call builds the lookup and logs the duplicate; the two calls after it must log
    // nothing more.
    EXPECT_TRUE(get(table, MissionProgressType::Regular).IsEnabled);
    EXPECT_TRUE(get(table, MissionProgressType::FourXMap).IsEnabled);
    get(table, MissionProgressType::Regular);
    ASSERT_EQ(log.Entries().size(), 1u) << "the duplicate is said once, when the lookup is built";
    EXPECT_EQ(log.Entries().front().message, error);
}

TEST(ScaleDataLookup, TheFirstEntryOfATypeWinsAndTheNextIsLogged) {
    ExpectFirstOfATypeWins<HpScalingConfiguration>(
        "scale_data", [](auto& t, MissionProgressType p) -> const auto& { return t.GetHpScaleData(p); },
        "There are duplicates of Regular hp scaling data!");
    ExpectFirstOfATypeWins<EnemyUnitMovementScalingConfiguration>(
        "scale_data", [](auto& t, MissionProgressType p) -> const auto& { return t.GetMovementScaleData(p); },
        "There are duplicates of Regular movement scaling data!");
    ExpectFirstOfATypeWins<DamageScalingConfiguration>(
        "scale_data", [](auto& t, MissionProgressType p) -> const auto& { return t.GetDamageScaleData(p); },
        "There are duplicates of Regular damage scaling data!");
    // The adaptive table keeps its list under a key of its own.
    ExpectFirstOfATypeWins<AdaptiveDifficultyConfiguration>(
        "adaptive_difficulty_data", [](auto& t, MissionProgressType p) -> const auto& { return t.GetData(p); },
        "There are duplicates of Regular adaptive difficulty data!");
}

TEST(ScaleDataLookup, AMissingTypeGetsOneSwitchedOffDefault) {
    HpScalingConfiguration table;
    ASSERT_TRUE(kit::Json::Populate(R"({"scale_data": [{"is_enabled": true, "progress_type": "Regular",
                                        "scale_points": [{"level": 1, "scale_ratio": 2}]}]})",
                                    table));
    // The list is not empty, so the missing type gets a default stored in this table and not the
    // shared static one.
    const EnemyHpScaleData& raid = table.GetHpScaleData(MissionProgressType::RaidEvent);
    EXPECT_FALSE(raid.IsEnabled);
    ASSERT_EQ(raid.HpScalingPoints.size(), 1u);
    // The default point sits at level 1, so 7 lies beyond the last point and takes its ratio of 1.
    EXPECT_FLOAT_EQ(raid.ReturnHpScaleRatio(7), 1.0f);
    EXPECT_EQ(&table.GetHpScaleData(MissionProgressType::RaidEvent), &raid) << "stored and handed out again";
    EXPECT_FLOAT_EQ(table.GetHpScaleData(MissionProgressType::Regular).ReturnHpScaleRatio(1), 2.0f);
}

TEST(ScaleDataLookup, AnEmptyTableAnswersDefaultsForEveryType) {
    DamageScalingConfiguration damage;
    AdaptiveDifficultyConfiguration adaptive;
    for (MissionProgressType type : {MissionProgressType::Regular, MissionProgressType::FleetBattle}) {
        const DamageScaleData& entry = damage.GetDamageScaleData(type);
        EXPECT_FALSE(entry.IsEnabled);
        // Rating 4 lies past the default point at 1, which yields 0.1; an entry without points
        // would yield 0.
        EXPECT_FLOAT_EQ(entry.GetScaledData(4).PrecisionShotReductionPercentage, 0.1f) << "the one default point";
        const AdaptiveDifficultyData& rules = adaptive.GetData(type);
        EXPECT_EQ(rules, AdaptiveDifficultyData{});
        // Unlike the damage entry, the adaptive default has no points, hence (1, 1).
        EXPECT_EQ(rules.GetScaledData(4), (DifficultyRatingIntervalDataSnapshot{1, 1}));
    }
}

TEST(ScaleDataLookup, ACopiedAdaptiveTableLooksIntoItsOwnList) {
    auto original = std::make_unique<AdaptiveDifficultyConfiguration>();
    ASSERT_TRUE(kit::Json::Populate(R"({"adaptive_difficulty_data": [{"is_enabled": true, "progress_type": "RaidEvent",
                                        "win_count": 3}]})",
                                    *original));
    // Asking before the copy builds the index, so the copy receives one already built and does not
    // make its own.
    EXPECT_EQ(original->GetData(MissionProgressType::RaidEvent).WinCountToDifficultyIncrease, 3u);
    AdaptiveDifficultyConfiguration copy = *original;
    EXPECT_EQ(copy, *original);
    // With the original freed, an index that held addresses into its list would now dangle;
    // positions still fit the copy's list.
    original.reset();
    EXPECT_EQ(copy.GetData(MissionProgressType::RaidEvent).WinCountToDifficultyIncrease, 3u);
    EXPECT_EQ(&copy.GetData(MissionProgressType::RaidEvent), &copy.adaptiveDifficultyData[0]);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::ScaleDataLookup_test
