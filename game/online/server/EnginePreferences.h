/*
 * Declares the preferences adapter over the engine's store, which works either on a store handed
 * in or on the running loop's.
 */
#pragma once

#include "engine/device/DeviceFwd.h"
#include "game/online/server/IPreferences.h"

namespace Game::Online {

// The running engine's preference store ("prefs.json", written atomically),
// or the given store.
class EnginePreferences final : public IPreferences {
public:
    // Null is a valid argument and defers the choice of store to each call.
    explicit EnginePreferences(engine::PreferenceStore* store = nullptr) : _store(store) {}

    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void Save() override;
    bool WereDamaged() override;
    std::optional<std::string> SalvageString(std::string_view key) override;

    static EnginePreferences& Shared();

private:
    engine::PreferenceStore& Store();

    // Not owned: a store passed in must outlive this object.
    engine::PreferenceStore* _store;
};

} // namespace Game::Online
