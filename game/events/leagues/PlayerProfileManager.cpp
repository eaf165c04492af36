/*
 * Keeps the player's profile in step between the saved data and one shared record, built when
 * GetPlayerProfile is first called. A change goes to the saved data, then to the record if there
 * is one, and is then announced. Inject must run before OnAllInitFinished, which uses the injected
 * list to find the data.
 */
#include "game/events/leagues/PlayerProfileManager.h"

#include <algorithm>
#include <cctype>

#include "game/data/player/IDataContainerList.h"
#include "game/data/player/PlayerProfileData.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Leagues {

namespace {

// Missing, empty and whitespace-only text all count as blank, since all_of is true for an empty
// range. The unsigned char parameter matters: isspace is undefined for negative values other than
// EOF.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void PlayerProfileManager::Inject(kit::DiContainer& container) {
    _data = container.TryResolve<Data::IDataContainerList>();
}

void PlayerProfileManager::OnAllInitFinished() {
    _container = _data ? _data->Find<Data::PlayerProfileData>() : nullptr;
}

// A failed lookup is repeated on the next call, while a found pointer is kept and not looked up
// again.
Data::PlayerProfileData* PlayerProfileManager::Container() {
    if (!_container && _data) {
        _container = _data->Find<Data::PlayerProfileData>();
    }
    return _container;
}

std::shared_ptr<UserProfileData> PlayerProfileManager::GetPlayerProfile() {
    if (!_playerProfile) {
        const Data::PlayerProfileData* data = Container();
        const std::optional<std::string> name = data ? data->PlayerProfileDisplayName : std::nullopt;
        // A blank name becomes UnnamedPlayer in the record only; the saved data is not touched.
        // IsBlank also guards the dereference of an empty optional.
        _playerProfile =
            std::make_shared<UserProfileData>(IsBlank(name) ? std::string(UnnamedPlayer) : *name,
                                              data ? data->PlayerProfilePictureId.value_or("") : std::string(),
                                              data ? data->PlayerProfileFrameId.value_or("") : std::string());
    }
    return _playerProfile;
}

void PlayerProfileManager::ChangePlayerDisplayName(const std::string& value) {
    if (auto* data = Container()) {
        data->SetPlayerProfileDisplayName(value);
    } else {
        kit::Log::Warning("The player's profile is not loaded; the new name is not saved");
    }
    // The record changes even when saving was not possible, so the new name is still shown.
    // Without a record, the next GetPlayerProfile reads the saved name.
    if (_playerProfile) {
        _playerProfile->ChangeDisplayName(value);
    }
    RaiseChanged();
}

void PlayerProfileManager::ChangePlayerAvatarPicture(const std::string& pictureId) {
    if (auto* data = Container()) {
        data->SetPlayerProfilePictureId(pictureId);
    } else {
        kit::Log::Warning("The player's profile is not loaded; the new picture is not saved");
    }
    if (_playerProfile) {
        _playerProfile->ChangePictureId(pictureId);
    }
    RaiseChanged();
}

void PlayerProfileManager::ChangePlayerAvatarFrame(const std::string& frameId) {
    if (auto* data = Container()) {
        data->SetPlayerProfileFrameId(frameId);
    } else {
        kit::Log::Warning("The player's profile is not loaded; the new frame is not saved");
    }
    if (_playerProfile) {
        _playerProfile->ChangeFrameId(frameId);
    }
    RaiseChanged();
}

// Being const, this cannot call Container(), so a late lookup is not remembered. Without data, an
// element counts as locked.
bool PlayerProfileManager::IsElementUnlocked(const std::string& elementId) const {
    const Data::PlayerProfileData* data =
        _container ? _container : (_data ? _data->Find<Data::PlayerProfileData>() : nullptr);
    return data && data->IsElementUnlocked(elementId);
}

void PlayerProfileManager::UnlockElement(const std::string& elementId) {
    if (auto* data = Container()) {
        data->UnlockElement(elementId);
    } else {
        kit::Log::Warning("The player's profile is not loaded; the unlock of " + elementId + " is not saved");
    }
}

kit::Disposable PlayerProfileManager::OnPlayerProfileChanged(ProfileChanged handler) {
    return _profileChanged.Subscribe(std::move(handler));
}

void PlayerProfileManager::RaiseChanged() {
    // Only a record someone has asked for is announced: nothing else can be
    // showing it.
    if (!_playerProfile) {
        return;
    }
    // Handlers run after the record was updated, so they see the new values.
    _profileChanged.Invoke(*_playerProfile);
}

} // namespace Game::Leagues
