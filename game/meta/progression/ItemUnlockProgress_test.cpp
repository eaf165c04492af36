/*
 * Checks the unlock decision and the service that offers it to the configuration. The first test
 * hands requirements of each kind straight to ItemUnlockUtility, with progress set by hand. The
 * second asks through the static UnlockProgress and follows when the service is installed and when
 * it is withdrawn. Both start a ConfigTestbed first, and ranks come from a RankManager attached to
 * the progress.
 */
#include "game/meta/progression/ItemUnlockProgress.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/data/config/sections/progression/ChapterConfigurationDeserialized.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/testing/UnlockRig.h"
#include "game/meta/progression/RankManager.h"
#include "kit/core/Log.h"

namespace Game::Meta::ItemUnlockProgress_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::ChapterConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::Load::UnlockType;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

using Pellan::PellanKeltaIntegration::Load::testing::Chapter;

TEST(ItemUnlockUtility, TestsEachKindAgainstTheStoredProgress) {
    ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    RankManager ranks;
    Data::ProgressData progress;
    progress.UseRankManager(&ranks);
    progress.Xp = 3500; // rank 3 in the built-in table
    progress.SetLevel(12);

    // The what text labels a failing row in the test output.
    struct Case {
        const char* what;
        UnlockConfiguration requirement;
        bool met;
    };
    // Rank and level are probed on both sides of the threshold: an equal value is enough, a
    // requirement one higher is not.
    const Case cases[] = {
        {"rank 3 at rank 3", UnlockConfiguration::Create(UnlockType::Rank, 3), true},
        {"rank 4 at rank 3", UnlockConfiguration::Create(UnlockType::Rank, 4), false},
        {"level 12 at level 12", UnlockConfiguration::Create(UnlockType::Level, 12), true},
        {"level 13 at level 12", UnlockConfiguration::Create(UnlockType::Level, 13), false},
        {"league 0 before anyone joined", UnlockConfiguration::Create(UnlockType::League, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemUnlockUtility::CanBeUnlocked(c.requirement, progress), c.met) << c.what;
    }

    // A requirement for chapter 2, mission 3.
    const std::pair<Meta::ChapterSaveData, bool> positions[] = {
        {{2, 3}, true}, {{2, 4}, true}, {{3, 0}, true}, {{2, 2}, false}, {{1, 4}, false}};
    // The chapter is compared first and the mission only on a tie: 3/0 passes a requirement of 2/3
    // despite its lower mission, while 1/4 fails despite its higher one.
    for (const auto& [at, met] : positions) {
        progress.SetChapterSaveData(at);
        EXPECT_EQ(ItemUnlockUtility::CanBeUnlocked(Chapter(2, 3), progress), met)
            << at.ChapterIndex << "/" << at.MissionIndex;
    }
    progress.SetChapterSaveData({0, 0});
    EXPECT_TRUE(ItemUnlockUtility::CanBeUnlocked(Chapter(0, 0), progress)) << "asks for nothing";

    UnlockConfiguration unknown;
    // The value 7 stands for a kind the utility does not handle. The call has to throw, FAIL
    // catches a plain return, and the whole text is compared because the number must appear in it.
    unknown.UnlockType = static_cast<UnlockType>(7);
    try {
        ItemUnlockUtility::CanBeUnlocked(unknown, progress);
        FAIL() << "an unknown kind was answered";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unlock type 7 is not implemented!");
    }
}

TEST(ItemUnlockProgress, AnswersTheConfigurationOnceTheProgressHasLoaded) {
    ConfigTestbed bed;
    // The shipped chapters are supplied before Start, since the level expected further down
    // depends on their mission counts.
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(bed);
    ASSERT_TRUE(bed.Start());
    RankManager ranks;
    Data::ProgressData progress;
    progress.UseRankManager(&ranks);
    // Enough for rank 2, while the level is left unset, so the rank requirement below passes and
    // the one for level 1 fails.
    progress.Xp = 1500;
    ASSERT_EQ(UnlockProgress::Current(), nullptr);
    {
        // The inner scopes destroy the service while the progress lives on, so the check after
        // them shows that the destructor alone withdraws the installation.
        ItemUnlockProgress answers;
        answers.Use(progress, bed.Config());
        EXPECT_FALSE(answers.IsInstalled()) << "the stored progress has not loaded yet";
        EXPECT_EQ(UnlockProgress::Current(), nullptr);

        progress.OnLoaded();
        EXPECT_TRUE(answers.IsInstalled());
        EXPECT_EQ(UnlockProgress::Current(), &answers);
        EXPECT_TRUE(UnlockProgress::CanBeUnlocked(UnlockConfiguration::Create(UnlockType::Rank, 2)));
        EXPECT_FALSE(UnlockProgress::CanBeUnlocked(UnlockConfiguration::Create(UnlockType::Level, 1)));
        // Chapter index 1, mission 0 follows the five missions of chapter index 0, and levels
        // count from 1, so the result is 5 + 0 + 1 = 6.
        EXPECT_EQ(UnlockProgress::LevelForChapter(1, 0), 6u) << "the shipped chapters have five missions";
        EXPECT_FALSE(UnlockProgress::CanBeUnlocked(UnlockConfiguration::Create(UnlockType::League, 0)))
            << "no league data";
    }
    {
        // The leagues answer through the player's league data.
        Data::testing::TestLeagues leagues;
        // With league 2 as the highest reached, a requirement of 2 is met and one of 3 is not.
        leagues.joined = true;
        leagues.highest = 2;
        ItemUnlockProgress answers;
        // No second OnLoaded is needed: this progress loaded in the block above, and subscribing
        // to it reports that state at once.
        answers.Use(progress, bed.Config(), &leagues);
        EXPECT_TRUE(UnlockProgress::CanBeUnlocked(UnlockConfiguration::Create(UnlockType::League, 2)));
        EXPECT_FALSE(UnlockProgress::CanBeUnlocked(UnlockConfiguration::Create(UnlockType::League, 3)));
    }
    EXPECT_EQ(UnlockProgress::Current(), nullptr) << "gone with the service";

    // And gone with the progress, when that goes first.
    ItemUnlockProgress answers;
    {
        // The reverse order of destruction: the progress dies while answers still exists, so the
        // end of its Loaded signal has to clear the installation without any call to Dispose.
        Data::ProgressData shortLived;
        answers.Use(shortLived, bed.Config());
        shortLived.OnLoaded();
        EXPECT_EQ(UnlockProgress::Current(), &answers);
    }
    EXPECT_EQ(UnlockProgress::Current(), nullptr);
    EXPECT_FALSE(answers.IsInstalled());
}

} // namespace
} // namespace Game::Meta::ItemUnlockProgress_test
