#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Leagues {

// A player's or a bot's face on every leaderboard: display name, avatar
// picture and frame. One record object stands for one participant: views keep
// it and redraw when it raises OnChanged, and IsSame tells records apart by
// identity, so records are shared (std::shared_ptr), never copied. Saved
// containers write it as {"DisplayName", "PictureId", "FrameId"}.
class UserProfileData {
public:
    UserProfileData() = default;
    UserProfileData(std::string displayName, std::string pictureId, std::string frameId);
    UserProfileData(const UserProfileData&) = delete;
    UserProfileData& operator=(const UserProfileData&) = delete;

    const std::string& DisplayName() const { return _displayName; }
    const std::string& PictureId() const { return _pictureId; }
    const std::string& FrameId() const { return _frameId; }

    void ChangeDisplayName(std::string value);
    void ChangePictureId(std::string value);
    void ChangeFrameId(std::string value);

    [[nodiscard]] kit::Disposable OnChanged(std::function<void()> handler);

    static bool IsSame(const UserProfileData* a, const UserProfileData* b) { return a && a == b; }

    static void Describe(kit::TypeBuilder<UserProfileData>& t);

private:
    void RaiseChanged();

    std::string _displayName;
    std::string _pictureId;
    std::string _frameId;
    kit::CallbackList<> _changed;
};

} // namespace Game::Leagues
