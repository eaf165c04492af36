/*
 * Turns a JSON text into a list of loot box pictures plus one default entry, then answers lookups
 * by box id and by sprite name. Load fetches the text and hands it to FromJson, so both share one
 * set of checks. Neither returns null: a failed read gives a provider whose sprite names are
 * empty, and Sprite turns those into a null picture.
 */
#include "game/meta/progression/trophy/LootboxAssetsProvider.h"

#include "engine/device/ResourceStore.h"
#include "engine/device/Resources.h"
#include "engine/scene/Object.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"

namespace Game::Meta {
namespace {

// Writes asset only once the three fields have proved to be strings, so a failed read leaves it as
// it was.
bool ReadEntry(const kit::JsonValue& entry, LootboxAsset& asset) {
    const kit::JsonValue id = entry.FindExact("id");
    const kit::JsonValue idle = entry.FindExact("idleSprite");
    const kit::JsonValue opened = entry.FindExact("openedSprite");
    if (!id.IsString() || !idle.IsString() || !opened.IsString()) {
        return false;
    }
    asset = {id.GetString(), idle.GetString(), opened.GetString()};
    return true;
}

} // namespace

std::shared_ptr<LootboxAssetsProvider> LootboxAssetsProvider::Load() {
    std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(ResourceName);
    if (!asset) {
        kit::Log::Error(std::string("The trophy road's loot box pictures are missing: ") + ResourceName +
                        " cannot be found, boxes show no picture");
        return std::make_shared<LootboxAssetsProvider>();
    }
    return FromJson(asset->text, ResourceName);
}

std::shared_ptr<LootboxAssetsProvider> LootboxAssetsProvider::FromJson(const std::string& text,
                                                                       const std::string& source) {
    auto provider = std::make_shared<LootboxAssetsProvider>();
    const kit::JsonDocument document = kit::JsonDocument::Parse(text);
    const kit::JsonValue assets = document.Ok() ? document.Root().FindExact("assets") : kit::JsonValue();
    const kit::JsonValue fallback = document.Ok() ? document.Root().FindExact("default") : kit::JsonValue();
    // The default entry is required even when the list is good, because GetAsset falls back on it
    // for unknown ids.
    if (!assets.IsArray() || !ReadEntry(fallback, provider->_default)) {
        kit::Log::Error("The trophy road's loot box pictures in " + source +
                        " cannot be read (no \"assets\" list and \"default\" entry): boxes show no picture");
        provider->_assets.clear();
        provider->_default = {};
        return provider;
    }
    for (size_t i = 0; i < assets.Size(); ++i) {
        LootboxAsset entry;
        // An unreadable list entry is dropped without a log line, and the rest still load.
        if (ReadEntry(assets.At(i), entry)) {
            provider->_assets.push_back(std::move(entry));
        }
    }
    return provider;
}

LootboxAsset LootboxAssetsProvider::GetAsset(const std::string& id) const {
    for (const LootboxAsset& asset : _assets) {
        if (asset.id == id) {
            return asset;
        }
    }
    return {id, _default.idleSprite, _default.openedSprite};
}

engine::Sprite* LootboxAssetsProvider::Sprite(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    // A reference into the map, so the assignment below is what stores the sprite for the next
    // call.
    engine::Ref<engine::Sprite>& kept = _sprites[name];
    if (!kept) {
        kept = engine::Object::Create<engine::Sprite>(name);
    }
    return kept.Get();
}

} // namespace Game::Meta
