/*
 * Pins down how bot pools are ordered, read and written. The tests build pools in code or fill
 * them from JSON text through kit::Json, then compare the resulting members, the CompareTo result
 * or the written text. Where a bad value is expected, a LogCapture made before the read counts the
 * errors.
 */
#include "game/data/config/sections/fleet/FleetBotConfigurationData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::FleetBotConfigurationData_test {
namespace {

// The conditional picks a member to assign to, so the key lands in LeagueIndex for a League pool
// and in BattleCount for any other type; the other member keeps its default.
FleetBotPoolData Pool(PoolActivationType type, uint32_t key) {
    FleetBotPoolData pool;
    pool.ActivationData.ActivationType = type;
    (type == PoolActivationType::League ? pool.ActivationData.LeagueIndex : pool.ActivationData.BattleCount) = key;
    return pool;
}

std::string Describe(const FleetBotPoolData& pool) {
    const PoolActivationData& a = pool.ActivationData;
    return a.ActivationType == PoolActivationType::League ? "League " + std::to_string(a.LeagueIndex)
                                                          : "BattleCount " + std::to_string(a.BattleCount);
}

TEST(FleetBotPools, BattleCountPoolsComeFirstThenLeagues) {
    // The input mixes both kinds and puts the larger key first within each, so neither the kind
    // nor the key can come out right by staying in place.
    std::vector<FleetBotPoolData> pools{Pool(PoolActivationType::League, 2), Pool(PoolActivationType::BattleCount, 10),
                                        Pool(PoolActivationType::League, 1), Pool(PoolActivationType::BattleCount, 3)};
    std::sort(pools.begin(), pools.end(),
              [](const FleetBotPoolData& a, const FleetBotPoolData& b) { return a.CompareTo(b) < 0; });
    std::vector<std::string> order;
    for (const FleetBotPoolData& pool : pools) {
        order.push_back(Describe(pool));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"BattleCount 3", "BattleCount 10", "League 1", "League 2"}));
    EXPECT_EQ(Pool(PoolActivationType::League, 1).CompareTo(Pool(PoolActivationType::League, 1)), 0);
    // The kind is compared before the key: League 0 still sorts after BattleCount 99.
    EXPECT_EQ(Pool(PoolActivationType::League, 0).CompareTo(Pool(PoolActivationType::BattleCount, 99)), 1);

    // 7 is no named kind. Cast straight into the member it bypasses the JSON reader, and CompareTo
    // throws rather than giving it a place in the order.
    FleetBotPoolData unnamed = Pool(static_cast<PoolActivationType>(7), 1);
    EXPECT_THROW(unnamed.CompareTo(Pool(PoolActivationType::League, 1)), std::out_of_range);
}

TEST(FleetBotPools, AnUnknownKindInAFileIsReadAsABattleCountPool) {
    FleetBotPoolData pool;
    kit::LogCapture log;
    kit::Json::Populate(R"({"activation_data": {"activation_type": 7, "battle_count": 4}})", pool);
    // The bad kind is logged once and does not stop the read: battle_count comes after it in the
    // text and still arrives as 4, as the last comparison shows.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(pool.ActivationData.ActivationType, PoolActivationType::BattleCount);
    EXPECT_EQ(pool.CompareTo(Pool(PoolActivationType::BattleCount, 4)), 0);
}

TEST(FleetBotPools, WrittenFormKeepsTheKeyOfItsKind) {
    struct Case {
        const char* read;
        const char* written;
    };
    // Both keys may be read, but only the one matching the kind is written. With no key given, a
    // BattleCount pool writes its default of 1, while a League pool writes no index at all.
    const Case cases[] = {
        {R"({"activation_type": "League", "league_index": 2, "battle_count": 5})",
         R"({"activation_type":"League","league_index":2})"},
        {R"({"activation_type": "BattleCount", "league_index": 2, "battle_count": 5})",
         R"({"activation_type":"BattleCount","battle_count":5})"},
        {R"({"activation_type": "BattleCount"})", R"({"activation_type":"BattleCount","battle_count":1})"},
        {R"({"activation_type": "League"})", R"({"activation_type":"League"})"},
    };
    for (const Case& c : cases) {
        PoolActivationData data;
        ASSERT_TRUE(kit::Json::Populate(c.read, data)) << c.read;
        EXPECT_EQ(kit::Json::Serialize(data), c.written) << c.read;
    }
}

TEST(FleetBotPools, BotsKeepTheirOffsetRangeTheRightWayRound) {
    struct Case {
        const char* read;
        int16_t min;
        int16_t max;
    };
    // The last row gives only a minimum of 700, which lies above the default maximum of 500; the
    // ends are swapped after reading, giving 500 to 700.
    const Case cases[] = {
        {R"({"formation_name": "a", "min_leaderboard_offset": 300, "max_leaderboard_offset": -200})", -200, 300},
        {R"({"formation_name": "a", "min_leaderboard_offset": -20, "max_leaderboard_offset": 40})", -20, 40},
        {R"({"formation_name": "a"})", -500, 500},
        {R"({"formation_name": "a", "min_leaderboard_offset": 700})", 500, 700},
    };
    for (const Case& c : cases) {
        FleetBotData bot;
        ASSERT_TRUE(kit::Json::Populate(c.read, bot)) << c.read;
        EXPECT_EQ(bot.MinLeaderboardOffset, c.min) << c.read;
        EXPECT_EQ(bot.MaxLeaderboardOffset, c.max) << c.read;
    }
    // This constructor sets only the formation, so the default range stays.
    const FleetBotData named("wolfpack");
    EXPECT_EQ(named.BotFormation, "wolfpack");
    EXPECT_EQ(named.MinLeaderboardOffset, -500);
    EXPECT_EQ(named.MaxLeaderboardOffset, 500);
}

TEST(FleetBotPools, AnOffsetBeyondSixteenBitsIsRefused) {
    FleetBotData bot;
    kit::LogCapture log;
    // 40000 is above 32767, the int16_t maximum. The member keeps its default of -500 instead of a
    // wrapped -25536.
    kit::Json::Populate(R"({"min_leaderboard_offset": 40000})", bot);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(bot.MinLeaderboardOffset, -500);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::FleetBotConfigurationData_test
