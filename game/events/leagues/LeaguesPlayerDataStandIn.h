#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/events/leagues/types/ILeaguesPlayerData.h"

namespace Game::Leagues {

// Stands in for the player's league data until the leagues are built: the
// player has joined no league, so a won mission moves no league position.
// Says once that it is a stand-in, the first time it is asked.
class LeaguesPlayerDataStandIn final : public ILeaguesPlayerData {
public:
    bool HasPlayerJoinedLeague() const override;
    // No league: both 0.
    int32_t CurrentLeagueIndex() const override;
    int32_t MaxUnlockedLeagueIndex() const override;
    // Not in a league: the position stays 0.
    void IteratePosition(int32_t& fromPosition, int32_t& toPosition, float modifier) override;
    void BoostPosition(int32_t& currentPosition, int32_t& toPosition, float modifier) override;
    // Never promotes: the callback is not called.
    void CheckPromoteOnTop(bool isBoost, std::function<void(std::shared_ptr<UserProfileData>)> callback) override;

private:
    void SayStandIn() const;
};

} // namespace Game::Leagues
