#pragma once

#include <string>

namespace Game::Leagues {

class LeagueAsset;

// The vehicle skin selection's service.
class ICustomizeManager {
public:
    virtual ~ICustomizeManager() = default;
    virtual std::string GetCurrentSkinID() const = 0;
    // The league whose reward the skin is, or null when it is not locked.
    virtual const LeagueAsset* GetLockedByLeague(const std::string& skinId) const = 0;
    virtual void SetSkin(const std::string& skinId) = 0;

protected:
    ICustomizeManager() = default;
    ICustomizeManager(const ICustomizeManager&) = default;
    ICustomizeManager& operator=(const ICustomizeManager&) = default;
};

// Skins do not exist yet: every vehicle wears "default", no skin is locked by
// a league and applying one changes nothing.
class CustomizeManager final : public ICustomizeManager {
public:
    static constexpr const char* DefaultSkinId = "default";

    std::string GetCurrentSkinID() const override { return DefaultSkinId; }
    const LeagueAsset* GetLockedByLeague(const std::string& skinId) const override;
    void SetSkin(const std::string& skinId) override;
};

} // namespace Game::Leagues
