#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Online {

// The platform's secure credential storage (keychain or keystore): where
// tokens live, never in the plain preferences.
class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;
    virtual void Set(std::string_view key, std::string_view secret) = 0;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;

protected:
    ISecureStorage() = default;
    ISecureStorage(const ISecureStorage&) = default;
    ISecureStorage& operator=(const ISecureStorage&) = default;
};

} // namespace Game::Online
