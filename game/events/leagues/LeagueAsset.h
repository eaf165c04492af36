#pragma once

#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Leagues {

// One league's art, as the league assets container ships it: its title key
// and its pictures (sprite names).
class LeagueAsset {
public:
    // The pictures of the three ladder segments.
    struct LeaguePositionIcons {
        std::string top;
        std::string mid;
        std::string low;

        static void Describe(kit::TypeBuilder<LeaguePositionIcons>& t);
    };

    std::string leagueTitle;
    std::string leagueMenuBg;
    std::string leaguePattern;
    std::string leagueIcon;
    std::string leagueProfilePlate;
    LeaguePositionIcons positionIcons;

    // The league's name in the player's language.
    std::string LeagueTitle() const;
    // The title key itself.
    const std::string& LeagueIdentifier() const { return leagueTitle; }

    static void Describe(kit::TypeBuilder<LeagueAsset>& t);
};

} // namespace Game::Leagues
