/*
 * Keeps each storage key as a copy on the device and, when it is synced, as an object on the game
 * server, and settles which one wins when they differ. Read and Write load or save the device copy
 * and contact the server only when online and a key is due. Server versions and value hashes kept
 * in SyncState let Classify tell which side moved since the last sync. Adopted server values reach
 * the device through WriteDeviceCopies, and changes to the sync record have to be followed by its
 * Commit.
 */
#include "game/online/server/ServerStorage.h"

#include <algorithm>
#include <exception>
#include <set>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerTasks.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "game/online/server/LocalCopy.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/SyncState.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/json/JsonDocument.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Waits.h"

namespace Game::Online {

namespace {

// A key may go to the server again once more than this many whole seconds
// have passed since it last did (15 s between calls).
constexpr int64_t CooldownSeconds = 14;

// A key without a stamp is due at once. With a stamp of 100, a call at 114 is still too early (14
// is not more than 14) and one at 115 is due.
bool IsDue(const std::map<std::string, int64_t>& stamps, const std::string& key, int64_t now) {
    const auto it = stamps.find(key);
    return it == stamps.end() || now - it->second > CooldownSeconds;
}

backends::StoragePermissionRead PermissionFor(bool publicRead) {
    return publicRead ? backends::StoragePermissionRead::PublicRead : backends::StoragePermissionRead::OwnerRead;
}

// An object with an empty value is reported as having no value, so callers need not tell an empty
// string from a missing one.
StorageValue ValueOf(const backends::StorageObject& object) {
    StorageValue value{object.key, std::nullopt, object.userId, false};
    if (!object.value.empty()) {
        value.value = object.value;
    }
    return value;
}

// Clears the one-batch-at-a-time flag however the write ends.
struct WriteTurn {
    bool& flag;
    explicit WriteTurn(bool& f) : flag(f) { flag = true; }
    ~WriteTurn() { flag = false; }
    // A copy would clear the flag at its own end while the first turn is still writing.
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;
};

} // namespace

ServerStorage::ServerStorage(ServerSession& session, IStorageMergeHook* mergeHook)
    : _session(session), _mergeHook(mergeHook) {}

ServerStorage::~ServerStorage() = default;

// The part after the last dot is the key: "Game.Save.Inventory" gives "Inventory", and a name
// without a dot is used whole. Types that share their last part therefore share a key.
std::string ServerStorage::KeyOf(std::string_view fullTypeName) {
    const size_t dot = fullTypeName.find_last_of('.');
    return std::string(dot == std::string_view::npos ? fullTypeName : fullTypeName.substr(dot + 1));
}

LocalCopy& ServerStorage::DeviceCopy() {
    if (!_copy) {
        // Made on first use, before anything reads the copy: it finishes a
        // save an earlier run left half done.
        _copy = std::make_unique<LocalCopy>(
            engine::Files::Combine(_session.DataFolder(), std::string(FolderPrefix) + _session.DeviceId()),
            kit::MainLoop::Current());
        // What the recovery managed to write is no longer behind, and what it could not write is.
        // The record is updated here, before a caller can read a file, because Read prefers the
        // server's copy for a key that is behind.
        const LocalCopy::Recovery& recovered = _copy->Recovered();
        if (!recovered.written.empty() || !recovered.notWritten.empty()) {
            SyncState& sync = Sync();
            for (const std::string& key : recovered.written) {
                sync.SetBehind(key, false);
            }
            for (const std::string& key : recovered.notWritten) {
                sync.SetBehind(key, true);
            }
            sync.Commit();
        }
    }
    return *_copy;
}

SyncState& ServerStorage::Sync() {
    if (!_sync) {
        _sync = std::make_unique<SyncState>(_session.Preferences(), _session.DeviceId());
    }
    return *_sync;
}

// Both are needed, but neither proves that the server answers: a call made after this can still
// fail, and the callers handle that.
bool ServerStorage::IsOnline() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable &&
           _session.IsUserAuthenticated();
}

// Reads and writes have separate stamps, so a recent write does not hold back a read. forceSync
// skips the wait.
bool ServerStorage::MayReadNow(const std::string& key, bool forceSync) const {
    return forceSync || IsDue(_readStamps, key, _session.Timestamp());
}

bool ServerStorage::MayWriteNow(const std::string& key, bool forceSync) const {
    return forceSync || IsDue(_writeStamps, key, _session.Timestamp());
}

// Tells whether the device holds changes made since the last sync, by comparing the hash of its
// copy with the base hash stored then. A missing or empty copy has nothing to lose and counts as
// not moved.
bool ServerStorage::LocalMoved(const std::string& key, const std::optional<std::string>& local) {
    if (!local || local->empty()) {
        return false;
    }
    const SyncState::KeyState* state = Sync().FindKey(key);
    // A copy that was never synced is the device's own work.
    if (!state || state->base.empty()) {
        return true;
    }
    return SyncState::Hash(*local) != state->base;
}

// The order of the checks matters, as each one relies on the earlier ones having failed. Say the
// last synced value hashes to H1 and the server now holds H2 under a new version. A device copy
// still at H1 gives RemoteMoved, one at H3 that was sent before gives RemoteMovedPastSent, and one
// at H3 that was not sent gives BothMoved.
ServerStorage::Verdict ServerStorage::Classify(const backends::StorageObject& object,
                                               const std::optional<std::string>& local) {
    SyncState& sync = Sync();
    // The same version means nobody has written since this device last looked, whatever the
    // device's own copy holds by now.
    if (object.version == sync.LastSeen(object.key)) {
        return Verdict::Unchanged;
    }
    if (object.value.empty()) {
        return Verdict::RemoteEmpty;
    }
    if (!kit::JsonDocument::Parse(object.value).Ok()) {
        // Nothing in it can be used; the device's copy is the player's state.
        kit::Log::Error("The server copy of " + object.key + " is damaged; the device's copy replaces it");
        return Verdict::RemoteEmpty;
    }
    const std::string hash = SyncState::Hash(object.value);
    const SyncState::KeyState* state = sync.FindKey(object.key);
    // A new version with a known value is no foreign change: either an earlier write was applied
    // and its answer lost, or both sides hold the same value.
    if ((state && state->WasSent(hash)) || (local && SyncState::Hash(*local) == hash)) {
        return Verdict::Ours;
    }
    // This device's copy is one it sent and never heard back about: the
    // server took it or not, and has another copy now. Either way nothing in
    // it is news to the server; keeping it would overwrite newer progress.
    if (local && !local->empty() && state && state->WasSent(SyncState::Hash(*local))) {
        return Verdict::RemoteMovedPastSent;
    }
    return LocalMoved(object.key, local) ? Verdict::BothMoved : Verdict::RemoteMoved;
}

// Records that the server holds this value under this version. Hashes of earlier sends and a
// pending conflict refer to the state before it, so they are dropped. Nothing is committed here;
// the caller does that once its batch is done.
void ServerStorage::MarkSynced(const std::string& key, const std::string& version, const std::string& valueHash) {
    SyncState& sync = Sync();
    sync.SetLastSeen(key, version);
    SyncState::KeyState& state = sync.Key(key);
    state.base = valueHash;
    state.sent.clear();
    state.conflict.clear();
    state.sync = true;
}

// Call it only after the server has answered, with the keys that were asked for and the objects it
// returned. After a failed call an empty list would look as if the whole account were gone.
void ServerStorage::ForgetLostKeys(const std::vector<std::string>& keys,
                                   const std::vector<backends::StorageObject>& held) {
    SyncState& sync = Sync();
    std::string lost;
    for (const std::string& key : keys) {
        const bool there =
            std::any_of(held.begin(), held.end(), [&key](const backends::StorageObject& o) { return o.key == key; });
        // A key without a seen version was not known to be on the server, so its absence is no
        // loss.
        if (there || sync.LastSeen(key).empty()) {
            continue;
        }
        // Its version belongs to a server that is gone; kept, it could even
        // match a version the new one hands out for someone else's write.
        sync.SetLastSeen(key, "");
        // With no base hash the device copy counts as moved, so a server copy that turns up later
        // with another value is treated as a conflict instead of replacing it unasked.
        SyncState::KeyState& state = sync.Key(key);
        state.base.clear();
        state.sent.clear();
        state.conflict.clear();
        lost += (lost.empty() ? "" : ", ") + key;
    }
    if (!lost.empty()) {
        kit::Log::Warning("The game server no longer holds this account's copy of " + lost +
                          "; this device's copy is sent again with the next save");
    }
}

void ServerStorage::WarnKeptLocal(const backends::StorageObject& object) {
    kit::Log::Warning("The server copy of " + object.key + " (version " + object.version +
                      ") changed while this device's copy changed too; this device's copy is kept and replaces it");
}

// Marks the value as synced at once but only queues it for the device. The caller must pass the
// list on to WriteDeviceCopies, or the record would describe a copy the device does not have.
void ServerStorage::Adopt(const backends::StorageObject& object, Values& adopted) {
    adopted.emplace_back(object.key, object.value);
    MarkSynced(object.key, object.version, SyncState::Hash(object.value));
}

// Returns the keys whose files could not be written. With a queued copy the result is not known
// yet, so the list is empty and failures arrive later through DeviceCopiesCameBack. The sync
// record is committed on both paths, even for an empty list, which also saves changes the caller
// made to it before.
std::vector<std::string> ServerStorage::WriteDeviceCopies(const Values& values) {
    SyncState& sync = Sync();
    LocalCopy& copy = DeviceCopy();
    if (copy.Queued()) {
        // In the queue's order: the commit, the record saying nothing is
        // behind, then the commit file's end, which waits for a key that
        // was not written to be marked behind first.
        for (const auto& [key, value] : values) {
            sync.SetBehind(key, false);
        }
        // The queue may answer after this object is gone. The callback checks the weak pointer
        // before it touches this.
        std::weak_ptr<int> alive = _alive;
        copy.HandOverCommit(values, [this, alive](const LocalCopy::CommitResult& result) {
            if (!alive.expired()) {
                DeviceCopiesCameBack(result.notWritten);
            }
        });
        sync.Commit();
        copy.EndWholeCommit();
        return {};
    }
    const LocalCopy::CommitResult written = DeviceCopy().WriteCommit(values);
    for (const auto& [key, value] : values) {
        const bool failed = std::find(written.notWritten.begin(), written.notWritten.end(), key) !=
                            written.notWritten.end();
        // A successful write also clears a mark left by an earlier failed one.
        sync.SetBehind(key, failed);
    }
    // The record says which keys are behind before the commit file, which
    // would write them again at the next start, goes.
    sync.Commit();
    DeviceCopy().EndCommit();
    return written.notWritten;
}

// The queued path marked its keys as written in advance, so success needs no work here and only
// failures correct the record.
void ServerStorage::DeviceCopiesCameBack(const std::vector<std::string>& notWritten) {
    if (notWritten.empty()) {
        return;
    }
    SyncState& sync = Sync();
    for (const std::string& key : notWritten) {
        sync.SetBehind(key, true);
    }
    // The corrected record has to be stored before the commit file is let go; otherwise a stop in
    // between would lose both the value and the note that it is missing.
    sync.Commit();
    DeviceCopy().EndCommit();
    if (_deviceWriteFailed) {
        _deviceWriteFailed(notWritten);
    }
}

// No value means the server could not be asked, while an empty list means it answered and holds
// none of the keys. Read and Write treat these differently, so the two must not be merged.
kit::Task<std::optional<std::vector<backends::StorageObject>>> ServerStorage::FetchOwn(std::vector<std::string> keys,
                                                                                       kit::CancellationToken token) {
    std::vector<backends::StorageObjectId> ids;
    const int64_t now = _session.Timestamp();
    for (const std::string& key : keys) {
        // Stamped before the call, so a failed read also has to wait out the cooldown unless it is
        // forced.
        _readStamps[key] = now;
        ids.push_back({Collection, key, ""});
    }
    std::string failure;
    try {
        auto call = _session.Tasks().ReadStorageObjects(ids, token);
        std::vector<backends::StorageObject> objects = co_await call;
        co_return std::optional<std::vector<backends::StorageObject>>(std::move(objects));
    } catch (const backends::ServerException& e) {
        _session.ReportCallError(e.Error());
        failure = e.Error().ToString();
    } catch (const kit::OperationCanceledException& e) {
        failure = e.what();
    }
    kit::Log::Warning("Failed to read objects.  Reason: " + failure);
    co_return std::nullopt;
}

// Loads the device copies, asks the server if a synced key is due, settles each returned object
// against its device copy and saves what was adopted. The result is then built from the settled
// entries, so callers see the same values the device was given. With MergeMode::None a conflict
// returns the server's objects instead.
kit::Task<StorageResult> ServerStorage::Read(std::vector<StorageReadRequest> requests, bool forceSync, MergeMode mode,
                                             kit::CancellationToken token) {
    SyncState& sync = Sync();
    std::vector<std::string> syncKeys;
    bool due = false;
    for (const auto& request : requests) {
        if (request.syncWithRemote) {
            syncKeys.push_back(request.key);
            // One due key takes all synced keys of the request along. If one was read 3 s ago and
            // another 20 s ago, both are fetched.
            due = due || MayReadNow(request.key, forceSync);
        }
    }
    std::map<std::string, LocalCopy::Entry> locals;
    for (const auto& request : requests) {
        if (!locals.contains(request.key)) {
            locals[request.key] = DeviceCopy().Read(request.key);
        }
    }

    bool reached = false;
    bool conflict = false;
    Values adopted;
    std::vector<backends::StorageObject> serverObjects;
    if (!syncKeys.empty() && due && IsOnline()) {
        auto fetch = FetchOwn(syncKeys, token);
        std::optional<std::vector<backends::StorageObject>> fetched = co_await fetch;
        if (fetched) {
            reached = true;
            serverObjects = std::move(*fetched);
        }
    }
    for (const backends::StorageObject& object : serverObjects) {
        auto localIt = locals.find(object.key);
        if (localIt == locals.end()) {
            continue;
        }
        LocalCopy::Entry& entry = localIt->second;
        std::optional<std::string> local;
        // A missing or damaged file leaves local empty, so Classify cannot report BothMoved for it
        // and a usable newer server copy is taken.
        if (entry.state == LocalCopy::State::Ok) {
            local = entry.value;
        }
        const bool haveLocal = entry.state == LocalCopy::State::Ok;
        // Checked before Classify, because the server's version may be the one already seen, and
        // Unchanged would then leave the outdated file in place.
        if (sync.IsBehind(object.key) && !object.value.empty() && kit::JsonDocument::Parse(object.value).Ok()) {
            // The device's file missed its last save; the server is where
            // that save went.
            kit::Log::Warning(object.key + ": this device's copy could not be written at its last save; took the "
                                           "server's");
            Adopt(object, adopted);
            entry = {LocalCopy::State::Ok, object.value};
            continue;
        }
        switch (Classify(object, local)) {
        case Verdict::Unchanged:
        case Verdict::Ours:
            if (haveLocal) {
                // The base becomes the hash of the server's value, not of the device's. If the
                // device has changed since, the two still differ and the change still counts as
                // unsent.
                MarkSynced(object.key, object.version, SyncState::Hash(object.value));
            } else if (!object.value.empty()) {
                // The device lost its copy but the server has it: take it back
                // rather than starting the container from scratch.
                Adopt(object, adopted);
                entry = {LocalCopy::State::Ok, object.value};
            }
            break;
        case Verdict::RemoteEmpty:
            // Noting the version lets the next write replace the empty or damaged object; the
            // device copy stays as it is.
            sync.SetLastSeen(object.key, object.version);
            break;
        case Verdict::RemoteMoved:
            // Whatever the mode: a device copy that did not move since it
            // last synced holds nothing the newer server copy lacks (a data
            // folder restored from an older backup, the other device of an
            // account), and keeping it would overwrite the server's progress.
            if (haveLocal) {
                kit::Log::Info(object.key + ": the server copy is newer and this device's did not change since it "
                                            "last synced; took the server's");
            }
            Adopt(object, adopted);
            entry = {LocalCopy::State::Ok, object.value};
            break;
        case Verdict::RemoteMovedPastSent:
            kit::Log::Info(object.key + ": this device's copy went to the server before and did not change since, "
                                        "and the server's has moved on from it; took the server's");
            Adopt(object, adopted);
            entry = {LocalCopy::State::Ok, object.value};
            break;
        case Verdict::BothMoved: {
            SyncState::KeyState& state = sync.Key(object.key);
            if (mode == MergeMode::None) {
                // Remembers which server copy the player is being asked about. A later read adopts
                // it only if the version is still this one, so an answer given for version 5 does
                // not accept version 6.
                state.conflict = object.version;
                conflict = true;
            } else if (mode == MergeMode::Local) {
                // The device's copy wins; with the server's version seen, the
                // next write replaces the server copy.
                WarnKeptLocal(object);
                sync.SetLastSeen(object.key, object.version);
                // The device copy differs from this base, so it keeps counting as changed until a
                // write is acknowledged.
                state.base = SyncState::Hash(object.value);
                state.conflict.clear();
            } else if (state.conflict == object.version) {
                // The player was asked about exactly this server copy and the
                // game started again to take it.
                Adopt(object, adopted);
                entry = {LocalCopy::State::Ok, object.value};
            } else {
                kit::Log::Warning("The server copy of " + object.key +
                                  " changed while this device has changes that never reached it; keeping the "
                                  "device's until the player chooses");
            }
            break;
        }
        }
    }
    if (reached) {
        ForgetLostKeys(syncKeys, serverObjects);
    }
    // Runs before the conflict return, so keys that were settled are saved even when another key
    // of the same read is in conflict.
    WriteDeviceCopies(adopted);
    if (conflict) {
        sync.Commit();
        kit::Log::Warning("Version Mismatch!");
        StorageResult mismatch{StorageResultKind::VersionMismatch, {}, false, {}, "Version Mismatch!"};
        // Lists every object the server returned, not just those in conflict.
        for (const auto& object : serverObjects) {
            mismatch.objects.push_back(ValueOf(object));
        }
        co_return mismatch;
    }
    sync.Commit();

    StorageResult result{StorageResultKind::ReadSuccess, {}, false, {}, {}};
    for (const auto& request : requests) {
        const LocalCopy::Entry& entry = locals[request.key];
        StorageValue value{request.key, std::nullopt, _session.UserId(), false};
        if (entry.state == LocalCopy::State::Ok) {
            value.value = entry.value;
            // Still behind: the server was not asked (or holds nothing newer).
            value.stale = request.syncWithRemote && !reached && sync.IsBehind(request.key);
        } else if (entry.state == LocalCopy::State::Damaged) {
            // Reported as unreadable instead of plain missing, so the caller does not mistake a
            // damaged save for a container that was never saved.
            value.unreadable = true;
        } else if (request.syncWithRemote && !reached && !sync.LastSeen(request.key).empty()) {
            // The server holds this key and could not be asked.
            value.unreadable = true;
        }
        // A key with no value that is not marked unreadable was found neither on the device nor,
        // as far as is known, on the server.
        result.objects.push_back(std::move(value));
    }
    co_return result;
}

// Makes one attempt to write the batch. Ok means the acknowledged versions are recorded, Mismatch
// that the server refused the batch for a version, and Failed that it is unknown whether the
// values were applied.
kit::Task<ServerStorage::SendOutcome> ServerStorage::Send(std::vector<StorageWriteRequest> requests,
                                                          kit::CancellationToken token) {
    SyncState& sync = Sync();
    std::vector<backends::StorageObjectWrite> writes;
    std::map<std::string, std::string> hashes;
    const int64_t now = _session.Timestamp();
    for (const auto& request : requests) {
        _writeStamps[request.key] = now;
        const std::string hash = SyncState::Hash(request.value);
        hashes[request.key] = hash;
        // Kept before sending: if the answer is lost after the server applied
        // the write, the next read recognises the value as this device's own.
        SyncState::KeyState& state = sync.Key(request.key);
        state.AddSent(hash);
        state.sync = true;
        // Each write carries the version last seen, which lets the server refuse it if somebody
        // else has written in the meantime.
        writes.push_back(
            {Collection, request.key, request.value, sync.LastSeen(request.key), PermissionFor(request.publicRead)});
    }
    // Committed before the call, so that a run that ends while waiting still leaves the sent
    // hashes for the next one.
    sync.Commit();
    std::string failure;
    try {
        auto call = _session.Tasks().WriteStorageObjects(writes, token);
        std::vector<backends::StorageObjectAck> acks = co_await call;
        for (const auto& ack : acks) {
            // Uses the hash of the value that was sent, not of the current file, so a change made
            // to the device copy during the call still counts as unsent.
            MarkSynced(ack.key, ack.version, hashes[ack.key]);
        }
        sync.Commit();
        co_return SendOutcome::Ok;
    } catch (const backends::ServerException& e) {
        if (e.Error().IsVersionMismatch()) {
            // A refusal is an answer: none of these values was applied.
            for (const auto& request : requests) {
                // If the hash stayed, Classify would take the refused value for one the server may
                // have had, and the device's changes would give way to the server copy without a
                // conflict.
                sync.Key(request.key).ForgetSent(hashes[request.key]);
            }
            sync.Commit();
            co_return SendOutcome::Mismatch;
        }
        // For other errors the sent hashes stay in the record, since the server may have applied
        // the write before the answer was lost.
        _session.ReportCallError(e.Error());
        failure = e.Error().ToString();
    } catch (const kit::OperationCanceledException& e) {
        failure = e.what();
    }
    kit::Log::Warning("Failed to write. " + failure);
    co_return SendOutcome::Failed;
}

// Saves to the device first, then sends the synced keys if the server may be called. If the server
// refuses a version, it fetches the current objects, settles each key and sends those that still
// need writing once more.
kit::Task<StorageResult> ServerStorage::Write(std::vector<StorageWriteRequest> requests, bool forceSync, bool localOnly,
                                              MergeMode mode, kit::CancellationToken token) {
    StorageResult failed{StorageResultKind::Failure, {}, false, {}, {}};
    // One batch at a time: two batches sent with the same version would make
    // the second look like someone else's change. Checked again after every
    // wake-up, as two waiting batches wake on the same frame.
    while (_writing) {
        const auto busy = [this] { return _writing; };
        const bool cancelled = co_await kit::WaitWhile(busy, token).SuppressCancellationThrow();
        if (cancelled) {
            kit::Log::Warning("Failed to write. The operation was canceled.");
            // Cancelled while waiting for its turn, the batch has not touched the device or the
            // server.
            co_return failed;
        }
    }
    // There is no co_await between the last check of the flag and this line, so no other batch can
    // take the turn in between.
    WriteTurn turn(_writing);
    SyncState& sync = Sync();

    std::vector<StorageWriteRequest> toServer;
    Values toDevice;
    for (const auto& request : requests) {
        // An empty value does not replace the device's file, but it is still sent to the server if
        // its key is synced.
        if (!request.value.empty()) {
            toDevice.emplace_back(request.key, request.value);
        }
    }
    bool due = false;
    for (const auto& request : requests) {
        if (!request.syncWithRemote) {
            // Marks the key as kept on the device only, so UnsyncedKeys does not report it. The
            // commit in WriteDeviceCopies below stores the mark.
            sync.Key(request.key).sync = false;
            continue;
        }
        toServer.push_back(request);
        due = due || MayWriteNow(request.key, forceSync);
    }
    // A key whose file could not be written is still sent: the server copy
    // is then the one that holds it.
    const std::vector<std::string> notOnDevice = WriteDeviceCopies(toDevice);
    failed.notOnDevice = notOnDevice;
    StorageResult localOnlyDone{StorageResultKind::WriteSuccess, {}, false, {}, {}};
    localOnlyDone.notOnDevice = notOnDevice;
    // Counts as a success with remote left false: the server was not involved, and notOnDevice
    // names the keys whose files failed.
    if (localOnly || toServer.empty() || !due || !IsOnline()) {
        co_return localOnlyDone;
    }

    auto first = Send(toServer, token);
    const SendOutcome outcome = co_await first;
    if (outcome == SendOutcome::Ok) {
        StorageResult sent{StorageResultKind::WriteSuccess, {}, true, {}, {}};
        sent.notOnDevice = notOnDevice;
        co_return sent;
    }
    if (outcome == SendOutcome::Failed) {
        co_return failed;
    }

    // The server refused the batch for a version: look at what it holds.
    std::vector<std::string> keys;
    for (const auto& request : toServer) {
        keys.push_back(request.key);
    }
    auto fetch = FetchOwn(keys, token);
    std::optional<std::vector<backends::StorageObject>> fetched = co_await fetch;
    if (!fetched) {
        co_return failed;
    }
    // The pointers refer into fetched, which must stay unchanged while the map is used.
    std::map<std::string, const backends::StorageObject*> byKey;
    for (const auto& object : *fetched) {
        byKey[object.key] = &object;
    }
    StorageResult result{StorageResultKind::WriteSuccess, {}, false, {}, {}};
    result.notOnDevice = notOnDevice;
    std::vector<StorageWriteRequest> retry;
    Values adopted;
    bool conflict = false;
    for (const auto& request : toServer) {
        const auto it = byKey.find(request.key);
        if (it == byKey.end()) {
            // Gone from the server: the next write creates it anew.
            sync.SetLastSeen(request.key, "");
            retry.push_back(request);
            continue;
        }
        const backends::StorageObject& object = *it->second;
        // Compares the server with the value being written now, not with what the device file
        // holds.
        const std::optional<std::string> local = request.value;
        switch (Classify(object, local)) {
        case Verdict::Unchanged:
            // This key did not cause the refusal. The batch was refused as a whole, so it has to
            // go again.
            retry.push_back(request);
            break;
        case Verdict::Ours:
            // Typical after a lost answer: value A was applied unheard, then B was refused for its
            // old version. A is recognised by its hash, its version is recorded, and B is sent
            // again on top of it.
            MarkSynced(object.key, object.version, SyncState::Hash(object.value));
            retry.push_back(request);
            break;
        case Verdict::RemoteEmpty:
            sync.SetLastSeen(object.key, object.version);
            retry.push_back(request);
            break;
        case Verdict::RemoteMoved:
        case Verdict::RemoteMovedPastSent:
            // Nothing new here, whatever the mode: take the newer copy instead
            // of writing the old one over it.
            Adopt(object, adopted);
            result.adopted.push_back(ValueOf(object));
            break;
        case Verdict::BothMoved:
            if (mode == MergeMode::None) {
                sync.Key(object.key).conflict = object.version;
                conflict = true;
            } else if (mode == MergeMode::Local) {
                WarnKeptLocal(object);
                sync.SetLastSeen(object.key, object.version);
                SyncState::KeyState& state = sync.Key(object.key);
                state.base = SyncState::Hash(object.value);
                state.conflict.clear();
                retry.push_back(request);
            } else {
                // In the remaining mode the server's copy wins, and the caller gets it back in
                // adopted to replace what it holds in memory.
                Adopt(object, adopted);
                result.adopted.push_back(ValueOf(object));
            }
            break;
        }
    }
    // Replaces the files written at the start of this call for the keys where the server's copy
    // won.
    WriteDeviceCopies(adopted);
    sync.Commit();
    // Nothing is sent again once one key is in conflict, so the keys gathered in retry wait for a
    // later save.
    if (conflict) {
        kit::Log::Warning("Version Mismatch!");
        StorageResult mismatch{StorageResultKind::VersionMismatch, {}, false, result.adopted, "Version Mismatch!"};
        for (const auto& object : *fetched) {
            mismatch.objects.push_back(ValueOf(object));
        }
        co_return mismatch;
    }
    // Every key was settled by taking the server's copy, so both sides agree and there is nothing
    // left to send.
    if (retry.empty()) {
        result.remote = true;
        co_return result;
    }
    // Only one more attempt is made, so a key that others keep changing cannot hold the write turn
    // in a loop.
    auto second = Send(retry, token);
    const SendOutcome again = co_await second;
    if (again == SendOutcome::Ok) {
        result.remote = true;
        co_return result;
    }
    if (again == SendOutcome::Mismatch) {
        kit::Log::Warning("Failed to write. The server copy changed again; the next save tries again");
    }
    // The result still lists the adopted values, since those are already on the device and the
    // caller has to take them over.
    result.kind = StorageResultKind::Failure;
    co_return result;
}

// Reads one key of the account that client is signed in to, or of the session's own account
// without a client. It leaves stamps, sync record and device copy alone, so it suits looking at
// another account before a merge. No login, no object, an empty value and a failed call all give
// no value.
kit::Task<std::optional<std::string>> ServerStorage::ReadCloud(std::string key, backends::GameServerClient* client,
                                                               kit::CancellationToken token) {
    backends::GameServerClient& through = client ? *client : _session.Client();
    if (!through.HasSession()) {
        co_return std::nullopt;
    }
    backends::GameServerTasks tasks(through);
    std::vector<backends::StorageObjectId> ids{{Collection, key, through.UserId()}};
    try {
        auto call = tasks.ReadStorageObjects(ids, token);
        std::vector<backends::StorageObject> objects = co_await call;
        for (const auto& object : objects) {
            if (object.key == key && !object.value.empty()) {
                co_return object.value;
            }
        }
    } catch (const backends::ServerException& e) {
        // An error on a caller's own client says nothing about the session's login, which must not
        // be dropped for it.
        if (!client) {
            _session.ReportCallError(e.Error());
        }
    } catch (const kit::OperationCanceledException&) {
    }
    co_return std::nullopt;
}

// Reads objects by user id, without cooldown or merging. Offline gives a Failure result, but a
// server error is reported to the session and thrown on, and a cancellation is thrown as well, so
// callers need to handle both.
kit::Task<StorageResult> ServerStorage::ReadUsers(std::vector<backends::StorageObjectId> ids,
                                                  kit::CancellationToken token) {
    if (!IsOnline()) {
        co_return StorageResult{StorageResultKind::Failure, {}, false, {}, "The game server is not reachable"};
    }
    StorageResult result{StorageResultKind::ReadSuccess, {}, false, {}, {}};
    if (ids.empty()) {
        co_return result;
    }
    for (auto& id : ids) {
        id.collection = Collection;
    }
    try {
        auto call = _session.Tasks().ReadStorageObjects(ids, token);
        std::vector<backends::StorageObject> objects = co_await call;
        for (const auto& object : objects) {
            result.objects.push_back(ValueOf(object));
        }
    } catch (const backends::ServerException& e) {
        _session.ReportCallError(e.Error());
        throw;
    }
    co_return result;
}

// Unsynced keys are only warned about; the deletion goes ahead. The sync record is not changed
// here, so a later read that finds the server's version unchanged but no device file takes the
// server's copy back.
void ServerStorage::DeleteLocalCopy() {
    const std::vector<std::string> unsynced = UnsyncedKeys();
    if (!unsynced.empty()) {
        std::string list;
        for (const auto& key : unsynced) {
            list += (list.empty() ? "" : ", ") + key;
        }
        kit::Log::Warning("Deleting the device copy while these never reached the server: " + list);
    }
    DeviceCopy().DeleteAll();
}

// Finds the synced keys whose device copy holds something the server has not acknowledged. It uses
// only the device's files and the record, so it also works offline.
std::vector<std::string> ServerStorage::UnsyncedKeys() {
    std::vector<std::string> keys;
    SyncState& sync = Sync();
    for (const std::string& key : DeviceCopy().Keys()) {
        const SyncState::KeyState* state = sync.FindKey(key);
        if (state && !state->sync) {
            continue;
        }
        const auto value = DeviceCopy().Peek(key);
        if (!value || value->empty()) {
            continue;
        }
        // A key without a record or base hash was never synced and counts as unsynced. Otherwise
        // the hashes decide: a base of H1 with a file at H2 is listed, and with a file at H1 it is
        // not.
        if (!state || state->base.empty() || SyncState::Hash(*value) != state->base) {
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace Game::Online
