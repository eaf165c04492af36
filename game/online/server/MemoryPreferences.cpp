/*
 * Keeps string preferences in one in-memory map: a write replaces the old value, a lookup that
 * misses gives the caller's default, and deleting an absent key does nothing.
 */
#include "game/online/server/MemoryPreferences.h"

namespace Game::Online {

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto it = _values.find(key);
    return it == _values.end() ? std::string(defaultValue) : it->second;
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPreferences::HasKey(std::string_view key) {
    return _values.find(key) != _values.end();
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
    }
}

} // namespace Game::Online
