/*
 * Holds one participant's name, picture and frame and tells subscribers when one of them is set.
 * Each Change method stores the new value before it goes through RaiseChanged, so a handler that
 * reads the getters sees the new state. Handlers get no argument, and they are called even when
 * the value equals the old one.
 */
#include "game/events/leagues/types/UserProfileData.h"

#include <algorithm>
#include <vector>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Leagues {

UserProfileData::UserProfileData(std::string displayName, std::string pictureId, std::string frameId)
    : _displayName(std::move(displayName)), _pictureId(std::move(pictureId)), _frameId(std::move(frameId)) {}

void UserProfileData::ChangeDisplayName(std::string value) {
    _displayName = std::move(value);
    RaiseChanged();
}

void UserProfileData::ChangePictureId(std::string value) {
    _pictureId = std::move(value);
    RaiseChanged();
}

void UserProfileData::ChangeFrameId(std::string value) {
    _frameId = std::move(value);
    RaiseChanged();
}

kit::Disposable UserProfileData::OnChanged(std::function<void()> handler) {
    return _changed.Subscribe(std::move(handler));
}

void UserProfileData::RaiseChanged() {
    _changed.Invoke();
}

// The keys are the saved form, so a renamed field has to keep its key for existing saves to be
// read.
void UserProfileData::Describe(kit::TypeBuilder<UserProfileData>& t) {
    t.Name("Game.Leagues.UserProfileData");
    t.Json("DisplayName", &UserProfileData::_displayName);
    t.Json("PictureId", &UserProfileData::_pictureId);
    t.Json("FrameId", &UserProfileData::_frameId);
}

} // namespace Game::Leagues
