#include "game/events/leagues/SkinData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Leagues {

void SkinData::Describe(kit::TypeBuilder<SkinData>& t) {
    t.Name("Game.Leagues.SkinData");
    t.Json("SkinID", &SkinData::SkinID);
    t.Json("PreviewImage", &SkinData::PreviewImage);
}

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
    return Skins.empty() ? nullptr : &Skins.front();
}

void SkinProvider::Describe(kit::TypeBuilder<SkinProvider>& t) {
    t.Name("Game.Leagues.SkinProvider");
    t.Json("Skins", &SkinProvider::Skins);
}

} // namespace Game::Leagues
