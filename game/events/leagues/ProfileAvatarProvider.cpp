/*
 * Loads the picture and frame catalogues from one JSON text resource into a shared provider, using
 * the descriptions registered below.
 */
#include "game/events/leagues/ProfileAvatarProvider.h"

#include <string>

#include "engine/device/Resources.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Leagues {

std::shared_ptr<ProfileAvatarProvider> ProfileAvatarProvider::Load(std::string_view resource) {
    auto provider = std::make_shared<ProfileAvatarProvider>();
    const auto asset = engine::Resources::LoadText(resource);
    if (!asset) {
        kit::Log::Warning("No avatar catalogue '" + std::string(resource) + "' is shipped; avatars show nothing");
        // Callers get a provider even without the resource; its lookups then return null.
        return provider;
    }
    kit::Json::Populate(asset->text, *provider, {std::string(resource)});
    return provider;
}

void ProfileAvatarProvider::Describe(kit::TypeBuilder<ProfileAvatarProvider>& t) {
    t.Name("Game.Leagues.ProfileAvatarProvider");
    // Both keys must match the resource's own spelling.
    t.Json("Pictures", &ProfileAvatarProvider::Pictures);
    t.Json("Frames", &ProfileAvatarProvider::Frames);
}

} // namespace Game::Leagues
