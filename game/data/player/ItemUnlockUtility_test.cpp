#include "game/data/player/ItemUnlockUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"

namespace Game::Meta {
namespace {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::Load::UnlockType;
using Pellan::PellanKeltaIntegration::Load::testing::Chapter;
using Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn;

UnlockConfiguration Of(UnlockType type, uint32_t value) {
    UnlockConfiguration requirement;
    requirement.UnlockType = type;
    requirement.UnlockRank = type == UnlockType::Rank ? value : 0;
    requirement.UnlockLevel = type == UnlockType::Level ? value : 0;
    requirement.UnlockLeague = type == UnlockType::League ? value : 0;
    return requirement;
}

struct Case {
    const char* what;
    std::optional<UnlockConfiguration> requirement;
    bool shouldBeUnlocked;
    bool canBeUnlocked; // at rank 3, level 7, chapter 1 mission 2, no league
};

const Case Cases[] = {
    {"no requirement", std::nullopt, false, true},       {"rank 0", Of(UnlockType::Rank, 0), false, true},
    {"rank 3", Of(UnlockType::Rank, 3), true, true},     {"rank 4", Of(UnlockType::Rank, 4), true, false},
    {"level 0", Of(UnlockType::Level, 0), false, true},  {"level 7", Of(UnlockType::Level, 7), true, true},
    {"level 8", Of(UnlockType::Level, 8), true, false},  {"chapter 0 mission 0", Chapter(0, 0), false, true},
    {"chapter 0 mission 4", Chapter(0, 4), true, true},  {"chapter 1 mission 2", Chapter(1, 2), true, true},
    {"chapter 1 mission 3", Chapter(1, 3), true, false}, {"league 0", Of(UnlockType::League, 0), true, false},
};

TEST(ItemUnlockUtility, ShouldBeUnlockedWhenTheRequirementAsksForSomething) {
    for (const Case& c : Cases) {
        EXPECT_EQ(ItemUnlockUtility::ShouldBeUnlocked(c.requirement ? &*c.requirement : nullptr), c.shouldBeUnlocked)
            << c.what;
    }
    UnlockConfiguration unknown;
    unknown.UnlockType = static_cast<UnlockType>(9);
    try {
        ItemUnlockUtility::ShouldBeUnlocked(&unknown);
        ADD_FAILURE() << "an unknown kind is no requirement";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Unlock type 9 is not implemented!");
    }
}

TEST(ItemUnlockUtility, CanBeUnlockedAsksTheStoredProgressOnlyForRealRequirements) {
    ProgressStandIn progress;
    progress.Rank = 3;
    progress.Level = 7;
    progress.Position.ChapterIndex = 1;
    progress.Position.MissionIndex = 2;
    kit::Disposable installed = UnlockProgress::Install(progress);
    for (const Case& c : Cases) {
        const int asked = progress.Asked;
        EXPECT_EQ(ItemUnlockUtility::CanBeUnlocked(c.requirement ? &*c.requirement : nullptr), c.canBeUnlocked)
            << c.what;
        EXPECT_EQ(progress.Asked - asked, c.shouldBeUnlocked ? 1 : 0) << c.what;
    }
    progress.JoinedLeagues = true;
    EXPECT_TRUE(ItemUnlockUtility::CanBeUnlocked(&Cases[11].requirement.value())) << "a league once joined";
}

} // namespace
} // namespace Game::Meta
