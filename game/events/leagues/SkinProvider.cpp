/*
 * Reads the shipped skin list from a JSON resource and finds skins in it by position or by id.
 * Returned pointers lead into Skins, so they last only while the provider lives and its list is
 * unchanged.
 */
#include "game/events/leagues/SkinProvider.h"

#include <utility>

#include "engine/device/Resources.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Leagues {

const SkinData* SkinProvider::GetSkin(int index) const {
    if (index < 0 || index >= TotalAmount()) {
        return nullptr;
    }
    return &Skins[static_cast<size_t>(index)];
}

const SkinData* SkinProvider::GetSkin(const std::string& skinId) const {
    for (const auto& skin : Skins) {
        if (skin.SkinID == skinId) {
            return &skin;
        }
    }
    // The first skin doubles as the default for an id the list no longer has.
    return Skins.empty() ? nullptr : &Skins.front();
}

std::shared_ptr<SkinProvider> SkinProvider::LoadShipped() {
    auto provider = std::make_shared<SkinProvider>();
    // The store logs a missing resource itself.
    if (std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(ResourceName)) {
        // Filled apart from the result, so a read that fails halfway cannot leave a partial list
        // in the provider that is returned.
        SkinProvider read;
        if (kit::Json::Populate(asset->text, read, {asset->path})) {
            *provider = std::move(read);
        }
    }
    return provider;
}

void SkinProvider::Describe(kit::TypeBuilder<SkinProvider>& t) {
    t.Name("Game.Leagues.SkinProvider");
    t.Json("Skins", &SkinProvider::Skins);
}

} // namespace Game::Leagues
