#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Online {

// How the storage settles a key whose server copy moved on since this device
// last saw it while the device's copy moved too.
enum class MergeMode : int32_t { None = 0, Local = 1, Remote = 2 };

struct StorageReadRequest {
    std::string key;
    bool syncWithRemote = true;
};

struct StorageWriteRequest {
    std::string key;
    bool syncWithRemote = true;
    std::string value;
    bool publicRead = false;
};

// One object of an answer.
struct StorageValue {
    std::string key;
    // No value: the key has no copy (or an empty one).
    std::optional<std::string> value;
    // The owner (for reads of other users' objects).
    std::string userId;
    // A copy of this key exists but could not be had: the device copy is
    // damaged, or missing while the server holds one it could not be asked
    // for. The caller must not write its current state over it.
    bool unreadable = false;
    // The value is the device copy, which is older than this device's last
    // save of the key (that write failed), and the server could not be asked
    // for the newer one. The caller may play it but must not save over the
    // server's copy with it.
    bool stale = false;
};

enum class StorageResultKind { ReadSuccess, WriteSuccess, VersionMismatch, Failure };

struct StorageResult {
    StorageResultKind kind = StorageResultKind::Failure;
    // Reads: one per request, in request order. Mismatches: the server objects.
    std::vector<StorageValue> objects;
    // Writes: the server write happened.
    bool remote = false;
    // Writes: keys whose server copy was newer while the device's had not
    // moved; it was taken into the device copy instead of being overwritten,
    // and the caller's live objects must take it too.
    std::vector<StorageValue> adopted;
    std::string message;
    // Writes: keys whose device copy could not be written (the old file
    // stays); the caller keeps them marked for the next save.
    std::vector<std::string> notOnDevice;

    bool IsReadSuccess() const { return kind == StorageResultKind::ReadSuccess; }
    bool IsWriteSuccess() const { return kind == StorageResultKind::WriteSuccess; }
    bool IsVersionMismatch() const { return kind == StorageResultKind::VersionMismatch; }
};

} // namespace Game::Online
