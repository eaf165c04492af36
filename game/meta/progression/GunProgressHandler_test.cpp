/*
 * Runs the gun progress through a ProgressRig, comparing the state from
 * GunProgressUtil::CalculateState with what GunProgressHandler then unlocks and fires. The state
 * is computed anew from the unlock data on each call, so a test moves on by changing that data and
 * asking again.
 */
#include "game/meta/progression/GunProgressHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/progression/GunProgressUtil.h"
#include "game/meta/progression/testing/ProgressRig.h"
#include "kit/core/Log.h"

namespace Game::Meta::GunProgressHandler_test {
namespace {

using testing::ProgressRig;

constexpr const char* Level5 = R"({"unlock_type": "Level", "unlock_level": 5})";
constexpr const char* Level9 = R"({"unlock_type": "Level", "unlock_level": 9})";
constexpr const char* Rank4 = R"({"unlock_type": "Rank", "unlock_rank": 4})";

TEST(GunProgress, GunsUnlockInTheOrderOfTheirRequirementsWithTheirSignals) {
    ProgressRig rig;
    // Artillery is listed before the guns of level 5 but asks for level 9, so the expected order
    // can only come from the requirements. Braun and Twin ask for the same level and come out as
    // listed.
    rig.unlock.weapons = testing::GunSection({{"Launcher", "{}"},
                                              {"Artillery", Level9},
                                              {"Braun", Level5},
                                              {"Twin", Level5},
                                              {"Far", R"({"unlock_type": "Level", "unlock_level": 30})"}});
    ASSERT_TRUE(rig.Start());
    rig.unlock.guns.SetUnlocked("Launcher");

    // Level 7: two guns of level 5 are reached, the one of level 9 is next after them.
    rig.unlock.Set(0, 7);
    const GunProgressState state = GunProgressUtil::CalculateState(rig.rankMap, 0, rig.unlock.Sources());
    ASSERT_TRUE(state.HasLockedGun());
    EXPECT_EQ(state.FirstLocked->WeaponType, "Braun");
    EXPECT_TRUE(state.IsGunUnlocked);
    ASSERT_EQ(state.UnlockedGuns.size(), 2u);
    EXPECT_EQ(state.UnlockedGuns[1].WeaponType, "Twin");
    EXPECT_EQ(state.LastUnlockedRank, 0) << "the gun before asks for no level";
    EXPECT_EQ(state.SliderMaxValue, 5);
    // The player is at level 7, but the slider stops at its maximum of 5.
    EXPECT_EQ(state.SliderFinalValue, 5);

    // This call unlocks Braun and Twin in the rig's data, which is why the next state begins at
    // Artillery.
    kit::Task<> update = rig.guns.OnRankUpdated(0);
    EXPECT_TRUE(update.IsCompleted()) << "no view to wait for";
    EXPECT_EQ(rig.fired, (std::vector<std::string>{"gun Braun", "gun Twin"}));
    EXPECT_TRUE(rig.unlock.guns.IsUnlocked("Twin"));

    // Next: level 9, from level 5, standing at the player's level.
    const GunProgressState next = GunProgressUtil::CalculateState(rig.rankMap, 0, rig.unlock.Sources());
    EXPECT_EQ(next.FirstLocked->WeaponType, "Artillery");
    EXPECT_FALSE(next.IsGunUnlocked);
    EXPECT_TRUE(next.UnlockedGuns.empty());
    EXPECT_EQ(next.LastUnlockedRank, 5);
    EXPECT_EQ(next.SliderMinValue, 5);
    EXPECT_EQ(next.SliderMaxValue, 9);
    EXPECT_EQ(next.SliderFinalValue, 7);

    // Every gun unlocked: nothing to show.
    rig.unlock.guns.SetUnlocked("Artillery");
    rig.unlock.guns.SetUnlocked("Far");
    EXPECT_FALSE(GunProgressUtil::CalculateState(rig.rankMap, 0, rig.unlock.Sources()).HasLockedGun());
}

TEST(GunProgress, ARankGunFillsWithExperienceFromTheRankBefore) {
    ProgressRig rig;
    rig.unlock.weapons =
        testing::GunSection({{"Two", R"({"unlock_type": "Rank", "unlock_rank": 2})"}, {"Gatling", Rank4}});
    ASSERT_TRUE(rig.Start());
    rig.unlock.guns.SetUnlocked("Two");
    // The slider of a rank gun is measured in experience, not in ranks: it runs from the
    // experience of rank 2, which the gun before asked for, to that of rank 4. LastUnlockedRank
    // remains the rank itself.
    const int64_t xp = rig.XpOfRank(3) + 100;
    rig.unlock.Set(xp, 3);
    const GunProgressState state = GunProgressUtil::CalculateState(rig.rankMap, xp, rig.unlock.Sources());
    EXPECT_EQ(state.FirstLocked->WeaponType, "Gatling");
    EXPECT_EQ(state.LastUnlockedRank, 2);
    EXPECT_EQ(state.SliderMinValue, rig.XpOfRank(2));
    EXPECT_EQ(state.SliderMaxValue, rig.XpOfRank(4));
    EXPECT_EQ(state.SliderFinalValue, xp);
}

TEST(GunProgress, ANextGunOfALeagueShowsNothingWithOneError) {
    ProgressRig rig;
    rig.unlock.weapons = testing::GunSection(
        {{"League", R"({"unlock_type": "League", "unlock_league": 1})"}, {"Gatling", Rank4}});
    ASSERT_TRUE(rig.Start());
    // Both requirements are met, rank 5 for the Gatling and league 3 for the first gun. The league
    // gun still holds up the line, so the Gatling behind it is not unlocked.
    rig.unlock.Set(rig.XpOfRank(5), 10);
    rig.unlock.leagues.joined = true;
    rig.unlock.leagues.current = 3;
    kit::LogCapture log;
    // Each round works out the state twice, once in the handler and once directly. The single
    // error expected below therefore stands for six calculations.
    for (int refresh = 0; refresh < 3; ++refresh) {
        kit::Task<> update = rig.guns.OnRankUpdated(rig.XpOfRank(5));
        EXPECT_TRUE(update.IsCompleted());
        EXPECT_FALSE(GunProgressUtil::CalculateState(rig.rankMap, 0, rig.unlock.Sources()).HasLockedGun());
    }
    EXPECT_TRUE(rig.fired.empty()) << "nothing unlocked behind it";
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Game::Meta::GunProgressHandler_test
