#pragma once

#include <string>
#include <vector>

#include "game/events/leagues/types/ProfileAvatarElement.h"

namespace Game::Leagues {

// An ordered catalogue of avatar pictures or of frames.
class ProfileAvatarElementProvider {
public:
    std::vector<ProfileAvatarElement> Elements;

    int TotalAmount() const { return static_cast<int>(Elements.size()); }
    // Null outside the catalogue.
    const ProfileAvatarElement* GetElement(int index) const;
    // The first element with that id; the catalogue's first element when none
    // has it (so an unknown id still shows a face); null for an empty one.
    const ProfileAvatarElement* GetElement(const std::string& id) const;

    static void Describe(kit::TypeBuilder<ProfileAvatarElementProvider>& t);
};

} // namespace Game::Leagues
