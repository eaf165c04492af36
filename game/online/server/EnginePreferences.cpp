#include "game/online/server/EnginePreferences.h"

#include "engine/device/PlayerPrefs.h"

namespace Game::Online {

std::string EnginePreferences::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void EnginePreferences::SetString(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}

bool EnginePreferences::HasKey(std::string_view key) {
    return engine::PlayerPrefs::HasKey(key);
}

void EnginePreferences::DeleteKey(std::string_view key) {
    engine::PlayerPrefs::DeleteKey(key);
}

void EnginePreferences::Save() {
    engine::PlayerPrefs::Save();
}

EnginePreferences& EnginePreferences::Shared() {
    static EnginePreferences shared;
    return shared;
}

} // namespace Game::Online
