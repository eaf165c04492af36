#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/ui/UiFwd.h"

namespace Game::Core {

// Which atlas texture a sprite was packed into. The headless engine's sprites
// carry only a name and a size, so the game records the packing here (the
// content pipeline, or a test, calls Pack).
class SpritePacking {
public:
    static void Pack(const engine::Sprite* sprite, engine::Texture* atlas);
    // Null for a sprite that was not packed (or whose atlas is gone).
    static engine::Texture* AtlasOf(const engine::Sprite* sprite);
    static void Clear();
};

} // namespace Game::Core
