#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Online {

// The device's key-value preferences as the game-server layer uses them. The
// game runs on the engine's store (EnginePreferences); tests give each
// simulated device its own.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes what was set durable now: versions and sync marks must survive a
    // crash right after a server write.
    virtual void Save() = 0;
    // True when the preferences were found damaged at this start (set aside,
    // so everything they held reads as missing).
    virtual bool WereDamaged() { return false; }
    // A text value as far as it can still be read from the damaged file.
    virtual std::optional<std::string> SalvageString(std::string_view key) {
        static_cast<void>(key);
        return std::nullopt;
    }

protected:
    IPreferences() = default;
    IPreferences(const IPreferences&) = default;
    IPreferences& operator=(const IPreferences&) = default;
};

} // namespace Game::Online
