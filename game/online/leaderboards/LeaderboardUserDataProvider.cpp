/*
 * Turns raw leaderboard records into rows with names and flags. GetUserRecords drives the work: it
 * collects the owners missing from _userCache, FillCache reads their summaries from the server,
 * ProcessUserData adds them to the map, SaveCache writes the map out, and GetUserData then builds
 * one row per record from memory alone. Use must run first, since it supplies the server and loads
 * the file. The methods that wait are coroutines which touch members after resuming, so the
 * provider has to outlive the tasks it returns.
 */
#include "game/online/leaderboards/LeaderboardUserDataProvider.h"

#include <exception>
#include <set>

#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "game/data/player/IDataContainerList.h"
#include "game/data/player/PlayerProfileData.h"
#include "game/online/cloud/PublicProfile.h"
#include "game/online/cloud/ServerCloudProvider.h"
#include "game/online/cloud/ServerDataHandler.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/ServerStorage.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/json/JsonDocument.h"

namespace Game::Online {

LeaderboardUserDataProvider::LeaderboardUserDataProvider() = default;

// The container list is resolved as optional: without it the provider still works, and OwnUserData
// passes a null profile on.
void LeaderboardUserDataProvider::Inject(kit::DiContainer& container) {
    Use(container.Resolve<ServerCloudProvider>(), container.TryResolve<Data::IDataContainerList>());
}

// Keeps plain pointers to server and data, so both must outlive their use here. A second call
// switches folder and reloads the cache from there.
void LeaderboardUserDataProvider::Use(ServerCloudProvider& server, const Data::IDataContainerList* data,
                                      std::string dataFolder) {
    _server = &server;
    _data = data;
    // Has to be set before LoadCache, which finds its file through GetCachePath.
    _dataFolder = std::move(dataFolder);
    LoadCache();
    // The limit is tested after old entries were dropped, so 1500 stored users of whom 900 are
    // fresh stay as 900. Clearing affects memory alone; the file keeps its content until the next
    // SaveCache.
    if (_userCache.size() > MaxCachedUsers) {
        _userCache.clear();
    }
}

std::string LeaderboardUserDataProvider::GetCachePath() const {
    const std::string folder = _dataFolder.empty() ? engine::Application::persistentDataPath() : _dataFolder;
    return engine::Files::Combine(folder, CacheFileName);
}

void LeaderboardUserDataProvider::LoadCache() {
    // Cleared up front, so each early return below leaves an empty cache rather than entries from
    // an earlier load.
    _userCache.clear();
    const std::string path = GetCachePath();
    if (!engine::Files::Exists(path)) {
        return;
    }
    const auto text = engine::Files::ReadAllText(path);
    if (!text) {
        return;
    }
    const kit::JsonDocument document = kit::JsonDocument::Parse(*text);
    // Text such as "null" can parse without error and still not be a map of users, hence the
    // second test.
    if (!document.Ok() || !document.Root().IsObject()) {
        return;
    }
    // Read into a separate map first, so that entries reach _userCache only after passing the age
    // test.
    std::map<std::string, LeaderboardUserData> loaded;
    kit::JsonReadOptions options;
    options.source = CacheFileName;
    kit::Json::Populate(document.Root(), loaded, options);
    const kit::DateTime now = kit::DateTime::Now();
    for (auto& [userId, data] : loaded) {
        // Age is counted in fractions of a day: 23 hours is about 0.96 and stays, 25 hours is
        // about 1.04 and is left out.
        if ((now - data.CacheDate.ToLocalTime()).TotalDays() <= 1.0) {
            _userCache.emplace(userId, std::move(data));
        }
    }
}

// Writes the whole map, not just new entries, so whatever was dropped at load also disappears from
// the file here.
void LeaderboardUserDataProvider::SaveCache() {
    try {
        const std::string path = GetCachePath();
        const size_t slash = path.find_last_of('/');
        if (slash != std::string::npos) {
            engine::Files::CreateDirectory(path.substr(0, slash));
        }
        engine::Files::WriteAllText(path, kit::Json::Serialize(_userCache));
    } catch (const std::exception&) {
        // A cache that could not be written costs one more read next time.
    }
}

const std::string& LeaderboardUserDataProvider::OwnUserId() const {
    // The method returns a reference, so the fallback without a server needs a string that
    // outlives the call.
    static const std::string none;
    return _server ? _server->UserId() : none;
}

LeaderboardUserData LeaderboardUserDataProvider::OwnUserData() const {
    const Data::PlayerProfileData* profile = _data ? _data->Find<Data::PlayerProfileData>() : nullptr;
    return LeaderboardUserData::FromProfile(OwnUserId(), profile);
}

// The records are taken by value because the coroutine reads them again after the wait, when a
// caller's own list might be gone. The result has one row per record, in the same order.
kit::Task<std::vector<LeaderboardUserRecord>>
LeaderboardUserDataProvider::GetUserRecords(std::vector<backends::LeaderboardRecord> records) {
    std::vector<std::string> missing;
    std::set<std::string> seen;
    for (const auto& record : records) {
        // An owner is asked for once even if listed twice: with B cached, owners A, B, A give just
        // A. The local player is not exempt, so their summary is fetched and cached like the
        // others.
        if (!_userCache.contains(record.ownerId) && seen.insert(record.ownerId).second) {
            missing.push_back(record.ownerId);
        }
    }
    auto fill = FillCache(missing);
    co_await fill;
    std::vector<LeaderboardUserRecord> page;
    page.reserve(records.size());
    for (const auto& record : records) {
        page.push_back(GetUserData(record));
    }
    co_return page;
}

// Ends quietly without storage or when the read fails. The cache then stays as it was, and
// GetUserData fills in for the missing owners.
kit::Task<> LeaderboardUserDataProvider::FillCache(std::vector<std::string> userIds) {
    ServerStorage* storage = _server ? _server->DataHandler().Storage() : nullptr;
    if (!storage) {
        co_return;
    }
    // The public summary, not the profile container: other players' profile
    // objects are private, so only the summary ever comes back.
    std::vector<backends::StorageObjectId> ids;
    for (const std::string& userId : userIds) {
        ids.push_back({ServerStorage::Collection, PublicProfile::StorageKey, userId});
    }
    auto read = storage->ReadUsers(ids);
    const StorageResult result = co_await read;
    if (!result.IsReadSuccess()) {
        co_return;
    }
    ProcessUserData(result);
    SaveCache();
}

void LeaderboardUserDataProvider::ProcessUserData(const StorageResult& readSuccess) {
    for (const StorageValue& object : readSuccess.objects) {
        // An entry already present wins, so its CacheDate goes on counting from when it was first
        // made.
        if (object.userId.empty() || !object.value || _userCache.contains(object.userId)) {
            continue;
        }
        const kit::JsonDocument document = kit::JsonDocument::Parse(*object.value);
        // One unreadable summary costs that player's name, not the rest of the batch.
        if (!document.Ok() || !document.Root().IsObject()) {
            continue;
        }
        PublicProfile profile;
        kit::Json::Populate(document.Root(), profile, {PublicProfile::StorageKey});
        _userCache.emplace(object.userId, LeaderboardUserData::FromPublicProfile(object.userId, &profile));
    }
}

// Looks in the cache first, even for the local player, then in the local profile, and last falls
// back to a row without a name. Nothing is fetched here, so FillCache should have run for these
// owners.
LeaderboardUserRecord LeaderboardUserDataProvider::GetUserData(const backends::LeaderboardRecord& record) const {
    // OwnUserId is empty without a server; the first test keeps a record with no owner from
    // matching it and being marked as the player's.
    const bool mine = !record.ownerId.empty() && record.ownerId == OwnUserId();
    LeaderboardUserData data;
    if (const auto it = _userCache.find(record.ownerId); it != _userCache.end()) {
        data = it->second;
    } else if (mine) {
        data = OwnUserData();
    } else {
        // Someone whose summary did not come back: a nameless row, never the
        // local player's name on another player's score.
        data.UserId = record.ownerId;
        data.CacheDate = kit::DateTime::Now();
    }
    return LeaderboardUserRecord(static_cast<int>(record.rank), static_cast<int>(record.score), std::move(data), mine);
}

} // namespace Game::Online
