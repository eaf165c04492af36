#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/gameserver/GameServerRecords.h"
#include "game/online/server/StorageTypes.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace backends {
class GameServerClient;
}

namespace Game::Online {

class IStorageMergeHook;
class LocalCopy;
class ServerSession;
class SyncState;

// The game server's storage with a device copy: every object of the player's
// data lives in the collection "PlayerData" on the server (keyed by the
// container's class name) and in a device copy (LocalCopy) in the data folder,
// under "cloud_" + device id.
//
// Whether a copy moved is told by content, not only by version: the device
// keeps the hash of the value at its last-seen version (the base) and of any
// value it sent without hearing back. So, per key:
// - a server version this device has not seen, holding the value it sent or
//   the value it has, is its own: adopted silently (a save that timed out after
//   the server applied it is not a conflict);
// - a newer server copy while the device's copy has not moved is taken, in
//   every mode, instead of being overwritten (logged);
// - only when both moved does the merge mode decide: None reports a version
//   mismatch (the caller's conflict), Local keeps the device's copy (a
//   warning names the server copy it replaces), Remote keeps it too unless a
//   conflict was already raised against this very server version (the player
//   chose the server copy and the game started again).
// - A key this device synced that the server no longer holds (its database
//   was started anew) counts as never synced, so its copy goes up again.
// - A device copy that is damaged or missing is refilled from the server when
//   the server answers; otherwise the key is answered as unreadable so that
//   nobody writes defaults over the copy that exists.
// - A device copy that this device sent before (its answer never came: the
//   game was stopped or the call timed out) and that did not move since is
//   no change of the device's: when the server has moved on past it (a
//   restored data folder, a copy of the folder on a second device), the
//   server's copy is taken (logged), in every mode.
// - A key whose device file could not be written at a save (disk full, no
//   permission) is marked behind in the sync record; the next read takes the
//   server's copy (logged), and answers the older device copy as stale while
//   the server cannot be asked.
// - The device copies of one read or write are one commit of the LocalCopy,
//   written on the loop's disk queue: the game thread does not wait for the
//   disk. A key whose file then could not be written is marked behind when
//   the outcome comes back, and the failure handler hears of it, so that its
//   container is saved again (a write's notOnDevice holds only what failed
//   before it returned).
//
// The server is asked only while the device has a network and the session is
// signed in, and a key at most once every 15 s of trusted time per direction
// unless forceSync. Writes go one batch at a time.
class ServerStorage {
public:
    static constexpr const char* Collection = "PlayerData";
    static constexpr const char* FolderPrefix = "cloud_";

    ServerStorage(ServerSession& session, IStorageMergeHook* mergeHook);
    ~ServerStorage();
    ServerStorage(const ServerStorage&) = delete;
    ServerStorage& operator=(const ServerStorage&) = delete;

    kit::Task<StorageResult> Read(std::vector<StorageReadRequest> requests, bool forceSync, MergeMode mode,
                                  kit::CancellationToken token);
    kit::Task<StorageResult> Write(std::vector<StorageWriteRequest> requests, bool forceSync, bool localOnly,
                                   MergeMode mode, kit::CancellationToken token);
    // The signed-in user's object of `key` straight from the server, through
    // `client` (the session's when null); no device copy is read or written.
    // Nothing on any failure.
    kit::Task<std::optional<std::string>> ReadCloud(std::string key, backends::GameServerClient* client,
                                                    kit::CancellationToken token = {});
    // Other users' objects (those the server lets this user read). Failure
    // while offline or signed out; a failed server call throws.
    kit::Task<StorageResult> ReadUsers(std::vector<backends::StorageObjectId> ids, kit::CancellationToken token = {});

    // Told the keys whose device file could not be written, once a handed-over
    // commit comes back (on the game thread).
    using DeviceWriteFailure = std::function<void(const std::vector<std::string>&)>;
    void SetDeviceWriteFailureHandler(DeviceWriteFailure handler) { _deviceWriteFailed = std::move(handler); }

    void DeleteLocalCopy();
    // Keys whose device copy holds changes the server has not confirmed.
    std::vector<std::string> UnsyncedKeys();

    bool IsOnline() const;
    LocalCopy& DeviceCopy();
    SyncState& Sync();

    // The storage key of a class: its name without namespace.
    static std::string KeyOf(std::string_view fullTypeName);

private:
    enum class Verdict { Unchanged, Ours, RemoteEmpty, RemoteMoved, RemoteMovedPastSent, BothMoved };
    using Values = std::vector<std::pair<std::string, std::string>>;
    enum class SendOutcome { Ok, Mismatch, Failed };

    Verdict Classify(const backends::StorageObject& object, const std::optional<std::string>& local);
    bool LocalMoved(const std::string& key, const std::optional<std::string>& local);
    void MarkSynced(const std::string& key, const std::string& version, const std::string& valueHash);
    // Takes the server's copy: marked synced, its device copy queued in
    // `adopted` for WriteDeviceCopies.
    void Adopt(const backends::StorageObject& object, Values& adopted);
    // Writes the values as one commit and notes which keys are behind; the
    // sync record is committed before the commit ends.
    std::vector<std::string> WriteDeviceCopies(const Values& values);
    void DeviceCopiesCameBack(const std::vector<std::string>& notWritten);
    void WarnKeptLocal(const backends::StorageObject& object);
    void ForgetLostKeys(const std::vector<std::string>& keys, const std::vector<backends::StorageObject>& held);
    bool MayReadNow(const std::string& key, bool forceSync) const;
    bool MayWriteNow(const std::string& key, bool forceSync) const;
    kit::Task<std::optional<std::vector<backends::StorageObject>>> FetchOwn(std::vector<std::string> keys,
                                                                            kit::CancellationToken token);
    kit::Task<SendOutcome> Send(std::vector<StorageWriteRequest> requests, kit::CancellationToken token);

    ServerSession& _session;
    IStorageMergeHook* _mergeHook;
    std::unique_ptr<LocalCopy> _copy;
    std::unique_ptr<SyncState> _sync;
    std::map<std::string, int64_t> _readStamps;
    std::map<std::string, int64_t> _writeStamps;
    bool _writing = false;
    DeviceWriteFailure _deviceWriteFailed;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Game::Online
