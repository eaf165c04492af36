/*
 * Gives the avatar element and its access type their names for reflection and JSON, which the
 * catalogue's entries are read with.
 */
#include "game/events/leagues/types/ProfileAvatarElement.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Leagues {

// A value added to the enum needs an entry here as well.
void Describe(kit::EnumBuilder<ElementAccessType>& e) {
    e.Name("Game.Leagues.ElementAccessType")
        .Values({{ElementAccessType::Free, "Free"},
                 {ElementAccessType::Content, "Content"},
                 {ElementAccessType::RV, "RV"},
                 {ElementAccessType::Hidden, "Hidden"}});
}

void ProfileAvatarElement::Describe(kit::TypeBuilder<ProfileAvatarElement>& t) {
    t.Name("Game.Leagues.ProfileAvatarElement");
    // These keys are the catalogue's format; renaming one means changing the shipped resource too.
    t.Json("ID", &ProfileAvatarElement::ID);
    t.Json("SpriteReference", &ProfileAvatarElement::SpriteReference);
    t.Json("AccessType", &ProfileAvatarElement::AccessType);
}

} // namespace Game::Leagues
