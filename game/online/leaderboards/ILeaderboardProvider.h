#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/online/leaderboards/LeaderboardUserRecord.h"
#include "kit/tasks/Task.h"

namespace Game::Online {

// The game's server leaderboards. Failures (no connection, no signed-in user,
// a server error) fault the returned task; callers handle them.
class ILeaderboardProvider {
public:
    virtual ~ILeaderboardProvider() = default;
    // The player's record as stored after the write.
    virtual kit::Task<LeaderboardUserRecord> PublishScore(std::string leaderboardId, int score) = 0;
    // One page, best score first.
    virtual kit::Task<std::vector<LeaderboardUserRecord>> GetRecords(std::string leaderboardId, int limit,
                                                                     int offset) = 0;
    // Nothing when the player has no record.
    virtual kit::Task<std::optional<LeaderboardUserRecord>> GetMyRecord(std::string leaderboardId) = 0;

protected:
    ILeaderboardProvider() = default;
    ILeaderboardProvider(const ILeaderboardProvider&) = default;
    ILeaderboardProvider& operator=(const ILeaderboardProvider&) = default;
};

} // namespace Game::Online
