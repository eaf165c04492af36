#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/events/leagues/ProfileAvatarElementProvider.h"
#include "game/events/leagues/types/IProfileAvatarProvider.h"

namespace Game::Leagues {

// The shipped catalogue of avatar pictures and frames.
class ProfileAvatarProvider final : public IProfileAvatarProvider {
public:
    static constexpr std::string_view ResourceName = "ProfileAvatarProvider";

    ProfileAvatarElementProvider Pictures;
    ProfileAvatarElementProvider Frames;

    // From the JSON resource of that name; a missing or damaged one is logged
    // and gives empty catalogues.
    static std::shared_ptr<ProfileAvatarProvider> Load(std::string_view resource = ResourceName);

    const ProfileAvatarElement* GetPicture(const std::string& id) const override { return Pictures.GetElement(id); }
    const ProfileAvatarElement* GetFrame(const std::string& id) const override { return Frames.GetElement(id); }
    const std::vector<ProfileAvatarElement>& PictureElements() const override { return Pictures.Elements; }
    const std::vector<ProfileAvatarElement>& FrameElements() const override { return Frames.Elements; }

    static void Describe(kit::TypeBuilder<ProfileAvatarProvider>& t);
};

} // namespace Game::Leagues
