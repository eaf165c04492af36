#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/events/leagues/types/LeaguesFwd.h"
#include "kit/core/Disposable.h"

namespace Game::Leagues {

// The player's own profile as every leaderboard and the profile screen use it.
class IPlayerProfileManager {
public:
    using ProfileChanged = std::function<void(const UserProfileData&)>;

    virtual ~IPlayerProfileManager() = default;
    // The same record on every call (built on the first).
    virtual std::shared_ptr<UserProfileData> GetPlayerProfile() = 0;
    virtual void ChangePlayerDisplayName(const std::string& value) = 0;
    virtual void ChangePlayerAvatarPicture(const std::string& pictureId) = 0;
    virtual void ChangePlayerAvatarFrame(const std::string& frameId) = 0;
    virtual bool IsElementUnlocked(const std::string& elementId) const = 0;
    virtual void UnlockElement(const std::string& elementId) = 0;
    // Called with the player's record after each change through this service.
    [[nodiscard]] virtual kit::Disposable OnPlayerProfileChanged(ProfileChanged handler) = 0;

protected:
    IPlayerProfileManager() = default;
    IPlayerProfileManager(const IPlayerProfileManager&) = default;
    IPlayerProfileManager& operator=(const IPlayerProfileManager&) = default;
};

} // namespace Game::Leagues
