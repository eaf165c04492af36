/*
 * Checks the progress arithmetic on its own and then the handler's decisions through the signals
 * it listens to. The first test calls BonusProgressUtil directly with a table of cases. The others
 * start a ProgressRig, store totals and a level, fire a menu opening or a mission end, and read
 * the result from the local data, the fired signals and the log. Configuration variables are set
 * before Start, because the handler reads its switch during start-up.
 */
#include "game/meta/progression/BonusProgressHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/flow/types/BonusLevelType.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/levels/ForcedBonusLevelData.h"
#include "game/meta/progression/BonusProgressUtil.h"
#include "game/meta/progression/testing/ProgressRig.h"
#include "kit/core/Log.h"

namespace Game::Meta::BonusProgressHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;
using Pellan::PellanKeltaIntegration::Load::BonusLevelType;
using Pellan::PellanKeltaIntegration::Load::ForcedBonusLevelData;
using testing::ProgressRig;

// Looks both ranks up in the rig's map, as DecideBonusState does, so that ranks and totals in a
// record always agree.
RankUpdateData Record(ProgressRig& rig, int64_t prev, int64_t current) {
    RankUpdateData data;
    data.PrevXp = prev;
    data.CurrentXp = current;
    data.PrevXpRankData = rig.rankMap.GetRankForXp(prev);
    data.CurrentXpRankData = rig.rankMap.GetRankForXp(current);
    return data;
}

// Covers the three ways of counting in turn: experience between the middles of ranks, levels since
// the last bonus state, and the fixed rhythm that an unlock level of 1 or more switches on.
TEST(BonusProgress, FollowsExperienceBelowTheChangeRankThenLevelsOrAFixedLevelRhythm) {
    struct BonusCase {
        const char* what;
        int32_t unlockLevel;
        int32_t frequency;
        int64_t prevXp, xp;
        int32_t level, lastUnlockedLevel;
        float progress, previous;
    };
    // Two traces: from 2,600 to 2,600 the middle of rank 2 is already behind, so the span is 2,500
    // to 4,500 and the result 100 / 2,000 = 0.05. In the rhythm with unlock level 5 and frequency
    // 3, level 11 is on the beat since 11 - 5 = 6 divides by 3, while level 12 leaves 1.
    const BonusCase cases[] = {
        // Rank 2 spans 1,500 ... 3,500, its middle 2,500; rank 3's middle is 4,500.
        {"passing the middle of rank 2", 0, 10, 2000, 2600, 3, 0, 2600.0f / 2500.0f, 2000.0f / 2500.0f},
        {"past the middle of rank 2, no gain", 0, 10, 2600, 2600, 3, 0, 0.05f, 0.05f},
        {"rank 1 counts from 0 to the middle of rank 2", 0, 10, 0, 300, 1, 0, 300.0f / 2500.0f, 0.0f},
        // From rank 5 on (13,500 is rank 7) the levels since the last bonus state count.
        {"levels since the last bonus over 10", 0, 10, 13500, 13500, 23, 13, 1.0f, 1.0f},
        {"after a gain one level's step less before", 0, 10, 13500, 14000, 23, 18, 0.5f, 0.4f},
        {"a frequency below 3 counts as 3", 0, 2, 13500, 14000, 23, 20, 1.0f, 1.0f - 1.0f / 3.0f},
        {"no level since: 0 both", 0, 10, 13500, 14000, 23, 23, 0.0f, 0.0f},
        {"the level rhythm on its beat", 5, 3, 0, 300, 11, 0, 1.0f, 0.0f},
        {"the level rhythm off its beat", 5, 3, 0, 300, 12, 0, 0.0f, 0.0f},
        {"the level rhythm before its first level", 5, 3, 0, 300, 4, 0, 0.0f, 0.0f},
        {"the level rhythm already set at this level", 5, 3, 0, 300, 11, 11, 0.0f, 0.0f},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case keeps one case's configuration and stored levels out of the
        // next.
        ProgressRig rig;
        rig.unlock.bed.SetVariable("BonusLevelsConfiguration", "UnlockLevel", std::to_string(c.unlockLevel));
        rig.unlock.bed.SetVariable("BonusLevelsConfiguration", "FrequencyInLevels", std::to_string(c.frequency));
        ASSERT_TRUE(rig.Start());
        rig.unlock.Set(c.xp, c.level);
        rig.unlock.local.SetBonusLevelLastUnlockedLevel(c.lastUnlockedLevel);
        // No case expects -1, so a path that forgot to write `previous` would fail the check
        // below.
        float previous = -1.0f;
        const float progress =
            BonusProgressUtil::GetBonusProgress(rig.rankMap, Record(rig, c.prevXp, c.xp), previous, rig.unlock.Sources());
        EXPECT_NEAR(progress, c.progress, 1e-5f);
        EXPECT_NEAR(previous, c.previous, 1e-5f);
    }
}

TEST(BonusProgress, APassedMiddleOfARankMakesTheNextMissionABonusMission) {
    ProgressRig rig;
    ASSERT_TRUE(rig.Start());
    // Level 21 lies above the trophy road's quiet stretch, so only the experience decides,
    // whatever that road's switch says.
    rig.unlock.Set(2600, 21);
    // The total before the gain must lie below the middle of rank 2 at 2,500; only then does the
    // span end there and 2,600 reach 1.04.
    rig.unlock.progress.LastXp = 2000;
    kit::LogCapture log;
    rig.bus.Fire(Core::MenuOpenedSignal{});
    EXPECT_TRUE(rig.unlock.local.BonusLevelActive());
    EXPECT_EQ(rig.unlock.local.BonusLevelLastUnlockedLevel(), 21);
    EXPECT_EQ(rig.fired, (std::vector<std::string>{"bonus"}));
    EXPECT_TRUE(log.Contains("Final Progress is: 1.04. Next Mission Will be Bonus Mission"));
    EXPECT_TRUE(log.Contains("[BonusMission]")) << "in the bonus missions' log context";

    // The mission flow plays it and turns the state off; with no further
    // gain the progress is short.
    rig.unlock.local.SetBonusLevelActive(false);
    // With both totals at 2,600 the span moves on to the middle of rank 3, and the progress falls
    // from 1.04 to 0.05.
    rig.unlock.progress.LastXp = 2600;
    rig.fired.clear();
    // Without clearing, messages from the first decision could satisfy or spoil the checks that
    // follow.
    log.Clear();
    rig.bus.Fire(testing::MissionEnd(LevelType::Regular));
    EXPECT_FALSE(rig.unlock.local.BonusLevelActive());
    EXPECT_TRUE(rig.fired.empty());
    EXPECT_TRUE(log.Contains("Final Progress is: 0.05. Bonus mission will not be shown"));
    EXPECT_TRUE(rig.unlock.progress.PlayedForcedBonusMissionIndices.empty()) << "not a bonus mission";
}

// The same level is decided twice, before and after its bonus mission is played; the only
// difference that matters is the list of played levels.
TEST(BonusProgress, AForcedBonusLevelIsOfferedOnce) {
    ProgressRig rig;
    ASSERT_TRUE(rig.Start());
    ForcedBonusLevelData forced;
    forced.Level = 7;
    forced.BonusLevelType = BonusLevelType::CargoShipHunt;
    // Added after the start: the handler goes through the forced levels at each decision, so the
    // entry still counts.
    rig.unlock.Config().Get<BonusLevelsConfiguration>().GetDeserialized().ForcedLevels.push_back(forced);
    rig.unlock.Set(0, 7); // no experience: only the forced level can make it a bonus mission
    kit::LogCapture log;
    rig.bus.Fire(Core::MenuOpenedSignal{});
    EXPECT_TRUE(log.Contains("There is a forced bonus mission! Next Mission Will be CargoShipHunt"));
    EXPECT_TRUE(rig.unlock.local.BonusLevelActive());
    EXPECT_EQ(rig.fired, (std::vector<std::string>{"bonus"}));

    // It is played at level 7 (a bonus mission raises no level).
    rig.unlock.local.SetBonusLevelActive(false);
    rig.fired.clear();
    log.Clear();
    // A single signal does both steps: level 7 is recorded first, then the decision finds it there
    // and passes over the forced entry.
    rig.bus.Fire(testing::MissionEnd(LevelType::BonusCargoHunt));
    EXPECT_EQ(rig.unlock.progress.PlayedForcedBonusMissionIndices, std::vector<int32_t>{7});
    EXPECT_FALSE(log.Contains("There is a forced bonus mission!"));
    EXPECT_FALSE(rig.unlock.local.BonusLevelActive());
    EXPECT_TRUE(rig.fired.empty());
}

// The totals would give 1.04 at either level, so the trophy road alone accounts for the different
// outcomes on the two sides of the limit.
TEST(BonusProgress, WhileTheTrophyRoadIsOnNothingButForcedLevelsComesUpToLevel19) {
    for (const int32_t level : {19, 20}) {
        SCOPED_TRACE(level);
        ProgressRig rig;
        rig.unlock.bed.SetVariable("TrophyProgressConfiguration", "IsEnabled", "true");
        ASSERT_TRUE(rig.Start());
        rig.unlock.Set(2600, level);
        rig.unlock.progress.LastXp = 2000;
        rig.bus.Fire(Core::MenuOpenedSignal{});
        EXPECT_EQ(rig.unlock.local.BonusLevelActive(), level == 20);
    }
}

// The totals are again enough for a bonus mission, so what keeps the state off is that the handler
// never subscribed.
TEST(BonusProgress, SwitchedOffBonusLevelsAreNeverDecided) {
    ProgressRig rig;
    rig.unlock.bed.SetVariable("BonusLevelsConfiguration", "IsActive", "false");
    ASSERT_TRUE(rig.Start());
    rig.unlock.Set(2600, 21);
    rig.unlock.progress.LastXp = 2000;
    rig.bus.Fire(Core::MenuOpenedSignal{});
    // Even a played bonus mission leaves no trace in the list, since recording happens in the same
    // unsubscribed callback.
    rig.bus.Fire(testing::MissionEnd(LevelType::BonusCargoHunt));
    EXPECT_FALSE(rig.unlock.local.BonusLevelActive());
    EXPECT_TRUE(rig.unlock.progress.PlayedForcedBonusMissionIndices.empty());
}

} // namespace
} // namespace Game::Meta::BonusProgressHandler_test
