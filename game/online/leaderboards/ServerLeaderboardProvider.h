#pragma once

#include "game/online/leaderboards/ILeaderboardProvider.h"
#include "kit/di/DiFwd.h"

namespace Game::Online {

class LeaderboardUserDataProvider;
class ServerCloudProvider;

// Leaderboards on the game server, through the signed-in session's client;
// each record comes back with its owner's name and flag.
class ServerLeaderboardProvider final : public ILeaderboardProvider {
public:
    ServerLeaderboardProvider();
    void Inject(kit::DiContainer& container);
    void Use(ServerCloudProvider& server, LeaderboardUserDataProvider& users);

    kit::Task<LeaderboardUserRecord> PublishScore(std::string leaderboardId, int score) override;
    kit::Task<std::vector<LeaderboardUserRecord>> GetRecords(std::string leaderboardId, int limit, int offset) override;
    kit::Task<std::optional<LeaderboardUserRecord>> GetMyRecord(std::string leaderboardId) override;

private:
    ServerCloudProvider* _server = nullptr;
    LeaderboardUserDataProvider* _userProvider = nullptr;
};

} // namespace Game::Online
