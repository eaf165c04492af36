/*
 * Keeps secrets in an in-memory map, where storing a key again replaces its secret and deleting an
 * absent one does nothing.
 */
#include "game/online/server/MemorySecureStorage.h"

namespace Game::Online {

void MemorySecureStorage::Set(std::string_view key, std::string_view secret) {
    _secrets.insert_or_assign(std::string(key), std::string(secret));
}

std::optional<std::string> MemorySecureStorage::Get(std::string_view key) const {
    const auto it = _secrets.find(key);
    if (it == _secrets.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemorySecureStorage::Delete(std::string_view key) {
    const auto it = _secrets.find(key);
    if (it != _secrets.end()) {
        _secrets.erase(it);
    }
}

MemorySecureStorage& MemorySecureStorage::Shared() {
    // Built on the first call; later callers get the same object.
    static MemorySecureStorage shared;
    return shared;
}

} // namespace Game::Online
