#pragma once

#include <map>
#include <string>

#include "game/online/server/IPreferences.h"

namespace Game::Online {

// Preferences held in memory: a second simulated device in tests, kept by the
// test across that device's restarts.
class MemoryPreferences final : public IPreferences {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void Save() override { ++_saves; }

    void DeleteAll() { _values.clear(); }
    const std::map<std::string, std::string, std::less<>>& Values() const { return _values; }
    int Saves() const { return _saves; }

private:
    std::map<std::string, std::string, std::less<>> _values;
    int _saves = 0;
};

} // namespace Game::Online
