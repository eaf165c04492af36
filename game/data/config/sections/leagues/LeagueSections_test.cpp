/*
 * Runs the league sections through a test configuration and also builds some of them by hand. The
 * configuration tests follow one order: ship the defaults, set any overrides or served files,
 * start, then get the section and question it. The hand-built ones cover the splitting of reward
 * ids, the skip price and the range of leagues that show the skip. Several loops run one body over
 * two sources or a table of cases, with SCOPED_TRACE naming the one that failed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/config/sections/leagues/LeagueSkipConfig.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::LeagueSections_test {
namespace {

using Game::Data::CurrencyType;
using Game::Meta::Shop::CurrencyReward;
using RemoteConfig::testing::ConfigTestbed;

// Gives null both for a null reward and for one of another kind, which is why callers assert on
// the result before using it. The pointer is borrowed from the shared_ptr.
const CurrencyReward* Currency(const std::shared_ptr<Game::Meta::Shop::RewardData>& reward) {
    return dynamic_cast<const CurrencyReward*>(reward.get());
}

TEST(LeaguesConfig, ShipsItsLeaguesAndTakesTheContentServersLists) {
    // The shipped pass runs first, and an ASSERT that fails in it ends the whole test, so the
    // served pass would not run then.
    for (const bool served : {false, true}) {
        SCOPED_TRACE(served ? "served" : "shipped");
        ConfigTestbed bed;
        testing::ShipDefault<LeaguesConfigDeserialized>(bed);
        if (served) {
            bed.PointAtServer();
            // The variable holds the bare file name; the served path below adds the folder and the
            // extension.
            bed.SetText("LeaguesConfig", "CdnFileName", "leagues_v2");
            bed.SetVariable("LeaguesConfig", "IsFused", "false");
            // The lists hold the edge cases on purpose: an empty id between two commas, the id
            // "gold" listed twice, and "silver", which the league names but no reward defines.
            bed.WriteServed("morsk_config/prod/leagues_v2.json", R"({
                "leagues": [{"id": 7, "playerCount": 50, "leaderboardRewards": "gold,,silver", "tickDownChance": 0.25}],
                "leaderboard_rewards": [
                    {"id": "gold", "position": 1, "rewards": [{"combined_id": "Currency-Zeradov", "amount": 9}]},
                    {"id": "gold", "position": 2, "rewards": []}],
                "unlock_rewards": [{"leagueIndex": 0, "rewards": [{"combined_id": "Currency-Key", "amount": 1}]}]})");
        }
        ASSERT_TRUE(bed.Start());
        // Capturing begins after Start, so the error count at the end covers what is logged from
        // here on, including while the section is fetched.
        kit::LogCapture log;
        auto& leagues = bed.Config().Get<LeaguesConfig>();
        // True unless overridden: only the served pass sets the variable to false.
        EXPECT_EQ(leagues.IsFused, !served);
        EXPECT_TRUE(leagues.LeaguesActivated);
        EXPECT_EQ(leagues.LeagueActivationLevel, 5);
        EXPECT_FLOAT_EQ(leagues.TickDownRateSeconds, 600.0f);
        if (served) {
            ASSERT_EQ(leagues.LeagueCount(), 1);
            const LeagueConfig& league = leagues.GetLeagueAt(0);
            EXPECT_EQ(league.Id, 7);
            EXPECT_EQ(league.PlayerCount, 50);
            EXPECT_FLOAT_EQ(league.TickDownChance, 0.25f);
            // The empty id keeps its place, so "silver" stays third and does not move up to
            // second.
            EXPECT_EQ(league.GetLeaderboardRewardIds(), (std::vector<std::string>{"gold", "", "silver"}));
            const LeagueLeaderboardReward* gold = leagues.GetLeaderboardRewardById("gold");
            ASSERT_NE(gold, nullptr);
            EXPECT_EQ(gold->Position, 1) << "the first reward of an id wins";
            ASSERT_EQ(gold->Rewards.size(), 1u);
            ASSERT_NE(Currency(gold->Rewards[0]), nullptr);
            EXPECT_EQ(Currency(gold->Rewards[0])->CurrencyType, CurrencyType::Zeradov);
            // An id named by a league need not have a reward, so callers have to expect null here.
            EXPECT_EQ(leagues.GetLeaderboardRewardById("silver"), nullptr);
            ASSERT_NE(leagues.GetUnlockReward(0), nullptr);
            // Unlock rewards are found by leagueIndex, and the served list has an entry for index
            // 0 only.
            EXPECT_EQ(leagues.GetUnlockReward(1), nullptr);
        } else {
            // Every shipped league pays rewards that exist, and every league
            // past the first has something for reaching it.
            ASSERT_GE(leagues.LeagueCount(), 2);
            for (int32_t index = 0; index < leagues.LeagueCount(); ++index) {
                const LeagueConfig& league = leagues.GetLeagueAt(index);
                EXPECT_GT(league.PlayerCount, 0);
                // Strictly less: with equal percentages no share of the leaderboard would be left
                // for the middle segment.
                EXPECT_LT(league.PromotionPerc, league.StayingPerc);
                EXPECT_LE(league.TickDownMin, league.TickDownMax);
                ASSERT_FALSE(league.GetLeaderboardRewardIds().empty());
                for (const std::string& id : league.GetLeaderboardRewardIds()) {
                    const LeagueLeaderboardReward* reward = leagues.GetLeaderboardRewardById(id);
                    ASSERT_NE(reward, nullptr) << id;
                    EXPECT_FALSE(reward->Rewards.empty()) << id;
                }
                if (index > 0) {
                    ASSERT_NE(leagues.GetUnlockReward(index), nullptr) << index;
                    EXPECT_FALSE(leagues.GetUnlockReward(index)->Rewards.empty());
                }
            }
            // Players start in the first league, so nothing is paid for reaching it; the lookup
            // answers null and does not throw.
            EXPECT_EQ(leagues.GetUnlockReward(0), nullptr);
        }
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

// A bad league index throws, unlike the reward lookups, which answer null. The message carries the
// index asked for and the number of leagues.
TEST(LeaguesConfig, ALeagueOutsideTheListIsAClearError) {
    ConfigTestbed bed;
    testing::ShipDefault<LeaguesConfigDeserialized>(bed, R"({"Leagues": [{"id": 1}, {"id": 2}]})");
    ASSERT_TRUE(bed.Start());
    auto& leagues = bed.Config().Get<LeaguesConfig>();
    ASSERT_EQ(leagues.LeagueCount(), 2);
    EXPECT_EQ(leagues.GetLeagueAt(1).Id, 2);
    // One past the end, below zero, and the largest value, where adding 1 to the index would
    // overflow.
    for (const int32_t index : {2, -1, std::numeric_limits<int32_t>::max()}) {
        try {
            leagues.GetLeagueAt(index);
            // ADD_FAILURE records the failure and lets the remaining indices run, where FAIL would
            // leave the test.
            ADD_FAILURE() << "index " << index << " answered";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "LeaguesConfig: no league at index " + std::to_string(index) +
                                                     " (2 leagues configured)");
        }
    }
}

// Spaces are kept as part of an id, and a comma at either end yields an empty id there; only an
// empty text yields no ids at all.
TEST(LeagueConfig, TheRewardIdsAreTheTextSplitAtEveryComma) {
    struct Case {
        const char* text;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {" a , b", {" a ", " b"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new league for each case, because the ids are split once and a reused object would
        // answer with the first case's list.
        LeagueConfig league;
        // The text is pasted into the JSON unescaped, so a case must not contain a quote or a
        // backslash.
        ASSERT_TRUE(kit::Json::Populate(std::string(R"({"leaderboardRewards": ")") + c.text + "\"}", league));
        EXPECT_EQ(league.GetLeaderboardRewardIds(), c.ids);
        // Compares addresses, not contents: both calls must return the same stored vector.
        EXPECT_EQ(&league.GetLeaderboardRewardIds(), &league.GetLeaderboardRewardIds()) << "split once, then kept";
    }
    LeagueConfig left;
    EXPECT_TRUE(left.GetLeaderboardRewardIds().empty()) << "a league whose file leaves the text out pays nothing";
}

// The price is the base price times 100 minus the discount for each league above the first one
// showing the skip, in percent, rounded and kept between 0 and the int32 maximum.
TEST(LeagueSkipConfig, PriceFallsByTheDiscountPerLeagueWithoutOverflow) {
    struct Case {
        const char* name;
        int32_t basePrice;
        int32_t discount;
        int32_t showIn;
        int32_t index;
        int32_t price;
    };
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    // Worked through: counting from league 2, league 3 is one step up, so 90 percent of 200000 is
    // 180000. Two steps at 60 give minus 20 percent, which becomes 0. League 0 with a first league
    // of 3 gives 130 percent, and the largest price then stops at Max. The 1932735232 is the
    // single-precision result: floats of that size lie 128 apart, so it is 50 below the exact
    // 1932735282.
    const Case cases[] = {
        {"defaults, first league", 200000, 10, 0, 0, 200000},
        {"defaults, one league up", 200000, 10, 0, 1, 180000},
        {"defaults, two leagues up", 200000, 10, 0, 2, 160000},
        {"counted from the first league showing it", 200000, 10, 2, 3, 180000},
        {"a half rounds to even (4.5)", 5, 10, 0, 1, 4},
        {"a half rounds to even (3.5)", 7, 50, 0, 1, 4},
        // 100 percent of these no longer fits 32 bits.
        {"a base price past 21,474,836", 30000000, 10, 0, 0, 30000000},
        {"the largest base price", Max, 10, 0, 1, 1932735232},
        {"a discount past everything", 200000, 60, 0, 2, 0},
        {"a league below the first showing it, at the largest price", Max, 10, 3, 0, Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueSkipConfig skip;
        skip.BasePrice = c.basePrice;
        skip.DiscountPercentPerRank = c.discount;
        skip.ShowInLeagueIndex = c.showIn;
        EXPECT_EQ(skip.GetPrice(c.index), c.price);
    }
}

// The range includes its first league and excludes the league skipped to. The first four checks
// rely on the defaults, which start at 0 and skip to 3.
TEST(LeagueSkipConfig, ShownFromItsFirstLeagueUpToTheOneItSkipsTo) {
    LeagueSkipConfig skip;
    EXPECT_FALSE(skip.CanShowInLeague(-1));
    EXPECT_TRUE(skip.CanShowInLeague(0));
    EXPECT_TRUE(skip.CanShowInLeague(2));
    EXPECT_FALSE(skip.CanShowInLeague(3));
    skip.ShowInLeagueIndex = 1;
    EXPECT_FALSE(skip.CanShowInLeague(0));
    EXPECT_TRUE(skip.CanShowInLeague(1));
    // League 1 was shown just above, so only the switch can turn the answer to false.
    skip.Enabled = false;
    EXPECT_FALSE(skip.CanShowInLeague(1));
}

// Covers both sources of the skip rewards, and that numeric overrides reach the price as well.
TEST(LeagueSkipConfig, RewardsComeFromTheShippedListOrTheABText) {
    for (const bool ab : {false, true}) {
        SCOPED_TRACE(ab ? "A/B text" : "shipped");
        ConfigTestbed bed;
        testing::ShipDefault<LeagueSkipConfigDeserialized>(bed);
        if (ab) {
            // The second entry names no known reward, so it must vanish from the result without
            // taking the valid first one with it.
            bed.SetText("LeagueSkipConfig", "RewardsJson",
                        R"([{"combined_id": "Currency-Key", "amount": 3}, {"combined_id": "Nothing-Here", "amount": 1}])");
            bed.SetVariable("LeagueSkipConfig", "BasePrice", "1000");
        }
        ASSERT_TRUE(bed.Start());
        auto& skip = bed.Config().Get<LeagueSkipConfig>();
        const auto rewards = skip.GetRewards();
        ASSERT_FALSE(rewards.empty());
        for (const auto& reward : rewards) {
            ASSERT_NE(reward, nullptr) << "a reward that does not read is left out";
            EXPECT_TRUE(reward->IsValid());
        }
        if (ab) {
            ASSERT_EQ(rewards.size(), 1u);
            ASSERT_NE(Currency(rewards[0]), nullptr);
            EXPECT_EQ(Currency(rewards[0])->CurrencyType, CurrencyType::Key);
            // Only the base price was overridden; the discount keeps its default of 10, so one
            // league up costs 90 percent of 1000.
            EXPECT_EQ(skip.GetPrice(1), 900);
        } else {
            EXPECT_EQ(skip.GetPrice(1), 180000);
        }
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::LeagueSections_test
