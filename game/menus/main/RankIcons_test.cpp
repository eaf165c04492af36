#include "game/menus/main/RankIcons.h"

#include <gtest/gtest.h>

#include "game/data/player/IRankManager.h"
#include "game/menus/main/XpToRankIconMap.h"

namespace Game::Menus::RankIcons_test {
namespace {

TEST(RankIcons, EveryIndexInsideTheListGivesItsOwnIconTheLastOneToo) {
    RankIcons icons;
    EXPECT_EQ(icons.GetRankIcon(0), "") << "no icons";
    icons.rankRankIcon = {"Rank0", "Rank1", "Rank2", "Rank3", "Rank4"};
    struct Case {
        int index;
        const char* icon;
    };
    const Case cases[] = {{0, "Rank0"}, {3, "Rank3"}, {4, "Rank4"}, {5, "Rank0"}, {40, "Rank0"}, {-1, "Rank0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(icons.GetRankIcon(c.index), c.icon) << "index " << c.index;
    }
}

// Ranks every 100 points: rank 1 from 0, rank 2 from 100...
class HundredsRanks final : public Data::IRankManager {
public:
    int32_t GetRankForXp(int64_t experience) override { return static_cast<int32_t>(experience / 100) + 1; }
    int64_t GetRequiredExpForRank(int32_t rank) override { return (rank - 1) * 100LL; }
    int32_t GetRankPointsEarn(int32_t, int32_t) override { return 0; }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

TEST(RankIcons, TheRankRecordsCarryTheirRanksIcon) {
    HundredsRanks ranks;
    XpToRankIconMap map;
    map.UseRankManager(&ranks);
    map.rankIcons.rankRankIcon = {"Rank0", "Rank1", "Rank2", "Rank3"};
    const Meta::XpToRankMapData third = map.GetRankForXp(250);
    EXPECT_EQ(third.Rank, 3);
    EXPECT_EQ(third.LowerBoundXp, 200);
    EXPECT_EQ(third.UpperBoundXp, 300);
    EXPECT_EQ(third.Icon, "Rank3") << "the list's last icon";
    EXPECT_EQ(map.GetRankData(1).Icon, "Rank1");
}

} // namespace
} // namespace Game::Menus::RankIcons_test
