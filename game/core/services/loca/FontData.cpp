/*
 * Turns one font list entry into a usable font, and describes the entry's fields for JSON.
 * GetFontAsset takes one of two paths according to Addressable: a lookup by built-in name, or an
 * awaited load by address. Each path checks its own reference first, so a missing one fails with a
 * message naming the language.
 */
#include "game/core/services/loca/FontData.h"

#include <stdexcept>

#include "engine/ui/FontAssets.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"
#include "kit/tasks/Task.h"

namespace Game::Core {

void Describe(kit::EnumBuilder<FontAtlasMode>& e) {
    e.Name("Game.Core.FontAtlasMode").Values({{FontAtlasMode::Static, "Static"}, {FontAtlasMode::Dynamic, "Dynamic"}});
}

kit::Task<engine::Font*> FontData::GetFontAsset() const {
    // Used in the error messages alone: a general entry reads "The general font entry names no
    // built-in font".
    const std::string language = Language.empty() ? std::string("general") : Language;
    if (!Addressable) {
        if (FontAsset.empty()) {
            throw std::runtime_error("The " + language + " font entry names no built-in font");
        }
        // This path returns without awaiting anything; a filled FontAssetReference is ignored
        // here.
        co_return engine::FontAssets::Current().Builtin(FontAsset);
    }
    if (FontAssetReference.empty()) {
        throw std::runtime_error("The addressable " + language + " font entry has no address");
    }
    kit::Task<engine::Font*> load = engine::FontAssets::Current().LoadAddressableAsync(FontAssetReference);
    engine::Font* font = co_await load;
    co_return font;
}

void FontData::Describe(kit::TypeBuilder<FontData>& type) {
    type.Name("Game.Core.FontData");
    type.Field("FontAsset", &FontData::FontAsset).Json("FontAsset");
    type.Field("FontAssetReference", &FontData::FontAssetReference).Json("FontAssetReference");
    type.Field("Language", &FontData::Language).Json("Language");
    type.Field("IsFallback", &FontData::IsFallback).Json("IsFallback");
    type.Field("Bake", &FontData::Bake).Json("Bake");
    type.Field("Addressable", &FontData::Addressable).Json("Addressable");
    type.Field("MultiAtlas", &FontData::MultiAtlas).Json("MultiAtlas");
    // Mode goes through the enum description above, which names its values "Static" and "Dynamic".
    type.Field("Mode", &FontData::Mode).Json("Mode");
}

} // namespace Game::Core
