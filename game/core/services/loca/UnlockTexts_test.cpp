#include "game/core/services/loca/UnlockTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"

namespace Game::Core {
namespace {

namespace Load = Pellan::PellanKeltaIntegration::Load;

Load::UnlockConfiguration Requirement(Load::UnlockType type, uint32_t value, uint32_t mission = 0) {
    Load::UnlockConfiguration requirement;
    requirement.UnlockType = type;
    requirement.UnlockRank = type == Load::UnlockType::Rank ? value : 0;
    requirement.UnlockLevel = type == Load::UnlockType::Level ? value : 0;
    requirement.UnlockLeague = type == Load::UnlockType::League ? value : 0;
    requirement.ChapterIndex = type == Load::UnlockType::Chapter ? value : 0;
    requirement.MissionIndex = mission;
    return requirement;
}

TEST(UnlockTexts, EachKindOfRequirementHasItsLockText) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    backends::LocalLocalizationTable table;
    table.AddLanguage("EN", R"({
        "main_menu_rankRequired": "Rank {0} required",
        "main_menu_levelRequired": "Level {0} required",
        "main_menu_chapterRequired": "Chapter {0}, mission {1} required",
        "main_menu_leagueRequired": "League {0} required"})",
                      "EN.json");
    LocaHelper::UseTable(&table);
    struct Case {
        const char* what;
        Load::UnlockConfiguration requirement;
        bool fused;
        std::string text;
    };
    const Case cases[] = {
        {"a rank", Requirement(Load::UnlockType::Rank, 5), true, "Rank 5 required"},
        {"a level", Requirement(Load::UnlockType::Level, 12), true, "Level 12 required"},
        {"a chapter and mission, counted from 1", Requirement(Load::UnlockType::Chapter, 0, 3), true,
         "Chapter 1, mission 4 required"},
        {"a league while leagues stand in for ranks", Requirement(Load::UnlockType::League, 2), true,
         "Rank 2 required"},
        {"a league on its own", Requirement(Load::UnlockType::League, 2), false, "League 2 required"},
    };
    for (const Case& c : cases) {
        bed.Config().Get<Load::LeaguesConfig>().IsFused = c.fused;
        EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(c.requirement), c.text) << c.what;
    }
    Load::UnlockConfiguration unknown;
    unknown.UnlockType = static_cast<Load::UnlockType>(9);
    EXPECT_THROW(UnlockTexts::GetMainMenuUnlockLocalized(unknown), std::out_of_range) << "a kind from a damaged file";
    LocaHelper::UseTable(nullptr);
}

} // namespace
} // namespace Game::Core
