/*
 * Loads the per-key record into a map once, in the constructor, and answers from it; last-seen
 * versions bypass the map and go straight to the preferences. Changes of both kinds raise one
 * dirty flag. Commit writes the map as JSON and saves the preferences only when that flag is set,
 * so map changes without a Commit are lost with the object.
 */
#include "game/online/server/SyncState.h"

#include <algorithm>

#include "backends/signin/Sha256.h"
#include "game/online/server/IPreferences.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Online {

void SyncState::KeyState::Describe(kit::TypeBuilder<KeyState>& t) {
    t.Name("Game.Online.SyncState.KeyState");
    t.Json("base", &KeyState::base);
    t.Json("sent", &KeyState::sent);
    t.Json("conflict", &KeyState::conflict);
    t.Json("sync", &KeyState::sync);
    t.Json("behind", &KeyState::behind).OmitDefault();
}

// A hash already held keeps its place and does not become the newest. With eight held, a ninth
// pushes out the oldest, and WasSent then answers false for that one.
void SyncState::KeyState::AddSent(const std::string& hash) {
    if (WasSent(hash)) {
        return;
    }
    sent.push_back(hash);
    constexpr size_t Kept = 8;
    if (sent.size() > Kept) {
        sent.erase(sent.begin());
    }
}

bool SyncState::KeyState::WasSent(const std::string& hash) const {
    return std::find(sent.begin(), sent.end(), hash) != sent.end();
}

void SyncState::KeyState::ForgetSent(const std::string& hash) {
    sent.erase(std::remove(sent.begin(), sent.end(), hash), sent.end());
}

SyncState::SyncState(IPreferences& preferences, std::string deviceId)
    : _preferences(preferences), _deviceId(std::move(deviceId)) {
    const std::string text = _preferences.GetString(RecordPrefix + _deviceId);
    if (!text.empty()) {
        const kit::JsonResult result = kit::Json::Populate(text, _keys, {"cloud sync record", true});
        if (!result.Parsed()) {
            // Without bases every changed copy counts as moved: the worst this
            // costs is a conflict question, never a silent overwrite.
            kit::Log::Error("The cloud sync record is damaged; starting without it");
            _keys.clear();
        }
    }
}

std::string SyncState::VersionEntry(const std::string& key) const {
    return VersionPrefix + key + "_" + _deviceId;
}

std::string SyncState::LastSeen(const std::string& key) const {
    return _preferences.GetString(VersionEntry(key));
}

void SyncState::SetLastSeen(const std::string& key, const std::string& version) {
    _preferences.SetString(VersionEntry(key), version);
    _dirty = true;
}

// Inserts a default entry for an unknown key and raises the dirty flag even if the caller only
// reads; FindKey does neither. A change made through a reference kept past a Commit does not raise
// the flag again.
SyncState::KeyState& SyncState::Key(const std::string& key) {
    _dirty = true;
    return _keys[key];
}

const SyncState::KeyState* SyncState::FindKey(const std::string& key) const {
    const auto it = _keys.find(key);
    return it == _keys.end() ? nullptr : &it->second;
}

bool SyncState::IsBehind(const std::string& key) const {
    const KeyState* state = FindKey(key);
    return state && state->behind;
}

// Compares first because Key would create an entry and force a save: clearing a key that has no
// entry does nothing.
void SyncState::SetBehind(const std::string& key, bool behind) {
    if (IsBehind(key) != behind) {
        Key(key).behind = behind;
    }
}

void SyncState::Commit() {
    if (!_dirty) {
        return;
    }
    _preferences.SetString(RecordPrefix + _deviceId, kit::Json::Serialize(_keys));
    _preferences.Save();
    _dirty = false;
}

std::string SyncState::Hash(std::string_view value) {
    return backends::Sha256::HexHash(value);
}

} // namespace Game::Online
