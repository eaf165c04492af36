#pragma once

#include <map>
#include <string>

#include "game/online/server/ISecureStorage.h"

namespace Game::Online {

// Stands in for the keychain on a headless run. It keeps secrets in memory
// for the life of the process and never writes them anywhere: a fresh process
// signs in again, which costs one call, while a token on disk in the clear
// would be a secret left lying around.
class MemorySecureStorage final : public ISecureStorage {
public:
    void Set(std::string_view key, std::string_view secret) override;
    std::optional<std::string> Get(std::string_view key) const override;
    void Delete(std::string_view key) override;

    // The process's keychain.
    static MemorySecureStorage& Shared();

private:
    std::map<std::string, std::string, std::less<>> _secrets;
};

} // namespace Game::Online
