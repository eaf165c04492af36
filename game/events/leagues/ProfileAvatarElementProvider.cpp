/*
 * Looks up avatar elements in one ordered list, by position or by id, and describes that list for
 * JSON. The results point into Elements, so changing the vector can leave them dangling.
 */
#include "game/events/leagues/ProfileAvatarElementProvider.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Leagues {

const ProfileAvatarElement* ProfileAvatarElementProvider::GetElement(int index) const {
    if (index < 0 || index >= TotalAmount()) {
        return nullptr;
    }
    return &Elements[static_cast<size_t>(index)];
}

const ProfileAvatarElement* ProfileAvatarElementProvider::GetElement(const std::string& id) const {
    for (const auto& element : Elements) {
        if (element.ID == id) {
            return &element;
        }
    }
    return Elements.empty() ? nullptr : &Elements.front();
}

void ProfileAvatarElementProvider::Describe(kit::TypeBuilder<ProfileAvatarElementProvider>& t) {
    t.Name("Game.Leagues.ProfileAvatarElementProvider");
    t.Json("Elements", &ProfileAvatarElementProvider::Elements);
}

} // namespace Game::Leagues
