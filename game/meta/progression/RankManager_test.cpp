/*
 * Exercises the rank table, its growth past the last entry, the fallback for unusable tables, and
 * the bookkeeping of earned points and pending rank-ups. The managers are built by hand: a
 * configuration is passed in before the first question, since that question fixes the table for
 * the manager's life. Tests that need another table or multiplier therefore create another
 * manager. The expected numbers come from the built-in table of 60 entries, whose last is 826500,
 * unless a test supplies its own text.
 */
#include "game/meta/progression/RankManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <set>

#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/player/ProgressData.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::RankManager_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;

// `rank` is 1-based, as GetRankForXp answers; 0 stands for a total below the first entry.
struct RankCase {
    float multiplier;
    int64_t experience;
    int32_t rank;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case in its messages.
void PrintTo(const RankCase& c, std::ostream* out) {
    *out << c.experience << " points at x" << c.multiplier;
}

class Ranks : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranks, FollowTheTableAndGrowPastIt) {
    MetaGameConfiguration configuration;
    configuration.NextRankPointMultiplier = GetParam().multiplier;
    RankManager ranks;
    ranks.UseConfiguration(configuration);
    EXPECT_EQ(ranks.GetRankForXp(GetParam().experience), GetParam().rank) << GetParam().experience;
}

// The cases sit in pairs on either side of a boundary, such as 1652999 and 1653000 around 826500 *
// 2. Multipliers of 1 and 0.5 never raise the threshold above the total, so the walk runs to the
// cap of 1000.
INSTANTIATE_TEST_SUITE_P(DefaultTable, Ranks,
                         ::testing::Values(RankCase{2, -5, 0}, RankCase{2, 0, 1}, RankCase{2, 1499, 1},
                                           RankCase{2, 1500, 2}, RankCase{2, 826499, 59}, RankCase{2, 826500, 60},
                                           RankCase{2, 1652999, 60}, RankCase{2, 1653000, 61}, RankCase{2, 3305999, 61},
                                           RankCase{2, 3306000, 62}, RankCase{1.5f, 1239749, 60},
                                           RankCase{1.5f, 1239750, 61}, RankCase{1, 826500, 1000},
                                           RankCase{0.5f, INT64_MAX, 1000}, RankCase{2, INT64_MAX, 1000}));

TEST(RankManager, ADamagedRankTableFallsBackToTheBuiltInOne) {
    MetaGameConfiguration configuration;
    // The first two pieces are valid, so this also shows that a partly read table is thrown away:
    // 826500 is rank 60, which a table of two entries doubled from 1500 would not give.
    configuration.RankPoint = "0,1500,lots";
    RankManager ranks;
    ranks.UseConfiguration(configuration);
    kit::LogCapture log;
    EXPECT_EQ(ranks.GetRankForXp(826500), 60);
    EXPECT_EQ(ranks.GetRankForXp(1500), 2);
    EXPECT_EQ(log.CountContaining("is not a comma list of whole numbers"), 1u) << "said once, when the table is built";

    MetaGameConfiguration spaced;
    spaced.RankPoint = " 0, 10 ,20";
    RankManager other;
    other.UseConfiguration(spaced);
    EXPECT_EQ(other.GetRankForXp(10), 2) << "blanks around the numbers are fine";
    // Past the last entry the next threshold is 20 * 2 = 40, so 39 is still rank 3 and 40 is rank
    // 4.
    EXPECT_EQ(other.GetRankForXp(39), 3);
    EXPECT_EQ(other.GetRankForXp(40), 4);

    // The points a rank needs are answered in 32 bits: a table that cannot
    // be is as damaged as one that does not read.
    MetaGameConfiguration huge;
    // The text parses, as the entries are read in 64 bits; it is the later range check that
    // rejects 3000000000.
    huge.RankPoint = "0,1500,3000000000";
    RankManager third;
    third.UseConfiguration(huge);
    kit::LogCapture hugeLog;
    // 3500 is the built-in third entry, which tells the fallback from the configured 3000000000.
    EXPECT_EQ(third.GetRequiredExpForRank(3), 3500);
    EXPECT_EQ(third.GetRankForXp(3305999), 61) << "the built-in table, grown by the multiplier";
    EXPECT_EQ(hugeLog.CountContaining("holds a total beyond 2147483647"), 1u);
}

TEST(RankManager, ThePointsEachRankNeeds) {
    MetaGameConfiguration configuration;
    RankManager ranks;
    ranks.UseConfiguration(configuration);
    struct Case {
        int32_t rank;
        int64_t needed;
    };
    // Doubling 826500 passes the 64-bit range after 44 steps, so by rank 1000 the threshold has
    // long been held at the maximum.
    const Case cases[] = {{-3, 0},       {0, 0},        {1, 0},          {2, 1500},
                          {60, 826500},  {61, 1653000}, {62, 3306000},   {1000, std::numeric_limits<int64_t>::max()},
                          {1001, std::numeric_limits<int64_t>::max()},   {5000, std::numeric_limits<int64_t>::max()}};
    for (const Case& c : cases) {
        EXPECT_EQ(ranks.GetRequiredExpForRank(c.rank), c.needed) << "rank " << c.rank;
    }

    MetaGameConfiguration slow;
    slow.NextRankPointMultiplier = 1.5f;
    RankManager slower;
    slower.UseConfiguration(slow);
    EXPECT_EQ(slower.GetRequiredExpForRank(61), 1239750);
    EXPECT_EQ(slower.GetRankForXp(1239750), 61);
    EXPECT_EQ(slower.GetRankForXp(1239749), 60);

    MetaGameConfiguration flat;
    flat.NextRankPointMultiplier = 1.0f;
    RankManager flatter;
    flatter.UseConfiguration(flat);
    EXPECT_EQ(flatter.GetRequiredExpForRank(1000), 826500) << "every step keeps the last entry";
    EXPECT_EQ(flatter.GetRequiredExpForRank(1001), 826500);
    // The cap is 1000 and one further rank still has a threshold, so 1002 is the first rank out of
    // reach.
    EXPECT_EQ(flatter.GetRequiredExpForRank(1002), std::numeric_limits<int64_t>::max()) << "past any reached rank";
}

// The rank view's bar relies on it: for every total whose rank is at least 1
// and below the cap, the rank's threshold <= total < the next rank's.
TEST(RankManager, EveryTotalLiesBetweenItsRankAndTheNext) {
    // The multipliers cover thresholds that grow, stay level and shrink past the table.
    for (float multiplier : {2.0f, 1.5f, 1.0f, 0.75f}) {
        SCOPED_TRACE(multiplier);
        MetaGameConfiguration configuration;
        configuration.NextRankPointMultiplier = multiplier;
        RankManager ranks;
        ranks.UseConfiguration(configuration);
        std::set<int64_t> totals;
        // Runs to 1001 so that the threshold following the top rank is probed as well.
        for (int32_t rank = 1; rank <= 1001; ++rank) {
            const int64_t threshold = ranks.GetRequiredExpForRank(rank);
            // Adding 1 to the largest total would overflow, so it stands for itself.
            const int64_t past = threshold == std::numeric_limits<int64_t>::max() ? threshold : threshold + 1;
            for (int64_t near : {threshold - 1, threshold, past}) {
                // Rank 1 needs 0, and one less would be a negative total of rank 0, which the
                // checks below exclude.
                totals.insert(std::max<int64_t>(near, 0));
            }
        }
        // Adds totals away from the boundaries: 1, 10, 37, 118 and so on. The bound keeps the
        // tripled value within 64 bits.
        for (int64_t total = 1; total < std::numeric_limits<int64_t>::max() / 3; total = total * 3 + 7) {
            totals.insert(total);
        }
        totals.insert(std::numeric_limits<int64_t>::max());
        int checked = 0;
        for (int64_t total : totals) {
            const int32_t rank = ranks.GetRankForXp(total);
            ASSERT_GE(rank, 1) << total;
            ASSERT_LE(rank, 1000) << total;
            ASSERT_LE(ranks.GetRequiredExpForRank(rank), total) << "rank " << rank;
            // At the cap the next threshold is no upper limit: the largest total is rank 1000
            // whatever rank 1001 needs.
            if (rank < 1000) {
                ASSERT_LT(total, ranks.GetRequiredExpForRank(rank + 1)) << "rank " << rank;
                ++checked;
            }
        }
        // Guards against a run in which nearly every total lands on the cap and the upper bound
        // goes untested.
        EXPECT_GT(checked, 150);
        if (multiplier <= 1.0f) {
            EXPECT_EQ(ranks.GetRankForXp(826500), 1000) << "every total at or past the last entry";
            EXPECT_EQ(ranks.GetRankForXp(826499), 59);
        }
    }
}

// Points are added at once; the rank-up stays pending until the rank view
// has shown it and fired RankUpdatedSignal.
TEST(RankManager, APendingRankUpLastsUntilTheRankViewHasShownIt) {
    MetaGameConfiguration configuration;
    Data::ProgressData progress;
    kit::SignalBus bus;
    bus.DeclareSignal<RankUpdatedSignal>();
    RankManager ranks;
    ranks.UseConfiguration(configuration);
    ranks.UseProgress(progress);
    ranks.UseSignalBus(bus);
    // The bus has to be set by now, since this call returns without subscribing when there is
    // none.
    ranks.OnAllInitFinished();

    progress.Xp = progress.LastXp = 1000;
    ranks.AddProgress(499);
    EXPECT_EQ(progress.Xp, 1499);
    EXPECT_FALSE(ranks.HasPendingRankUp()) << "still rank 1";
    ranks.AddProgress(1);
    EXPECT_TRUE(ranks.HasPendingRankUp()) << "rank 2 reached";
    EXPECT_EQ(progress.LastXp, 1000) << "adding points does nothing else";
    // LastXp stays at 1000 while Xp drops from 1500 to 0, so the next gain is still measured from
    // LastXp's rank 1.
    ranks.AddProgress(-100000);
    EXPECT_EQ(progress.Xp, 0) << "never below 0";
    // 5600 is past the third entry, 3500, so more than one rank is pending and a single signal has
    // to settle it.
    ranks.AddProgress(5600);
    EXPECT_TRUE(ranks.HasPendingRankUp()) << "two ranks at once";

    // The earlier gains may have marked the data dirty; clearing the flag ties the check below to
    // the signal.
    progress.SetIsDirty(false);
    bus.Fire(RankUpdatedSignal{});
    EXPECT_EQ(progress.LastXp, 5600);
    EXPECT_FALSE(ranks.HasPendingRankUp());
    EXPECT_TRUE(progress.IsDirty()) << "the shown points go out with the next save";

    ranks.Dispose();
    // Xp becomes 15600 while LastXp stays at 5600, which leaves a gap the ignored signal would
    // have closed.
    ranks.AddProgress(10000);
    bus.Fire(RankUpdatedSignal{});
    EXPECT_EQ(progress.LastXp, 5600) << "no longer listening";
    EXPECT_TRUE(ranks.HasPendingRankUp());
}

TEST(RankManager, AMissionEarnsItsPointsItsBonusAndTheFlatPoints) {
    MetaGameConfiguration configuration;
    RankManager ranks;
    ranks.UseConfiguration(configuration);
    EXPECT_EQ(ranks.GetRankPointsEarn(0, 0), 100);
    // 200 points, a bonus of 15 and the default flat 100 make 315; with the flat points at 40 the
    // same mission gives 255.
    EXPECT_EQ(ranks.GetRankPointsEarn(200, 15), 315);
    // The manager holds the address of this object, so the edit reaches it without another
    // UseConfiguration.
    configuration.XpLevelComplete = 40;
    EXPECT_EQ(ranks.GetRankPointsEarn(200, 15), 255) << "read at every call";
    EXPECT_EQ(ranks.GetRankPointsEarn(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::max())
        << "held to 32 bits";
}

} // namespace
} // namespace Game::Meta::RankManager_test
