#pragma once

#include <cstdint>
#include <string>

namespace Pellan::PellanKeltaIntegration::Load {
class UnlockConfiguration;
}
namespace Game::Leagues {
class ILeagueAssetsProvider;
}

namespace Game::Core {

// The texts that tell the player what a locked item still needs, chosen by
// the kind of its requirement (ItemUnlockUtility's lock texts). They need the
// localisation, which sits above the player data where the unlock decisions
// live, so they have a home of their own here. The arguments fill the
// translation's placeholders:
//
//   Rank     "main_menu_rankRequired" (rank)             "shared_content_rank" (rank)
//   Level    "main_menu_levelRequired" (level)           "shared_content_mission" (level)
//   Chapter  "main_menu_chapterRequired" (chapter + 1,   "shared_content_chapter" (chapter + 1), a space,
//            mission + 1)                                "main_menu_mission_number" (mission + 1)
//   League   "main_menu_rankRequired" while the leagues  "shared_content_rank" (title)
//            stand in for ranks, else
//            "main_menu_leagueRequired" (its title)
//
// A kind outside the four gives the empty text, with one error per kind, so
// a damaged file never takes a menu or a battle panel down.
class UnlockTexts {
public:
    static constexpr const char* RankRequiredKey = "main_menu_rankRequired";
    static constexpr const char* LevelRequiredKey = "main_menu_levelRequired";
    static constexpr const char* ChapterRequiredKey = "main_menu_chapterRequired";
    static constexpr const char* LeagueRequiredKey = "main_menu_leagueRequired";

    // The menus' and the battle panels' lock text; a league's title comes
    // from the league assets of the latest scene's container.
    static std::string GetMainMenuUnlockLocalized(
        const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement);
    static std::string GetMainMenuUnlockLocalized(
        const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
        const Leagues::ILeagueAssetsProvider* leagueAssets);
    // The section buttons' and the ammunition inventory's lock text.
    static std::string GetSharedUnlockLocalized(
        const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement);
    static std::string GetSharedUnlockLocalized(
        const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
        const Leagues::ILeagueAssetsProvider* leagueAssets);
    // The league's title from its assets; a league without assets, or with no
    // assets provider, is named by its number.
    static std::string GetLeagueTitle(int32_t leagueIndex);
    static std::string GetLeagueTitle(int32_t leagueIndex, const Leagues::ILeagueAssetsProvider* leagueAssets);
};

} // namespace Game::Core
