#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/player/DataContainer.h"
#include "game/events/leagues/types/LeaguesFwd.h"

namespace Game::Data {

// The player's own profile: display name, avatar picture and frame, and the
// avatar elements unlocked. Saved as "PlayerProfileData"; unlike the league
// container it is dirty only after a change, and clean again once a save
// reached the server.
class PlayerProfileData final : public DataContainer {
public:
    std::optional<std::string> PlayerProfileDisplayName;
    std::optional<std::string> PlayerProfilePictureId;
    std::optional<std::string> PlayerProfileFrameId;

    void SetPlayerProfileDisplayName(std::string value);
    void SetPlayerProfilePictureId(std::string value);
    void SetPlayerProfileFrameId(std::string value);
    bool IsElementUnlocked(const std::string& elementId) const;
    void UnlockElement(const std::string& elementId);
    const std::vector<std::string>& UnlockedElements() const { return _unlockedElements; }

    // A new record of the three strings (empty texts for none).
    std::shared_ptr<Leagues::UserProfileData> UserProfileData() const;

    // A fresh profile is named "Player_" + six random digits.
    void OnLoaded() override;
    void OnAfterSave(bool cloudWriteSuccess) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    // The values the older encrypted key-value database held, read once per
    // install: `getString` answers a key's text or nothing.
    void MigrateFromDatabase(const std::function<std::optional<std::string>(const std::string&)>& getString);

    static void Describe(kit::TypeBuilder<PlayerProfileData>& t);

private:
    std::vector<std::string> _unlockedElements;
};

} // namespace Game::Data
