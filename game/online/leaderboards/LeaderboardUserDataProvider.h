#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "backends/gameserver/GameServerRecords.h"
#include "game/online/leaderboards/LeaderboardUserRecord.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"

namespace Game::Data {
class IDataContainerList;
}

namespace Game::Online {

class ServerCloudProvider;
struct StorageResult;

// Names and flags of the players on a leaderboard page, read from their
// public summaries on the server and kept in the device cache
// "leaderboard_cache.json" (a JSON object keyed by user id), so that a page
// shows without one storage read per row. Entries older than a day are dropped
// when the cache is loaded (once per run); a cache of more than 1000 users is
// emptied then. A bad cache file gives an empty cache; a failed write is
// ignored.
class LeaderboardUserDataProvider {
public:
    static constexpr const char* CacheFileName = "leaderboard_cache.json";
    static constexpr size_t MaxCachedUsers = 1000;

    LeaderboardUserDataProvider();
    void Inject(kit::DiContainer& container);
    // Loads the cache; an empty folder means the game's data folder.
    void Use(ServerCloudProvider& server, const Data::IDataContainerList* data, std::string dataFolder = {});

    kit::Task<std::vector<LeaderboardUserRecord>> GetUserRecords(std::vector<backends::LeaderboardRecord> records);
    kit::Task<> FillCache(std::vector<std::string> userIds);
    void ProcessUserData(const StorageResult& readSuccess);
    LeaderboardUserRecord GetUserData(const backends::LeaderboardRecord& record) const;
    void LoadCache();
    void SaveCache();
    std::string GetCachePath() const;

    // The local player's own user data (name and picture of the profile).
    LeaderboardUserData OwnUserData() const;
    const std::string& OwnUserId() const;
    const std::map<std::string, LeaderboardUserData>& Cache() const { return _userCache; }

private:
    ServerCloudProvider* _server = nullptr;
    const Data::IDataContainerList* _data = nullptr;
    std::string _dataFolder;
    std::map<std::string, LeaderboardUserData> _userCache;
};

} // namespace Game::Online
