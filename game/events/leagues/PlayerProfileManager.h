#pragma once

#include <cstdint>
#include <vector>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/events/leagues/types/IPlayerProfileManager.h"
#include "kit/core/CallbackList.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class IDataContainerList;
class PlayerProfileData;
} // namespace Game::Data

namespace Game::Leagues {

// Hands out the player's profile record and changes it. The container is
// taken once every service has initialised; the record is built on first use
// and kept, so name, picture and frame changes made here reach it, while
// changes made on the container directly (the 4X unlocks) do not.
class PlayerProfileManager final : public IPlayerProfileManager, public Core::IInitializableAfterAll {
public:
    // What the leaderboards show for a name that is none, empty or blank.
    static constexpr const char* UnnamedPlayer = "You";

    void Inject(kit::DiContainer& container);
    // For a manager built by hand (tests).
    void Use(const Data::IDataContainerList* data) { _data = data; }

    void OnAllInitFinished() override;

    std::shared_ptr<UserProfileData> GetPlayerProfile() override;
    void ChangePlayerDisplayName(const std::string& value) override;
    void ChangePlayerAvatarPicture(const std::string& pictureId) override;
    void ChangePlayerAvatarFrame(const std::string& frameId) override;
    bool IsElementUnlocked(const std::string& elementId) const override;
    void UnlockElement(const std::string& elementId) override;
    kit::Disposable OnPlayerProfileChanged(ProfileChanged handler) override;

private:
    Data::PlayerProfileData* Container();
    void RaiseChanged();

    const Data::IDataContainerList* _data = nullptr;
    Data::PlayerProfileData* _container = nullptr;
    std::shared_ptr<UserProfileData> _playerProfile;
    kit::CallbackList<const UserProfileData&> _profileChanged;
};

} // namespace Game::Leagues
