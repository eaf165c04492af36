#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/events/leagues/types/ILeagueAssetsProvider.h"

namespace Game::Leagues {

class LeagueAsset;

// Stands in for the leagues' assets container until the leagues are built:
// no league has assets, so a league has no title of its own (the lock texts
// name it by its number). Says once that it is a stand-in, the first time it
// is asked.
class LeagueAssetsProvider final : public ILeagueAssetsProvider {
public:
    // The league's assets; none for every league.
    const LeagueAsset* GetAssets(int32_t leagueIndex) const;
    std::optional<std::string> GetLeagueTitle(int32_t leagueIndex) const override;
};

} // namespace Game::Leagues
