/*
 * Holds the name, picture and frame a profile shows and tells its listeners about each change.
 * Every setter stores the value first and then raises, so handlers read the new state; setting an
 * equal value raises too.
 */
#include "game/events/leagues/UserProfileData.h"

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
    const uint64_t id = _nextHandler++;
    _handlers->push_back({id, std::move(handler)});
    // Held weakly, so a subscription may be disposed after the record is gone and then does
    // nothing.
    std::weak_ptr<std::vector<Handler>> handlers = _handlers;
    return kit::Disposable([handlers, id] {
        if (auto list = handlers.lock()) {
            std::erase_if(*list, [id](const Handler& h) { return h.id == id; });
        }
    });
}

void UserProfileData::RaiseChanged() {
    // Copied: a handler may remove itself.
    const std::vector<Handler> handlers = *_handlers;
    // Handlers run in the order they were added. One that is removed by an earlier handler is
    // still called in this round, and one added meanwhile waits for the next.
    for (const auto& handler : handlers) {
        handler.action();
    }
}

void UserProfileData::Describe(kit::TypeBuilder<UserProfileData>& t) {
    t.Name("Game.Leagues.UserProfileData");
    t.Json("DisplayName", &UserProfileData::_displayName);
    t.Json("PictureId", &UserProfileData::_pictureId);
    t.Json("FrameId", &UserProfileData::_frameId);
}

} // namespace Game::Leagues
