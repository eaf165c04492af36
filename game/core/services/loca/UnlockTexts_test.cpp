/*
 * Compares the lock texts with those built from a small English table, for each kind of
 * requirement and for a kind that does not exist. LocaHelper reads from a table set for the whole
 * program, so the tests point it at their local table and set it back to null before that table is
 * destroyed. The testbed supplies the configuration that says whether leagues are fused. It is
 * started before the table is set, so a failed start returns without leaving a pointer behind.
 */
#include "game/core/services/loca/UnlockTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/events/leagues/types/ILeagueAssetsProvider.h"
#include "kit/core/Log.h"

namespace Game::Core::UnlockTexts_test {
namespace {

namespace Load = Pellan::PellanKeltaIntegration::Load;

// Puts the value into the one field that belongs to the kind and 0 into the others, so a text
// built from the wrong field would show a 0. The mission index is stored for every kind, though
// only the chapter text reads it.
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
    // No provider is passed in these cases, and the league comes out as its number: league 2 reads
    // "Rank 2 required" when fused and "League 2 required" when not. The flag makes no difference
    // to the other kinds.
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
        // Written straight into the running configuration, which works because the flag is read
        // again for each text.
        bed.Config().Get<Load::LeaguesConfig>().IsFused = c.fused;
        EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(c.requirement), c.text) << c.what;
    }
    // A kind from a damaged file: no text, one error, no throw out of a panel's refresh.
    Load::UnlockConfiguration unknown;
    unknown.UnlockType = static_cast<Load::UnlockType>(9);
    kit::LogCapture log;
    EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(unknown), "");
    EXPECT_EQ(UnlockTexts::GetSharedUnlockLocalized(unknown), "");
    EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(unknown), "");
    // Three calls through two methods leave one message, so the memory of what has been reported
    // is shared by both and not kept per method.
    EXPECT_EQ(log.CountContaining("Unlock type 9 is not implemented!"), 1u);
    LocaHelper::UseTable(nullptr);
}

// League 1 is "Silver"; the others have no assets.
class SilverOnly final : public Leagues::ILeagueAssetsProvider {
public:
    std::optional<std::string> GetLeagueTitle(int32_t leagueIndex) const override {
        // The empty optional, not an empty string, is what sends GetLeagueTitle on to the number.
        return leagueIndex == 1 ? std::optional<std::string>("Silver") : std::nullopt;
    }
};

// Each text shows its key and its arguments, so a case reads what was asked.
constexpr const char* Texts = R"json({
  "main_menu_rankRequired": "rankRequired({0})", "main_menu_levelRequired": "levelRequired({0})",
  "main_menu_chapterRequired": "chapterRequired({0}, {1})", "main_menu_leagueRequired": "leagueRequired({0})",
  "shared_content_rank": "rank({0})", "shared_content_mission": "mission({0})",
  "shared_content_chapter": "chapter({0})", "main_menu_mission_number": "number({0})"})json";

// Holds both expected texts for one requirement, so a row shows where the menu's wording and the
// shared one part.
struct TextCase {
    const char* what;
    Load::UnlockConfiguration requirement;
    const char* mainMenu;
    const char* shared;
};

// Asks both methods with the same provider, given explicitly so that no scene is involved. The
// array arrives as a pointer, hence the separate count.
void ExpectTexts(const TextCase* cases, size_t count, const Leagues::ILeagueAssetsProvider* assets) {
    for (size_t i = 0; i < count; ++i) {
        const TextCase& c = cases[i];
        EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(c.requirement, assets), c.mainMenu) << c.what;
        EXPECT_EQ(UnlockTexts::GetSharedUnlockLocalized(c.requirement, assets), c.shared) << c.what;
    }
}

TEST(UnlockTexts, EachKindNamesItsTextWithItsArguments) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    // Set before Start, because leagues are fused by default and the league rows below expect the
    // league's own text.
    bed.SetVariable("LeaguesConfig", "IsFused", "false");
    ASSERT_TRUE(bed.Start());
    backends::LocalLocalizationTable table;
    table.AddLanguage("EN", Texts, "EN.json");
    LocaHelper::UseTable(&table);
    SilverOnly silver;
    // Chapter index 0 and mission index 2 read as 1 and 3 in both columns, while league 4 keeps
    // its 4. The two league rows cover both answers of the provider, a title and none.
    const TextCase cases[] = {
        {"rank 4", Load::UnlockConfiguration::Create(Load::UnlockType::Rank, 4), "rankRequired(4)", "rank(4)"},
        {"level 12", Load::UnlockConfiguration::Create(Load::UnlockType::Level, 12), "levelRequired(12)", "mission(12)"},
        {"chapter index 0, mission index 2", Pellan::PellanKeltaIntegration::Load::testing::Chapter(0, 2), "chapterRequired(1, 3)", "chapter(1) number(3)"},
        {"a league with a title", Load::UnlockConfiguration::Create(Load::UnlockType::League, 1), "leagueRequired(Silver)",
         "rank(Silver)"},
        {"a league without assets: its number", Load::UnlockConfiguration::Create(Load::UnlockType::League, 4),
         "leagueRequired(4)", "rank(4)"},
    };
    ExpectTexts(cases, std::size(cases), &silver);
    // A null provider has to end in the same way as a provider without a title: by the number.
    EXPECT_EQ(UnlockTexts::GetLeagueTitle(3, nullptr), "3") << "no assets provider";

    LocaHelper::UseTable(nullptr);
}

// Sets no variable, so the default of fused leagues holds. League 1 then takes the rank text but
// still carries its title, "Silver", and not the number 1.
TEST(UnlockTexts, FusedLeaguesAskForARank) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    backends::LocalLocalizationTable table;
    table.AddLanguage("EN", Texts, "EN.json");
    LocaHelper::UseTable(&table);
    SilverOnly silver;
    EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(Load::UnlockConfiguration::Create(Load::UnlockType::League, 1), &silver),
              "rankRequired(Silver)");
    LocaHelper::UseTable(nullptr);
}

} // namespace
} // namespace Game::Core::UnlockTexts_test
