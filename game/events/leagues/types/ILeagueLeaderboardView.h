#pragma once

#include <cstdint>
#include <memory>

#include "game/events/leagues/types/LeaguesFwd.h"

namespace Game::Leagues {

// The league block of a result screen: the player's move on the league's
// leaderboard. The screen finds it among the components of its league
// object.
class ILeagueLeaderboardView {
public:
    virtual ~ILeagueLeaderboardView() = default;
    // Fills the block for a move from `from` to `to` (both 1-based).
    virtual void ShowPositionChange(int32_t from, int32_t to, ILeaguesPlayerData* leaguesPlayerData,
                                    ILeagueAssetsProvider* assets) = 0;
    // Its transitions are still running.
    virtual bool InProgress() const = 0;
    virtual void StartTransitions(bool isIntro) = 0;
    // Shows the entry the player overtook at the top; none shows nothing.
    virtual void HandlePromotion(std::shared_ptr<UserProfileData> user) = 0;

protected:
    ILeagueLeaderboardView() = default;
    ILeagueLeaderboardView(const ILeagueLeaderboardView&) = default;
    ILeagueLeaderboardView& operator=(const ILeagueLeaderboardView&) = default;
};

} // namespace Game::Leagues
