/*
 * Holds the player's display name, picture, frame and unlocked elements, and tracks whether they
 * still have to reach the server. The setters, unlocking and the database import all raise the
 * dirty flag, and OnAfterSave lowers it after a successful cloud write. OnLoaded supplies a name
 * when there is none. The import reads text by key through a callback, so SqlDataMigrate merely
 * adapts the migrator to MigrateFromDatabase.
 */
#include "game/data/player/PlayerProfileData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/data/migration/SqlDataMigrator.h"

#include <algorithm>

#include "game/events/leagues/types/UserProfileData.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void PlayerProfileData::SetPlayerProfileDisplayName(std::string value) {
    PlayerProfileDisplayName = std::move(value);
    SetDirty();
}

void PlayerProfileData::SetPlayerProfilePictureId(std::string value) {
    PlayerProfilePictureId = std::move(value);
    SetDirty();
}

void PlayerProfileData::SetPlayerProfileFrameId(std::string value) {
    PlayerProfileFrameId = std::move(value);
    SetDirty();
}

bool PlayerProfileData::IsElementUnlocked(const std::string& elementId) const {
    return std::find(_unlockedElements.begin(), _unlockedElements.end(), elementId) != _unlockedElements.end();
}

// Adds an id that is not in the list yet; the dirty flag goes up even for one already there.
void PlayerProfileData::UnlockElement(const std::string& elementId) {
    if (!IsElementUnlocked(elementId)) {
        _unlockedElements.push_back(elementId);
    }
    SetDirty();
}

std::shared_ptr<Leagues::UserProfileData> PlayerProfileData::UserProfileData() const {
    return std::make_shared<Leagues::UserProfileData>(
        PlayerProfileDisplayName.value_or(""), PlayerProfilePictureId.value_or(""), PlayerProfileFrameId.value_or(""));
}

void PlayerProfileData::OnLoaded() {
    DataContainer::OnLoaded();
    if (!PlayerProfileDisplayName || PlayerProfileDisplayName->empty()) {
        const int number = kit::EngineRandom::Shared().Range(100000, 999999);
        // Going through the setter marks the profile dirty, so the generated name gets saved;
        // otherwise the next load could draw another number.
        SetPlayerProfileDisplayName("Player_" + std::to_string(number));
    }
}

void PlayerProfileData::OnAfterSave(bool cloudWriteSuccess) {
    // A save that did not reach the cloud leaves the flag as it was.
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void PlayerProfileData::MigrateFromDatabase(
    const std::function<std::optional<std::string>(const std::string&)>& getString) {
    PlayerProfileDisplayName = getString("playerProfileDisplayName");
    PlayerProfilePictureId = getString("playerProfilePictureId");
    PlayerProfileFrameId = getString("playerProfileFrameId");
    const std::string unlocked = getString("playerProfileUnlockedElements").value_or("");
    // An empty or missing answer leaves the present list alone, while other text replaces it
    // whole.
    if (!unlocked.empty()) {
        _unlockedElements.clear();
        size_t start = 0;
        // Splits at commas: for "a,b" the first turn adds "a" and moves start to 2, the second
        // finds no further comma, adds "b" and stops.
        while (start <= unlocked.size()) {
            const size_t comma = unlocked.find(',', start);
            const size_t end = comma == std::string::npos ? unlocked.size() : comma;
            _unlockedElements.push_back(unlocked.substr(start, end - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    SetDirty();
}

void PlayerProfileData::SqlDataMigrate(SqlDataMigrator& migrator) {
    // A profile loaded from a stored copy keeps what the database does not hold.
    MigrateFromDatabase([this, &migrator](const std::string& key) {
        // Stays empty for the unlocked elements key; MigrateFromDatabase keeps the list itself
        // when no text comes back.
        std::optional<std::string> loaded;
        if (key == "playerProfileDisplayName") {
            loaded = PlayerProfileDisplayName;
        } else if (key == "playerProfilePictureId") {
            loaded = PlayerProfilePictureId;
        } else if (key == "playerProfileFrameId") {
            loaded = PlayerProfileFrameId;
        }
        return migrator.String(*this, key, loaded);
    });
}

void PlayerProfileData::Describe(kit::TypeBuilder<PlayerProfileData>& t) {
    t.Name("Game.Data.PlayerProfileData").Base<DataContainer>();
    // These JSON names are the stored format; renaming one would cut saved profiles off from that
    // member.
    t.Json("display_name", &PlayerProfileData::PlayerProfileDisplayName);
    t.Json("picture_id", &PlayerProfileData::PlayerProfilePictureId);
    t.Json("frame_id", &PlayerProfileData::PlayerProfileFrameId);
    t.Json("unlocked_elements", &PlayerProfileData::_unlockedElements);
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::PlayerProfileData)
