/*
 * Passes each preference call on to an engine store, picked anew every time by Store, so no value
 * is cached here.
 */
#include "game/online/server/EnginePreferences.h"

#include "engine/device/PreferenceStore.h"
#include "kit/core/MainLoop.h"

namespace Game::Online {

// A store given at construction wins; otherwise the main loop's service is looked up, so a loop
// has to exist by the time of the call.
engine::PreferenceStore& EnginePreferences::Store() {
    return _store ? *_store : kit::MainLoop::Require().Service<engine::PreferenceStore>();
}

std::string EnginePreferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void EnginePreferences::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool EnginePreferences::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void EnginePreferences::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void EnginePreferences::Save() {
    Store().Save();
}

// Damage is read from the store naming a damaged file; an empty name means none.
bool EnginePreferences::WereDamaged() {
    return !Store().DamagedFile().empty();
}

std::optional<std::string> EnginePreferences::SalvageString(std::string_view key) {
    return Store().SalvageString(key);
}

// Created on first use with no store of its own, so it follows whichever main loop is current.
EnginePreferences& EnginePreferences::Shared() {
    static EnginePreferences shared;
    return shared;
}

} // namespace Game::Online
