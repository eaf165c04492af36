#include "game/meta/progression/RankManager.h"

#include <gtest/gtest.h>

#include <ostream>

#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "kit/core/Log.h"

namespace Game::Meta {
namespace {

using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;

struct RankCase {
    float multiplier;
    int64_t experience;
    int32_t rank;
};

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

INSTANTIATE_TEST_SUITE_P(DefaultTable, Ranks,
                         ::testing::Values(RankCase{2, -5, 0}, RankCase{2, 0, 1}, RankCase{2, 1499, 1},
                                           RankCase{2, 1500, 2}, RankCase{2, 826499, 59}, RankCase{2, 826500, 60},
                                           RankCase{2, 1652999, 60}, RankCase{2, 1653000, 61}, RankCase{2, 3305999, 61},
                                           RankCase{2, 3306000, 62}, RankCase{1.5f, 1239749, 60},
                                           RankCase{1.5f, 1239750, 61}, RankCase{1, 826500, 1000},
                                           RankCase{0.5f, INT64_MAX, 1000}, RankCase{2, INT64_MAX, 1000}));

TEST(RankManager, ADamagedRankTableFallsBackToTheBuiltInOne) {
    MetaGameConfiguration configuration;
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
    EXPECT_EQ(other.GetRankForXp(39), 3);
    EXPECT_EQ(other.GetRankForXp(40), 4);
}

} // namespace
} // namespace Game::Meta
