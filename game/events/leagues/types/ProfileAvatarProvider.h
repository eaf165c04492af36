#pragma once

#include <memory>
#include <string_view>

#include "game/events/leagues/types/ProfileAvatarElementProvider.h"

namespace Game::Leagues {

// The shipped catalogue of avatar pictures and frames.
class ProfileAvatarProvider {
public:
    static constexpr std::string_view ResourceName = "ProfileAvatarProvider";

    ProfileAvatarElementProvider Pictures;
    ProfileAvatarElementProvider Frames;

    // From the JSON resource of that name; a missing or damaged one is logged
    // and gives empty catalogues.
    static std::shared_ptr<ProfileAvatarProvider> Load(std::string_view resource = ResourceName);

    static void Describe(kit::TypeBuilder<ProfileAvatarProvider>& t);
};

} // namespace Game::Leagues
