#include "game/data/config/sections/progression/UnlockProgress.h"

#include <gtest/gtest.h>

#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::UnlockProgress_test {
namespace {

using testing::Chapter;

TEST(UnlockProgress, RequirementsAreJudgedByTheInstalledProgression) {
    // Must outlive the handle declared after it, since only its address is installed.
    testing::ProgressStandIn progress;
    progress.Rank = 4;
    progress.Level = 12;
    progress.Position = {1, 3};
    progress.JoinedLeagues = true;
    progress.CurrentLeague = 1;
    progress.HighestLeague = 2;
    kit::Disposable installed = UnlockProgress::Install(progress);
    struct Case {
        const char* name;
        UnlockConfiguration requirement;
        bool met;
    };
    // With the player at chapter 1, mission 3, chapter 0, mission 9 is met although 9 is above 3:
    // the chapter is compared before the mission. League 2 is met through the highest league while
    // the current one is 1.
    const Case cases[] = {
        {"rank reached", UnlockConfiguration::Create(UnlockType::Rank, 4), true},
        {"rank ahead", UnlockConfiguration::Create(UnlockType::Rank, 5), false},
        {"level reached", UnlockConfiguration::Create(UnlockType::Level, 12), true},
        {"level ahead", UnlockConfiguration::Create(UnlockType::Level, 13), false},
        {"earlier chapter", Chapter(0, 9), true},
        {"this mission", Chapter(1, 3), true},
        {"next mission", Chapter(1, 4), false},
        {"the highest league counts", UnlockConfiguration::Create(UnlockType::League, 2), true},
        {"league ahead", UnlockConfiguration::Create(UnlockType::League, 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnlockProgress::CanBeUnlocked(c.requirement), c.met) << c.name;
    }
    // The installation points at this object, so the change takes effect without installing again.
    progress.JoinedLeagues = false;
    EXPECT_FALSE(UnlockProgress::CanBeUnlocked(UnlockConfiguration::Create(UnlockType::League, 0)))
        << "a league requirement needs leagues joined, even league 0";
}

TEST(UnlockProgress, ZeroRequirementsAreMetWithoutAsking) {
    testing::ProgressStandIn progress;
    kit::Disposable installed = UnlockProgress::Install(progress);
    for (const UnlockConfiguration& zero :
         {UnlockConfiguration{}, UnlockConfiguration::Create(UnlockType::Level, 0), Chapter(0, 0)}) {
        EXPECT_TRUE(UnlockProgress::CanBeUnlocked(zero));
    }
    EXPECT_EQ(progress.Asked, 0);
}

TEST(UnlockProgress, WithoutProgressionRequirementsStayLockedAndItIsSaidOnce) {
    // The rest of the test means something only if no earlier installation is still on the stack.
    ASSERT_EQ(UnlockProgress::Current(), nullptr);
    // A progression that came and went: the next gap is reported afresh.
    testing::ProgressStandIn gone;
    // Installing and disposing both clear the process-wide "already reported" flag, so an error
    // logged by an earlier test cannot swallow the one expected here.
    UnlockProgress::Install(gone).Dispose();
    kit::LogCapture log;
    // The zero requirement is settled before any progression is looked for, so it is met and logs
    // nothing.
    EXPECT_TRUE(UnlockProgress::CanBeUnlocked(UnlockConfiguration{}));
    EXPECT_FALSE(UnlockProgress::CanBeUnlocked(UnlockConfiguration::Create(UnlockType::Level, 3)));
    EXPECT_FALSE(UnlockProgress::CanBeUnlocked(UnlockConfiguration::Create(UnlockType::Rank, 1)));
    EXPECT_EQ(UnlockProgress::LevelForChapter(1, 1), 0u);
    // The level, the rank and the chapter position all went unanswered, and together they log one
    // error.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST(UnlockProgress, AnUnnamedKindIsLockedWithOneError) {
    testing::ProgressStandIn progress;
    kit::Disposable installed = UnlockProgress::Install(progress);
    UnlockConfiguration unnamed;
    unnamed.UnlockType = static_cast<UnlockType>(9);
    kit::LogCapture log;
    EXPECT_FALSE(UnlockProgress::CanBeUnlocked(unnamed));
    ASSERT_EQ(log.Entries().size(), 1u);
    // A kind without a name is printed as its number. The message is also the sole entry, so no
    // complaint about a missing progression was added.
    EXPECT_EQ(log.Entries().front().message, "Unlock type 9 is not implemented!");
    EXPECT_EQ(progress.Asked, 0);
}

TEST(UnlockProgress, TheNewestInstallationAnswersUntilItGoes) {
    testing::ProgressStandIn first;
    testing::ProgressStandIn second;
    kit::Disposable one = UnlockProgress::Install(first);
    {
        // The inner scope drops the newer handle first, which brings the older installation back.
        kit::Disposable two = UnlockProgress::Install(second);
        EXPECT_EQ(UnlockProgress::Current(), &second);
    }
    EXPECT_EQ(UnlockProgress::Current(), &first);
    one.Dispose();
    EXPECT_EQ(UnlockProgress::Current(), nullptr);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::UnlockProgress_test
