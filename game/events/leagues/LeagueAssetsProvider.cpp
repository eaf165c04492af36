/*
 * Reports that a league has no assets, and turns that into an empty optional, which callers can
 * tell apart from an empty title.
 */
#include "game/events/leagues/LeagueAssetsProvider.h"

#include "game/core/util/StandInLog.h"
#include "game/events/leagues/LeagueAsset.h"

namespace Game::Leagues {

const LeagueAsset* LeagueAssetsProvider::GetAssets(int32_t) const {
    Core::StandInLog::Once("LeagueAssetsProvider",
                           "LeagueAssetsProvider is a stand-in: no league has assets until the leagues are built, "
                           "so a league is named by its number");
    return nullptr;
}

std::optional<std::string> LeagueAssetsProvider::GetLeagueTitle(int32_t leagueIndex) const {
    // The title depends on GetAssets alone, so a non-null result there would be passed on as its
    // translated title.
    const LeagueAsset* assets = GetAssets(leagueIndex);
    if (!assets) {
        return std::nullopt;
    }
    return assets->LeagueTitle();
}

} // namespace Game::Leagues
