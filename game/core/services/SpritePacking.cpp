/*
 * Keeps a process-wide table from sprite instance id to atlas, which Pack fills and AtlasOf reads.
 * Entries stay until Clear.
 */
#include "game/core/services/SpritePacking.h"

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace Game::Core {
namespace {

std::unordered_map<int, engine::Ref<engine::Texture>>& Atlases() {
    static std::unordered_map<int, engine::Ref<engine::Texture>> atlases;
    return atlases;
}

} // namespace

void SpritePacking::Pack(const engine::Sprite* sprite, engine::Texture* atlas) {
    if (sprite) {
        // Packing the same sprite again replaces its earlier atlas.
        Atlases()[sprite->GetInstanceID()] = atlas;
    }
}

engine::Texture* SpritePacking::AtlasOf(const engine::Sprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    const auto found = Atlases().find(sprite->GetInstanceID());
    // An unknown sprite gives null without adding an entry, which indexing with [] would do.
    return found == Atlases().end() ? nullptr : found->second.Get();
}

void SpritePacking::Clear() {
    Atlases().clear();
}

} // namespace Game::Core
