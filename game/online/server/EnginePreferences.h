#pragma once

#include "game/online/server/IPreferences.h"

namespace Game::Online {

// The running engine's preference store ("prefs.json", written atomically).
class EnginePreferences final : public IPreferences {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void Save() override;

    static EnginePreferences& Shared();
};

} // namespace Game::Online
