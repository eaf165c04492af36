#pragma once

#include <string>

namespace Pellan::PellanKeltaIntegration::Load {
class UnlockConfiguration;
}

namespace Game::Core {

// The texts that tell the player what a locked item still needs, chosen by
// the kind of its requirement. They need the localisation, which sits above
// the player data where the unlock decisions live, so they have a home of
// their own here.
class UnlockTexts {
public:
    static constexpr const char* RankRequiredKey = "main_menu_rankRequired";
    static constexpr const char* LevelRequiredKey = "main_menu_levelRequired";
    static constexpr const char* ChapterRequiredKey = "main_menu_chapterRequired";
    static constexpr const char* LeagueRequiredKey = "main_menu_leagueRequired";

    // The menus' and the battle panels' lock text: the rank, the level, the
    // chapter and mission (both counted from 1), or the league (under the
    // rank's text while leagues stand in for ranks). A league is named by its
    // number: its title lives with the leagues, above every caller. A kind
    // outside the four throws std::out_of_range.
    static std::string GetMainMenuUnlockLocalized(
        const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement);
};

} // namespace Game::Core
