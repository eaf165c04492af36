#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backends {

// A signed-in server user as a client holds it.
struct AuthSession {
    std::string token; // sent with every call; never logged
    std::string userId;
    bool created = false; // the authentication created the account
};

struct ServerAccount {
    std::string userId;
    int64_t createTime = 0; // Unix seconds
    std::vector<std::string> deviceIds;
    std::string appleId; // empty when not linked
    std::string googleId;
    std::string facebookId;
    std::string email;
};

// Who may read a storage object besides its owner.
enum class StoragePermissionRead { OwnerRead = 1, PublicRead = 2 };

struct StorageObjectId {
    std::string collection;
    std::string key;
    std::string userId; // empty: the caller
};

struct StorageObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    std::string version; // opaque; changes with every write
    StoragePermissionRead permissionRead = StoragePermissionRead::OwnerRead;
    int64_t createTime = 0;
    int64_t updateTime = 0;
};

struct StorageObjectWrite {
    std::string collection;
    std::string key;
    std::string value;
    // The version the writer last saw: the write passes only while it is still
    // current. Empty text means "I have seen none": the object must not exist
    // yet. Unset writes whatever is there.
    std::optional<std::string> version;
    StoragePermissionRead permissionRead = StoragePermissionRead::OwnerRead;
};

struct StorageObjectAck {
    std::string collection;
    std::string key;
    std::string userId;
    std::string version;
};

struct StorageObjectDelete {
    std::string collection;
    std::string key;
    std::optional<std::string> version; // as for writes
};

struct LeaderboardRecord {
    std::string leaderboardId;
    std::string ownerId;
    int64_t score = 0;
    int64_t rank = 0; // 1 = best score; equal scores rank by who reached them first
    int64_t updateTime = 0;
};

enum class LeaderboardOrder { Descending, Ascending };

struct LeaderboardQuery {
    std::vector<std::string> ownerIds; // their records come back in ownerRecords
    int limit = 10;                    // 1..100
    int offset = 0;
    LeaderboardOrder order = LeaderboardOrder::Descending;
};

struct LeaderboardRecordList {
    std::vector<LeaderboardRecord> records;      // the page
    std::vector<LeaderboardRecord> ownerRecords; // the asked owners' records, wherever they rank
};

// The update check's request and answer, by the names and numbers the game uses.
enum class UpdateCheckPlatform { ANDROID = 0, IOS = 1 };
enum class UpdateCheckAction { FORCE = 0, RECOMMEND = 1, NONE = 2 };

struct UpdateCheckRequest {
    UpdateCheckPlatform Platform = UpdateCheckPlatform::ANDROID;
    std::string CurrentVersion;
};

struct UpdateCheckResponse {
    std::string UpdateUrl;
    UpdateCheckAction Action = UpdateCheckAction::NONE;
};

// The decision of an account merge: whose data survives.
enum class AccountMergeOption { KeepCurrent = 0, KeepOther = 1, Cancel = 2 };

} // namespace backends
