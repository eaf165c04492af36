#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Game::Leagues {

// The leagues' art as the lock texts need it: a league's title in the
// player's language. Resolved from the latest scene's container.
class ILeagueAssetsProvider {
public:
    virtual ~ILeagueAssetsProvider() = default;
    // None when the league (0-based) has no assets.
    virtual std::optional<std::string> GetLeagueTitle(int32_t leagueIndex) const = 0;

protected:
    ILeagueAssetsProvider() = default;
    ILeagueAssetsProvider(const ILeagueAssetsProvider&) = default;
    ILeagueAssetsProvider& operator=(const ILeagueAssetsProvider&) = default;
};

} // namespace Game::Leagues
