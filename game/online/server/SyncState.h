#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Online {

class IPreferences;

// What one device knows of each stored key's server copy, kept in its
// preferences so that it survives restarts and crashes:
// - the last-seen version, under "cloud_version_" + key + "_" + device id:
//   the version this device last wrote or adopted, empty when none;
// - in one record "cloud_sync_" + device id, per key: the hash of the value at
//   that version (the base, to tell whether the device's copy moved since),
//   the hashes of values sent whose answers never came (to recognise it when
//   the server did apply it), the server version a conflict was last raised
//   against, whether the key goes to the server at all, and whether the
//   device's own file of it is behind (its last save could not write it).
// Changes are held until Commit, which writes them and saves the preferences.
class SyncState {
public:
    struct KeyState {
        std::string base;
        // Newest last, a few at most: every value sent since the last answer.
        std::vector<std::string> sent;
        std::string conflict;
        bool sync = true;
        // The device copy's file is older than this device's last save of
        // the key (the write failed): the server's copy is taken next time.
        bool behind = false;
        static void Describe(kit::TypeBuilder<KeyState>& t);
        void AddSent(const std::string& hash);
        bool WasSent(const std::string& hash) const;
        // The server refused it: it was never applied.
        void ForgetSent(const std::string& hash);
    };

    static constexpr const char* VersionPrefix = "cloud_version_";
    static constexpr const char* RecordPrefix = "cloud_sync_";

    SyncState(IPreferences& preferences, std::string deviceId);

    std::string LastSeen(const std::string& key) const;
    void SetLastSeen(const std::string& key, const std::string& version);
    KeyState& Key(const std::string& key);
    const KeyState* FindKey(const std::string& key) const;
    const std::map<std::string, KeyState>& Keys() const { return _keys; }
    bool IsBehind(const std::string& key) const;
    // Marks (or clears) the key as behind; changes the record only when it changes.
    void SetBehind(const std::string& key, bool behind);
    void Commit();

    static std::string Hash(std::string_view value);

private:
    std::string VersionEntry(const std::string& key) const;

    IPreferences& _preferences;
    std::string _deviceId;
    std::map<std::string, KeyState> _keys;
    bool _dirty = false;
};

} // namespace Game::Online
