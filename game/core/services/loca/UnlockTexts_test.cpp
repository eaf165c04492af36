#include "game/core/services/loca/UnlockTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/events/leagues/types/ILeagueAssetsProvider.h"
#include "kit/core/Log.h"

namespace Game::Meta {
namespace {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockType;
using Pellan::PellanKeltaIntegration::Load::testing::Chapter;

// League 1 is "Silver"; the others have no assets.
class SilverOnly final : public Leagues::ILeagueAssetsProvider {
public:
    std::optional<std::string> GetLeagueTitle(int32_t leagueIndex) const override {
        return leagueIndex == 1 ? std::optional<std::string>("Silver") : std::nullopt;
    }
};

// Each text shows its key and its arguments, so a case reads what was asked.
constexpr const char* Texts = R"json({
  "main_menu_rankRequired": "rankRequired({0})", "main_menu_levelRequired": "levelRequired({0})",
  "main_menu_chapterRequired": "chapterRequired({0}, {1})", "main_menu_leagueRequired": "leagueRequired({0})",
  "shared_content_rank": "rank({0})", "shared_content_mission": "mission({0})",
  "shared_content_chapter": "chapter({0})", "main_menu_mission_number": "number({0})"})json";

struct TextCase {
    const char* what;
    UnlockConfiguration requirement;
    const char* mainMenu;
    const char* shared;
};

void ExpectTexts(const TextCase* cases, size_t count, const Leagues::ILeagueAssetsProvider* assets) {
    for (size_t i = 0; i < count; ++i) {
        const TextCase& c = cases[i];
        EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(c.requirement, assets), c.mainMenu) << c.what;
        EXPECT_EQ(UnlockTexts::GetSharedUnlockLocalized(c.requirement, assets), c.shared) << c.what;
    }
}

TEST(UnlockTexts, EachKindNamesItsTextWithItsArguments) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    bed.SetVariable("LeaguesConfig", "IsFused", "false");
    ASSERT_TRUE(bed.Start());
    backends::LocalLocalizationTable table;
    table.AddLanguage("EN", Texts, "EN.json");
    Core::LocaHelper::UseTable(&table);
    SilverOnly silver;
    const TextCase cases[] = {
        {"rank 4", UnlockConfiguration::Create(UnlockType::Rank, 4), "rankRequired(4)", "rank(4)"},
        {"level 12", UnlockConfiguration::Create(UnlockType::Level, 12), "levelRequired(12)", "mission(12)"},
        {"chapter index 0, mission index 2", Chapter(0, 2), "chapterRequired(1, 3)", "chapter(1) number(3)"},
        {"a league with a title", UnlockConfiguration::Create(UnlockType::League, 1), "leagueRequired(Silver)",
         "rank(Silver)"},
        {"a league without assets: its number", UnlockConfiguration::Create(UnlockType::League, 4),
         "leagueRequired(5)", "rank(5)"},
    };
    ExpectTexts(cases, std::size(cases), &silver);
    EXPECT_EQ(UnlockTexts::GetLeagueTitle(0, nullptr), "1") << "no assets provider";

    // A kind no file should hold: empty texts, one error, no throw.
    UnlockConfiguration unknown;
    unknown.UnlockType = static_cast<UnlockType>(6);
    kit::LogCapture log;
    EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(unknown, &silver), "");
    EXPECT_EQ(UnlockTexts::GetSharedUnlockLocalized(unknown, &silver), "");
    EXPECT_EQ(log.CountContaining("Unlock type 6 is not implemented!"), 1u);
    Core::LocaHelper::UseTable(nullptr);
}

TEST(UnlockTexts, FusedLeaguesAskForARank) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    backends::LocalLocalizationTable table;
    table.AddLanguage("EN", Texts, "EN.json");
    Core::LocaHelper::UseTable(&table);
    SilverOnly silver;
    EXPECT_EQ(UnlockTexts::GetMainMenuUnlockLocalized(UnlockConfiguration::Create(UnlockType::League, 1), &silver),
              "rankRequired(Silver)");
    Core::LocaHelper::UseTable(nullptr);
}

} // namespace
} // namespace Game::Meta
