#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/events/leagues/types/LeaguesFwd.h"

namespace Game::Leagues {

// The player's place in the leagues, as a won mission moves it.
class ILeaguesPlayerData {
public:
    virtual ~ILeaguesPlayerData() = default;
    virtual bool HasPlayerJoinedLeague() const = 0;
    // The league the player plays in now, and the highest one reached
    // (0-based); league requirements take the larger of the two.
    virtual int32_t CurrentLeagueIndex() const = 0;
    virtual int32_t MaxUnlockedLeagueIndex() const = 0;
    // Moves the player on the league leaderboard after a win; the positions
    // before and after.
    virtual void IteratePosition(int32_t& fromPosition, int32_t& toPosition, float modifier) = 0;
    // Moves the player up by a random step of the league's range scaled by
    // `modifier` (a multiplied win reward); the positions before and after.
    virtual void BoostPosition(int32_t& currentPosition, int32_t& toPosition, float modifier) = 0;
    // Calls back with the entry the player overtook at the top, when one was.
    virtual void CheckPromoteOnTop(bool isBoost, std::function<void(std::shared_ptr<UserProfileData>)> callback) = 0;

protected:
    ILeaguesPlayerData() = default;
    ILeaguesPlayerData(const ILeaguesPlayerData&) = default;
    ILeaguesPlayerData& operator=(const ILeaguesPlayerData&) = default;
};

} // namespace Game::Leagues
