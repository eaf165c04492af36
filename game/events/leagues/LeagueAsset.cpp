/*
 * Looks up a league's title text and describes the asset's fields for JSON, with the position
 * icons as a nested object.
 */
#include "game/events/leagues/LeagueAsset.h"

#include "game/core/services/loca/LocaHelper.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Leagues {

// The text is looked up from the key on each call and not stored here.
std::string LeagueAsset::LeagueTitle() const {
    return Core::LocaHelper::GetText(leagueTitle);
}

void LeagueAsset::LeaguePositionIcons::Describe(kit::TypeBuilder<LeaguePositionIcons>& t) {
    t.Name("Game.Leagues.LeagueAsset+LeaguePositionIcons");
    t.Json("top", &LeaguePositionIcons::top);
    t.Json("mid", &LeaguePositionIcons::mid);
    t.Json("low", &LeaguePositionIcons::low);
}

void LeagueAsset::Describe(kit::TypeBuilder<LeagueAsset>& t) {
    t.Name("Game.Leagues.LeagueAsset");
    // The quoted names are the JSON keys; changing one breaks the match with existing data, while
    // renaming a member does not.
    t.Json("leagueTitle", &LeagueAsset::leagueTitle);
    t.Json("leagueMenuBg", &LeagueAsset::leagueMenuBg);
    t.Json("leaguePattern", &LeagueAsset::leaguePattern);
    t.Json("leagueIcon", &LeagueAsset::leagueIcon);
    t.Json("leagueProfilePlate", &LeagueAsset::leagueProfilePlate);
    t.Json("positionIcons", &LeagueAsset::positionIcons);
}

} // namespace Game::Leagues
