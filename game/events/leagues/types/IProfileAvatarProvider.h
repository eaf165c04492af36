#pragma once

#include <string>
#include <vector>

#include "game/events/leagues/types/LeaguesFwd.h"
#include "game/events/leagues/types/ProfileAvatarElement.h"

namespace Game::Leagues {

// The avatar catalogue as the avatar widgets read it: a picture or a frame
// by id, the list's first element for an unknown id, null for an empty list.
// The profile screen lists every element of each, in catalogue order.
class IProfileAvatarProvider {
public:
    virtual ~IProfileAvatarProvider() = default;
    virtual const ProfileAvatarElement* GetPicture(const std::string& id) const = 0;
    virtual const ProfileAvatarElement* GetFrame(const std::string& id) const = 0;
    virtual const std::vector<ProfileAvatarElement>& PictureElements() const = 0;
    virtual const std::vector<ProfileAvatarElement>& FrameElements() const = 0;

protected:
    IProfileAvatarProvider() = default;
    IProfileAvatarProvider(const IProfileAvatarProvider&) = default;
    IProfileAvatarProvider& operator=(const IProfileAvatarProvider&) = default;
};

} // namespace Game::Leagues
