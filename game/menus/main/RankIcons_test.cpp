/*
 * Checks the icon lookup by itself, then through XpToRankIconMap with a simple rank table, and
 * last on the shipped icon asset. The first two fill the list by hand, while the shipped one needs
 * an engine whose application service knows the assets folder.
 */
#include "game/menus/main/RankIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "kit/core/Log.h"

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
    // Index 4 is the last entry and keeps its own icon; 5, 40 and -1 fall outside the list and
    // give the first.
    const Case cases[] = {{0, "Rank0"}, {3, "Rank3"}, {4, "Rank4"}, {5, "Rank0"}, {40, "Rank0"}, {-1, "Rank0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(icons.GetRankIcon(c.index), c.icon) << "index " << c.index;
    }
}

// Ranks every 100 points: rank 1 from 0, rank 2 from 100...
class HundredsRanks final : public Data::IRankManager {
public:
    // Integer division makes each threshold the first point of its rank: 199 gives 1 + 1 = 2 and
    // 200 gives 2 + 1 = 3.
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
    // 250 / 100 + 1 is rank 3, which starts at (3 - 1) * 100 = 200 and ends where rank 4 starts,
    // at 300.
    const Meta::XpToRankMapData third = map.GetRankForXp(250);
    EXPECT_EQ(third.Rank, 3);
    EXPECT_EQ(third.LowerBoundXp, 200);
    EXPECT_EQ(third.UpperBoundXp, 300);
    // The rank itself is the index, so rank 3 takes the fourth entry and "Rank0" is left as the
    // fallback.
    EXPECT_EQ(third.Icon, "Rank3") << "the list's last icon";
    EXPECT_EQ(map.GetRankData(1).Icon, "Rank1");
}

// The shipped icons: one of its own for every rank the default table lists,
// and a missing asset is a logged map without icons, not a failure.
TEST(RankIcons, TheShippedMapNamesAnIconForEveryRankOfTheTable) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    // Starts from the current settings so that only the assets path changes.
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = std::filesystem::path(PK_ASSETS_DIR).string();
    application.Configure(settings);
    kit::LogCapture log;
    const std::shared_ptr<XpToRankIconMap> shipped = XpToRankIconMap::LoadShipped();
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    const std::vector<std::string>& icons = shipped->rankIcons.rankRankIcon;
    ASSERT_GE(icons.size(), 51u) << "ranks 1 to 50 and the fallback";
    // A set drops repeated names, so equal sizes mean that no two ranks share an icon.
    const std::set<std::string> distinct(icons.begin(), icons.end());
    EXPECT_EQ(distinct.size(), icons.size());
    EXPECT_FALSE(distinct.contains(""));

    const std::shared_ptr<XpToRankIconMap> missing = XpToRankIconMap::LoadShipped("NoSuchRankIcons");
    EXPECT_TRUE(missing->rankIcons.rankRankIcon.empty());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "NoSuchRankIcons"));
}

} // namespace
} // namespace Game::Menus::RankIcons_test
