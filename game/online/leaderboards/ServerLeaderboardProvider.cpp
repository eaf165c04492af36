/*
 * Sends leaderboard calls to the game server and turns the answers into rows. Rows known to be the
 * local player's take their name from OwnUserData, with no storage read; pages of mixed owners go
 * through GetUserRecords, which may wait for a second request. Use or Inject must come before the
 * three calls, which otherwise throw.
 */
#include "game/online/leaderboards/ServerLeaderboardProvider.h"

#include <stdexcept>

#include "backends/gameserver/GameServerTasks.h"
#include "game/online/cloud/ServerCloudProvider.h"
#include "game/online/leaderboards/LeaderboardUserDataProvider.h"
#include "game/online/server/ServerSession.h"
#include "kit/di/DiContainer.h"

namespace Game::Online {

ServerLeaderboardProvider::ServerLeaderboardProvider() = default;

void ServerLeaderboardProvider::Inject(kit::DiContainer& container) {
    Use(container.Resolve<ServerCloudProvider>(), container.Resolve<LeaderboardUserDataProvider>());
}

// Sets both pointers together, which is why the calls test just _server. Both objects must outlive
// this one and its running tasks.
void ServerLeaderboardProvider::Use(ServerCloudProvider& server, LeaderboardUserDataProvider& users) {
    _server = &server;
    _userProvider = &users;
}

kit::Task<LeaderboardUserRecord> ServerLeaderboardProvider::PublishScore(std::string leaderboardId, int score) {
    if (!_server) {
        throw std::logic_error("ServerLeaderboardProvider has no server");
    }
    auto write = _server->Server().Tasks().WriteLeaderboardRecord(leaderboardId, score);
    const backends::LeaderboardRecord stored = co_await write;
    // Rank and score come from the record the server sent back, not from the argument.
    co_return LeaderboardUserRecord(static_cast<int>(stored.rank), static_cast<int>(stored.score),
                                    _userProvider->OwnUserData(), true);
}

kit::Task<std::optional<LeaderboardUserRecord>> ServerLeaderboardProvider::GetMyRecord(std::string leaderboardId) {
    if (!_server) {
        throw std::logic_error("ServerLeaderboardProvider has no server");
    }
    backends::LeaderboardQuery query;
    // Asking by owner id puts the player's record in ownerRecords, wherever it ranks; the general
    // records of the answer are ignored.
    query.ownerIds = {_server->UserId()};
    query.limit = 1;
    auto list = _server->Server().Tasks().ListLeaderboardRecords(leaderboardId, query);
    const backends::LeaderboardRecordList answer = co_await list;
    // No record yet is a normal answer, not an error.
    if (answer.ownerRecords.empty()) {
        co_return std::nullopt;
    }
    // One id was asked for, so the first entry is the one wanted.
    const backends::LeaderboardRecord& mine = answer.ownerRecords.front();
    co_return LeaderboardUserRecord(static_cast<int>(mine.rank), static_cast<int>(mine.score),
                                    _userProvider->OwnUserData(), true);
}

kit::Task<std::vector<LeaderboardUserRecord>> ServerLeaderboardProvider::GetRecords(std::string leaderboardId,
                                                                                    int limit, int offset) {
    if (!_server) {
        throw std::logic_error("ServerLeaderboardProvider has no server");
    }
    backends::LeaderboardQuery query;
    query.limit = limit;
    query.offset = offset;
    // Highest score first; GetUserRecords keeps this order.
    query.order = backends::LeaderboardOrder::Descending;
    auto list = _server->Server().Tasks().ListLeaderboardRecords(leaderboardId, query);
    const backends::LeaderboardRecordList answer = co_await list;
    auto page = _userProvider->GetUserRecords(answer.records);
    std::vector<LeaderboardUserRecord> records = co_await page;
    co_return records;
}

} // namespace Game::Online
