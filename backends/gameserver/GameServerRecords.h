#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backends {

// A signed-in server user as a client holds it.
// The session token is a JSON Web Token (HS256) whose claims name the user
// ("uid"), the username ("usn"), the session variables ("vrs") and the expiry
// ("exp"); the client reads them without checking the signature, which only
// the server can.
struct AuthSession {
    std::string token; // sent with every call; never logged
    std::string userId;
    bool created = false;     // the authentication created the account
    std::string refreshToken; // buys a new session token; never logged
    std::string username;
    int64_t expiresAt = 0; // Unix seconds; 0 when unknown
    int64_t refreshExpiresAt = 0;
};

struct ServerAccount {
    std::string userId;
    std::string username;
    int64_t createTime = 0; // Unix seconds
    std::vector<std::string> deviceIds;
    std::string appleId; // empty when not linked
    std::string googleId;
    std::string facebookId;
    std::string email;
    std::string customId;
};

// Who may read a storage object besides its owner.
enum class StoragePermissionRead { NoRead = 0, OwnerRead = 1, PublicRead = 2 };
// Whether the owner's client may change or delete an object.
enum class StoragePermissionWrite { NoWrite = 0, OwnerWrite = 1 };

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
    StoragePermissionWrite permissionWrite = StoragePermissionWrite::OwnerWrite;
};

// One page of a collection's objects; an empty cursor means the last page.
struct StorageObjectList {
    std::vector<StorageObject> objects;
    std::string cursor;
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
    StoragePermissionWrite permissionWrite = StoragePermissionWrite::OwnerWrite;
};

struct StorageObjectAck {
    std::string collection;
    std::string key;
    std::string userId;
    std::string version;
    int64_t createTime = 0;
    int64_t updateTime = 0;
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
    std::string username;
    int64_t createTime = 0;
    int64_t numScore = 1; // scores submitted, the kept best and every other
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
    std::string nextCursor;                      // empty on the last page
    std::string prevCursor;                      // empty on the first page
    int64_t rankCount = 0;                       // records on the board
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
