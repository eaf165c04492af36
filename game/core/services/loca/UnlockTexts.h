#pragma once

#include <cstdint>
#include <string>

namespace Pellan::PellanKeltaIntegration::Load {
class UnlockConfiguration;
}
namespace Game::Leagues {
class ILeagueAssetsProvider;
}

namespace Game::Meta {

// The texts that tell the player what an item still requires: ItemUnlockUtility's
// lock texts, kept here beside the shown texts it cannot reach from the
// player data. Lookups go through LocaHelper; the arguments fill the
// translation's placeholders.
//
//   Rank     "main_menu_rankRequired" (rank)             "shared_content_rank" (rank)
//   Level    "main_menu_levelRequired" (level)           "shared_content_mission" (level)
//   Chapter  "main_menu_chapterRequired" (chapter + 1,   "shared_content_chapter" (chapter + 1), a space,
//            mission + 1)                                "main_menu_mission_number" (mission + 1)
//   League   "main_menu_rankRequired" while the leagues  "shared_content_rank" (title)
//            are fused, else "main_menu_leagueRequired"
//            (the league's title)
//
// A kind outside the four gives the empty text, with one error per kind, so
// a damaged file never takes a menu down.
class UnlockTexts {
public:
    // The league assets come from the latest scene's container.
    static std::string GetMainMenuUnlockLocalized(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement);
    static std::string GetMainMenuUnlockLocalized(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
                                                  const Leagues::ILeagueAssetsProvider* leagueAssets);
    static std::string GetSharedUnlockLocalized(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement);
    static std::string GetSharedUnlockLocalized(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
                                                const Leagues::ILeagueAssetsProvider* leagueAssets);
    // The league's (0-based) title from its assets; a league without assets,
    // or with no assets provider, is named by its 1-based number.
    static std::string GetLeagueTitle(int32_t leagueIndex);
    static std::string GetLeagueTitle(int32_t leagueIndex, const Leagues::ILeagueAssetsProvider* leagueAssets);
};

} // namespace Game::Meta
